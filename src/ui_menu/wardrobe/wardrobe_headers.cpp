/*
 * Fills the header above a wardrobe tab for the skin in view. The base class shows the name and
 * exactly one action, chosen by whether the skin is unlocked, equipped, in the current pack or for
 * sale. The character header adds a portrait and bonus text. The item header adds the stat that
 * the skin improves and a carousel with a portrait for each item level. SetToSkin is the entry
 * point: both subclasses call the base version first and then read details that only their own
 * kind of skin has.
 */
#include "ui_menu/wardrobe/wardrobe_headers.h"

#include "bag/actions/actions.h"
#include "bag/combat/item_battle.h"
#include "bag/items/item.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/purchase_config.h"
#include "foundation/services/localization.h"
#include "foundation/services/u.h"
#include "foundation/stats/skin_data.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/wardrobe/wardrobe_screen.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

constexpr const char* kCarouselTween = "WardrobeItemSkinCarousel";
constexpr float kCarouselPause = 2;
constexpr float kCarouselSeconds = 0.4f;
// Level 0 stands at this place whenever the carousel restarts.
constexpr int kFirstMiddleIndex = 2;

Ref<MainMenuWardrobeScreen> Wardrobe() {
    return R::get->mainMenu->map->wardrobeScreen;
}

}  // namespace

void MainMenuWardrobeTabHeader::SetToSkin(Shared<SkinData> skin) {
    currentSkin = std::move(skin);
    Refresh();
}

// The order of the tests matters. An unlocked skin never offers a purchase, and a pack skin leads
// to the offers only while its pack is the current one; otherwise it falls through to the message.
// Without a skin all actions are hidden and the name is left as it was.
void MainMenuWardrobeTabHeader::Refresh() {
    if (!currentSkin) return ShowAction({});
    skinNameText->SetText(Localization::GetTranslation(currentSkin->fullName_key));
    if (currentSkin->IsUnlocked()) {
        ShowAction(currentSkin->IsEquipped() ? selectedFakeButton : equipButton);
    } else if (currentSkin->unlockMethod == SkinUnlockMethod::InIAPPack && CheckIfIsInCurrentPack()) {
        ShowAction(redirectToPackButton);
    } else if (currentSkin->unlockMethod == SkinUnlockMethod::Currency && currentSkin->IsPurchasable()) {
        SetPurchasable();
    } else {
        SetUnpurchasable();
    }
}

// An empty action matches none of the five, which hides them all.
void MainMenuWardrobeTabHeader::ShowAction(Ref<Object> action) {
    for (const Ref<Object>& each : {equipButton, purchaseButton->object, redirectToPackButton,
                                    unavailableTextMessage->object, selectedFakeButton}) {
        each->SetActive(each == action);
    }
}

// A special price from the economy data wins over the skin's own cost, which is used only when the
// lookup finds none. The failure callback keeps its own copy of the price, since it runs after
// this method has returned.
void MainMenuWardrobeTabHeader::SetPurchasable() {
    CurrencyWithAmount price;
    if (!R::get->economyManager->CostsEconomy()->SkinHasSpecialUnlockPrice(currentSkin->ID, price))
        price = {currentSkin->unlockCurrency, currentSkin->unlockCost};
    ShowAction(purchaseButton->object);
    purchaseButton->SetCurrencyPrice(
        price.amount, price.currency, [this] { OnSkinPurchaseSuccessful(); },
        [this, price] { OnSkinPurchaseFailed(price.currency); }, Localization::GetTranslation("Generic.Unlock"),
        purchaseButtonPlacementTransaction, false);
}

void MainMenuWardrobeTabHeader::SetUnpurchasable() {
    ShowAction(unavailableTextMessage->object);
    unavailableTextMessage->SetText(currentSkin->GetNotUnlockableMessage());
}

// Without a current pack the answer is no, and the skin list is not touched.
bool MainMenuWardrobeTabHeader::CheckIfIsInCurrentPack() const {
    const Shared<PurchaseConfig> pack = Wardrobe()->offersTab->currentPurchaseConfig;
    return pack && Contains(pack->skinsUnlocked, currentSkin);
}

