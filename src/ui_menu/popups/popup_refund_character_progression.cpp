/*
 * Shows what a hero would get back for its levels, and carries out the reset once the purchase
 * button reports success. ShowFor keeps the hero, works out refund and price from its level and
 * gives the button its two callbacks. OnRefund then resets the hero and pays through the bank,
 * while the other callback leads to the gem shop.
 */
#include "ui_menu/popups/popup_refund_character_progression.h"

#include "foundation/boot/r.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

namespace {

constexpr auto kPlacement = PlacementTransaction::RefundCharacterProgression;

Shared<CostsEconomyData> Costs() {
    return R::get->economyManager->CostsEconomy();
}

std::string WithIcon(int amount, CurrencyType currency) {
    return ToText(amount) + " " + R::get->economyManager->GetCurrency(currency).SpriteTag();
}

/// The skins that come with levels go with them.
Shared<CharacterSkinData> SkinAfterReset(const CharacterData& hero) {
    // A special skin that is being worn is kept; any other gives way to the first of
    // levelUnlockedSkins, which must not be empty.
    return Contains(hero.specialSkins, hero.GetCurrentSkin()) ? hero.GetCurrentSkin() : hero.levelUnlockedSkins.at(0);
}

}  // namespace

void PopupRefundCharacterProgression::ShowFor(Shared<CharacterData> character) {
    Show();
    hero = std::move(character);
    // Levels count from 0 in the data and from 1 on screen: level 4 is shown as 5.
    const int level = hero->Level();
    const CharacterProgressionRefund refund = Costs()->GetCharacterRefund(level);
    heroTokenAmount->SetText(WithIcon(refund.heroTokens, CurrencyType::HeroToken));
    softAmount->SetText(WithIcon(refund.soft, CurrencyType::Soft));
    currentLevelText->SetText(Localization::GetTranslation("Generic.Level") + " " + ToText(level + 1));
    currentSkinImage->sprite = hero->CurrentPortrait();
    baseSkinImage->sprite = SkinAfterReset(*hero)->portrait;
    // Price and callbacks are set at each opening, since the price depends on this hero's level.
    // The callbacks capture this, so the popup has to outlive their use by the button.
    buttonPurchase->SetCurrencyPrice(
        Costs()->GetRefundCost(level), CurrencyType::Hard, [this] { OnRefund(); },
        [this] { OnClickButtonRefundWithNotEnoughCurrency(); }, Localization::GetTranslation("Popup.Refund"),
        kPlacement, false);
}

// Takes no gems itself; it is the callback given to the button along with the price.
void PopupRefundCharacterProgression::OnRefund() {
    // Read before ResetLevels, because afterwards the level would be that of a reset hero and the
    // refund would be worked out from it.
    const CharacterProgressionRefund refund = Costs()->GetCharacterRefund(hero->Level());
    hero->EquipSkin(SkinAfterReset(*hero)->ID);
    hero->ResetLevels();

    const Ref<MenuBank> bank = R::get->mainMenu->panelTop->menuBank;
    const Vec3 from = buttonPurchase->object->Position();
    bank->ShowCurrencyFX(CurrencyType::Soft, from, refund.soft, true, kPlacement);
    bank->ShowCurrencyFX(CurrencyType::HeroToken, from, refund.heroTokens, true, kPlacement);
    // Raised after the reset and the payments, so that a listener that redraws the hero finds its
    // new state.
    onRefunded();
    Hide();
}

// The popup closes first, as the player is being taken to the gem section of the shop.
void PopupRefundCharacterProgression::OnClickButtonRefundWithNotEnoughCurrency() {
    Hide();
    R::get->mainMenu->ScrollToShopCurrencyCategory(CurrencyType::Hard, true, true);
}

}  // namespace zolvane
