/*
 * Drives the panel that shows a hero's ascension and sells the next one, and the screen that
 * celebrates it. Show stores the hero that the other methods read without a check, so it has to
 * come first. A tap on the button either opens the gem popup, with the same click handler as its
 * callback, or takes both currencies and goes on to DoAscend, which raises the level, opens the
 * celebration and redraws the panel and the hero list.
 */
#include "ui_menu/heroes/hero_details_menu.h"

#include "foundation/boot/r.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "foundation/stats/character_data.h"
#include "meta/passives/character_passive_data.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/widgets/generic_states_handler.h"
#include "ui_kit/buttons.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/heroes/hero_widgets.h"
#include "ui_menu/heroes/main_menu_heroes.h"

namespace zolvane {
namespace {

struct AscensionPrice {
    CurrencyWithAmount shards;
    CurrencyWithAmount soft;
};

// Both prices are asked for by the level the hero has now: at level 2 this is the cost of going to
// 3. After Ascend the same call prices the step after that.
AscensionPrice PriceOfNextAscension(const CharacterData& hero) {
    const Shared<CostsEconomyData> costs = R::get->economyManager->CostsEconomy();
    return {{hero.ascendCurrency, costs->GetCharacterTokensAscendPrice(hero.AscendLevel())},
            {CurrencyType::Soft, costs->GetCharacterSoftAscendPrice(hero.AscendLevel())}};
}

}  // namespace

void HeroDetailsMenu::Show(Shared<CharacterData> hero) {
    currentHero = std::move(hero);
    object->SetActive(true);
    Refresh();
}

void HeroDetailsMenu::Refresh() {
    using State = GenericStatesHandler::State;
    const int level = currentHero->AscendLevel();
    heroScrollMenu->Refresh(HeroButtonTab::HeroMenuEnum::Character, currentHero);
    heroInfosCartel->Refresh(currentHero);
    ascendLevelHandler->Refresh(level);
    shardsSlider->Refresh(currentHero);
    passiveDescBox->Refresh(currentHero, level);
    // A hero may have no passive, which counts as locked. Being maxed is tested first below and
    // wins over both other states.
    const bool hasPassive = currentHero->passive && currentHero->passive->IsActive(level);
    genericStatesHandler->Refresh(currentHero->IsAscendMaxed() ? State::Maxed
                                  : hasPassive                 ? State::Available
                                                               : State::Locked);
    RefreshAscendButton();
}

void HeroDetailsMenu::RefreshAscendButton() {
    const auto [shards, soft] = PriceOfNextAscension(*currentHero);
    ascendButtonText->SetText(Localization::GetTranslation("Hero.Ascend") + " " + ToText(soft.amount) +
                              " <sprite name=Soft>");

    // Part of the shards is enough to try: the rest may be paid in gems.
    const int owned = R::get->economyManager->GetValue(shards.currency);
    // The setting is a share of the shard price. With a share of 0.5 and a price of 25, needed is
    // 12.5, so 12 shards leave the button off and 13 turn it on; the glow waits for all 25. Soft
    // currency is not looked at here, so a lack of it only shows on the tap.
    const float needed =
        R::get->economyManager->CostsEconomy()->characterAscendMinCurrencyPossessed * static_cast<float>(shards.amount);
    const bool withinReach = currentHero->IsUnlocked() && needed <= static_cast<float>(owned);
    withinReach ? purchaseButton->Enable() : purchaseButton->Disable();
    purchaseGlow->SetActive(withinReach && owned >= shards.amount);
}

void HeroDetailsMenu::OnAscendClicked() {
    if (!currentHero->IsUnlocked() || currentHero->IsAscendMaxed()) return;
    const Ref<EconomyManager> wallet = R::get->economyManager;
    const auto [shards, soft] = PriceOfNextAscension(*currentHero);
    // The popup's callback is this same method, so the checks run again and the price is taken in
    // just one place, below. The callback holds a bare this, so the menu must still exist when it
    // runs.
    if (!currentHero->IsAscendable()) {
        return R::get->mainMenu->popupPurchaseWithHardGeneric->ShowGeneric(
            wallet->MissingFor({shards, soft}), [this] { OnAscendClicked(); }, PlacementTransaction::HeroesAscend);
    }
    // AddCurrency with a negative amount takes currency away: a price of 20 adds -20.
    for (const auto& [currency, amount] : {shards, soft})
        wallet->AddCurrency(currency, -amount, PlacementTransaction::HeroesAscend, true);
    DoAscend();
}

void HeroDetailsMenu::DoAscend() {
    currentHero->Ascend();
    // Ascend has already run, so AscendLevel() is the level just reached, which is what the
    // celebration expects.
    R::get->mainMenu->heroAscensionAnimMenu->Show(currentHero, currentHero->AscendLevel());
    Refresh();
    R::get->mainMenu->heroes->Refresh();
}

void HeroAscensionAnimMenu::Show(Shared<CharacterData> hero, int level) {
    ascendLevelHandler->Refresh(level);
    // Reaching level 1 is the first ascension, so the headline says unlocked and the "before" box
    // shows level 0. From level 2 on it says upgraded.
    firstInfoText->SetText(Localization::GetTranslation(level == 1 ? "Hero.Ascend.unlocked" : "Hero.Ascend.upgraded"));
    prevPassive->Refresh(hero, level - 1);
    newPassive->Refresh(hero, level);
    openTime = Time::Now();
    ShowOnlyAscension(elementPerLevel, level);
    // Comes after the contents are filled in, since activation sets off the entrance animations.
    object->SetActive(true);
    SoundManager::get->Play("win");
}

void HeroAscensionAnimMenu::OnClicked() {
    // With a delay of 2, a screen opened at 10.0 ignores a tap at 11.9 and closes on one at 12.0,
    // so hurried taps do not skip it.
    if (Time::Now() >= openTime + clickDelay) Hide();
}

}  // namespace zolvane