// The skin is unlocked before it is equipped, and the reward is shown last, when the tab already
// reflects both.
void MainMenuWardrobeTabHeader::OnSkinPurchaseSuccessful() {
    currentSkin->Unlock();
    OnClickEquipButton();
    Wardrobe()->ShowRewardSkin(currentSkin);
}

// Leads to the shop category of the currency that was asked for, which may be that of a special
// price and not the skin's own.
void MainMenuWardrobeTabHeader::OnSkinPurchaseFailed(CurrencyType charged) {
    R::get->mainMenu->ScrollToShopCurrencyCategory(charged, true, true);
}

// Refreshing the whole tab after the change lets it pick up the new equipped state.
void MainMenuWardrobeTabHeader::OnClickEquipButton() {
    currentSkin->Equip();
    parentTab->Refresh();
}

void MainMenuWardrobeTabHeader::RedirectToOffers() {
    Wardrobe()->Show(MainMenuWardrobeScreen::WardrobeTabTypes::Offers);
}

// The skin must be a character skin. A skin without a bonus has its text in the unavailable
// colour.
void MainMenuWardrobeCharacterSkinHeader::SetToSkin(Shared<SkinData> skin) {
    MainMenuWardrobeTabHeader::SetToSkin(skin);
    portrait->Setup(skin.As<CharacterSkinData>());
    bonusText->SetText(skin->skinBonus.GetStatBonusText());
    bonusText->color = skin->skinBonus.HasStatBonus() ? kWhite : colorUnavailable;
}

// The skin must be an item skin. Its parent item is looked up before anything else, because the
// portraits, the stat line and the carousel all read it.
void MainMenuWardrobeItemSkinHeader::SetToSkin(Shared<SkinData> skin) {
    MainMenuWardrobeTabHeader::SetToSkin(skin);
    const auto itemSkin = skin.As<ItemSkinData>();
    const ItemsSettings& catalogue = *R::get->GS->itemsSettings;
    parentItem = catalogue.GetItemByBaseItemID(itemSkin->parentItemID);
    // The index of a portrait is also the item level that it shows, counted from 0.
    for (int level = 0; level < Count(levelPortraits); ++level) {
        catalogue.SetUpImage(levelPortraits[level], parentItem, itemSkin, level);
        if (parentItem->forceWardrobeRotation)
            levelPortraits[level]->object->SetLocalRotation(parentItem->forcedWardrobeRotation);
    }
    itemSkin->bonusType == ItemSkinBonusType::Cooldown ? ShowCooldown(*itemSkin) : ShowMainStat(*itemSkin);
    RestartCarousel();
}

// The item's normal cooldown stands at full size, followed by the seconds that the skin takes off
// in small type.
void MainMenuWardrobeItemSkinHeader::ShowCooldown(const ItemSkinData& skin) {
    WriteStat("Generic.Cooldown",
              ToText(parentItem->maxCooldown) + Processed("-" + ToText(skin.GetCooldownFlatBonus(), "F2") + "s"));
}

// Picks the label and unit by what the item mainly does, and writes the item's own value with the
// skin's bonus after it. A heal of 20 with a bonus of 5 reads 20, then a small +5%.
void MainMenuWardrobeItemSkinHeader::ShowMainStat(const ItemSkinData& skin) {
    const Ref<ItemBattle> battle = parentItem->itemBattle.As<ItemBattle>();
    const auto bonus = [&](const char* unit = "") {
        return Processed("+" + ToText(skin.GetMainStatFlatBonus()) + unit);
    };
    const std::string value = ToText(parentItem->GetMainStatValue());
    // Overwrites the previous skin's stat first, because an item without a battle part, or with an
    // action that has no case below, writes nothing more.
    WriteStat({}, {});
    if (!battle) return;
    switch (battle->GetMainActionType()) {
        case ActionType::Damage:
        case ActionType::Summon: return WriteStat("Generic.Damage", value + bonus());
        case ActionType::Heal: return WriteStat("Stats.HealAmount", value + bonus("%"));
        case ActionType::Shield: return WriteStat("Stats.ShieldAmount", value + bonus());
        case ActionType::Gold: return WriteStat("Stats.CoinsGained", value + bonus());
        case ActionType::Freeze: return WriteStat("Stats.FreezeDuration", value + bonus("s"));
        case ActionType::Food: {
            // A buff's number is the boost it gives, and the last of them is the one shown.
            float boost = 0;
            for (const auto& action : battle->GetActions()) {
                if (const auto buff = action.As<ActionBuff>()) boost = buff->ActionData()->statBoostValue;
            }
            return WriteStat("Stats.Bonus", ToText(boost) + bonus());
        }
        case ActionType::DOT:
            for (const auto& effect : parentItem->object->Get<ActionDOT>()->ActionData()->effects) {
                const float duration = R::get->GS->itemsSettings->GetDOTDuration(effect.type);
                // Damage comes before the slash and time after it: 12 damage with a bonus of 2
                // over 3 seconds reads 12, a small +2, then /3s.
                WriteStat("Stats.AOEEffect." + EnumName(effect.type),
                          ToText(effect.totalDamage) + bonus() + "/" + ToText(duration) + "s");
            }
            return;
        default: return;
    }
}

void MainMenuWardrobeItemSkinHeader::WriteStat(const std::string& nameKey, const std::string& value) {
    bonusStatNameText->SetText(Localization::GetTranslation(nameKey));
    bonusStatText->SetText(value);
}

// A bonus of zero adds no text. The comparison is on the finished string, so it needs one entry
// for each unit that ShowMainStat passes: none, % and s. A new unit there needs its own entry
// here.
std::string MainMenuWardrobeItemSkinHeader::Processed(const std::string& bonus) const {
    if (bonus == "+0" || bonus == "+0%" || bonus == "+0s") return {};
    return "<color=#" + U::ColorToHex(statBonusColor) + "><size=60%>" + bonus + "</color></size>";
}

// The old sequence is stopped first, or two loops would advance the same index. Without an item,
// or while the header is inactive, no new one starts.
void MainMenuWardrobeItemSkinHeader::RestartCarousel() {
    carousel.Stop();
    if (!parentItem || !IsActiveAndEnabled()) return;
    currentMiddleIndex = kFirstMiddleIndex;
    MovePortraits();
    // Finishes the moves that MovePortraits has just begun, so that a newly chosen skin shows its
    // portraits in place without a slide.
    Tweens(kCarouselTween).Complete();
    carousel = Run(Carousel());
}

// Runs until it is stopped, moving one place every two seconds. With five portraits the index goes
// 2, 3, 4, 0 and so on.
Sequence MainMenuWardrobeItemSkinHeader::Carousel() {
    while (true) {
        co_await Seconds(kCarouselPause);
        currentMiddleIndex = (currentMiddleIndex + 1) % Count(levelPortraits);
        MovePortraits();
    }
}

// Each level takes the place at the middle index plus its own level, wrapped around. With five
// portraits and index 2, level 0 goes to place 2 and level 3 to place 0; a step later level 4 has
// moved up to place 2. There must be at least as many reference places as portraits.
void MainMenuWardrobeItemSkinHeader::MovePortraits() {
    Tweens(kCarouselTween).Complete();
    const bool isLarge = parentItem->GetWidth() * parentItem->GetHeight() >= 3;
    const float scaleFactor = 1 + (isLarge ? 0.2f : 0) * parentItem->uiScaleFactor;
    for (int level = 0; level < Count(levelPortraits); ++level) {
        const Reference& place = referencePortraits.at((currentMiddleIndex + level) % Count(levelPortraits));
        // Position and scale are applied to the parent, which leaves a rotation that SetToSkin
        // gave the portrait itself untouched. Only the tint goes on the portrait.
        const Ref<Object> holder = levelPortraits[level]->object->Parent();
        Tween::AnchoredMove(holder, place.position, kCarouselSeconds).Eased(place.moveEase).Id(kCarouselTween);
        Tween::Scale(holder, place.scale * scaleFactor, kCarouselSeconds).Eased(place.scaleEase).Id(kCarouselTween);
        Tween::Tint(levelPortraits[level], place.color, kCarouselSeconds).Eased(Ease::Linear).Id(kCarouselTween);
        // The one that comes to the front passes the others half-way.
        if (place.scale == 1)
            After(kCarouselSeconds / 2, [holder] { holder->SetAsLastSibling(); }).Unscaled().Id(kCarouselTween);
    }
}

}  // namespace zolvane
