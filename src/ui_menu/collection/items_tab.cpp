/*
 * Builds one card for each level of each item and pays gems for those the player has had. A card
 * goes from locked, to unlocked with its reward waiting, to discovered, and takes this state from
 * two marks in the save. Taking a reward writes the mark and reloads the card, and the tab then
 * pays the gems and updates the header.
 */
#include "ui_menu/collection/items_tab.h"

#include "bag/items/item.h"
#include "bag/items/items_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/items_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "meta/skins/items_skins_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/tooltip/menu_item_tooltip.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"

namespace zolvane {

// A card.

void MainMenuCollectionItem::Init(Ref<Item> shownItem) {
    item = shownItem;
    object->name = item->ID;
    for (const Ref<Image>& icon : icons) {
        R::get->itemsManager->itemSettings->SetUpImage(icon, item, item->fallbackBaseSkin, item->level);
    }
    nameText->SetText(Localization::GetTranslation(item->itemName_key));
    rewardText->SetText(ToText(Reward()));
    Refresh();
}

int MainMenuCollectionItem::Reward() const {
    // Higher levels pay more: level 0 gives 1 gem, level 3 gives 4.
    return item->level + 1;
}

void MainMenuCollectionItem::Refresh() {
    // These two copies drive the look, the tap, the dot and the tab's count, so Refresh has to run
    // after each change to the save's marks.
    playedWith = SaveManager::get->HasPlayedWithItem(item->ID);
    discovered = SaveManager::get->GotCollectionReward(item->ID);
    SetLook(!playedWith ? Look::Locked : discovered ? Look::Discovered : Look::Unlocked);
    RefreshSkinPips();
}

void MainMenuCollectionItem::RefreshSkinPips() {
    int unlocked = 0;
    // The call returns the total and fills in `unlocked`.
    const int skins = R::get->itemsManager->skinsManager->GetTotalSkinsCount(item->baseItemID, unlocked);
    for (int i = 0; i < Count(skinsUnlockedIcons); ++i) {
        // An item with a single skin shows no pips. With 5 icons, 3 skins and 2 of them unlocked,
        // the first three show, two in the unlocked colour. Skins beyond the number of icons get
        // no pip.
        skinsUnlockedIcons[i]->object->SetActive(skins > 1 && i < skins);
        skinsUnlockedIcons[i]->color = i < unlocked ? skinUnlockedColor : skinLockedColor;
    }
}

void MainMenuCollectionItem::OnClick() {
    if (!playedWith) return;
    const auto tab = object->GetInParents<MainMenuCollectionItemTab>();
    // The first tap on an unlocked card takes the reward, and later taps open the details.
    discovered ? tab->menuItemTooltip->Show(item) : tab->CollectReward(this);
}

// Does not check that a reward waits, so callers test IsRewardWaiting first, or a reward could be
// paid twice.
int MainMenuCollectionItem::TakeReward() {
    Punch();
    SaveManager::get->SetGotCollectionReward(item->ID, true);
    // Sets `discovered` from the mark just saved. The dot is refreshed after it, because its check
    // reads that field.
    Refresh();
    notification->Refresh();
    return Reward();
}

// The tab.

void MainMenuCollectionItemTab::Init() {
    MainMenuCollectionTab::Init();
    cards.clear();
    for (const Ref<Item>& firstLevel : R::get->itemsManager->itemSettings->itemPrefabs) {
        // Follows the upgrades from the first level until there is none, so a chain must not loop
        // back on itself.
        for (Ref<Item> item = firstLevel; item; item = item->upgrade) {
            const auto card = cards.emplace_back(Clone(collectionItemPrefab, listCont));
            card->Init(item);
            AdoptDot(card->notification, [card] { return card->IsRewardWaiting(); });
        }
    }
    menuItemTooltip->Init();
}

MainMenuCollectionTab::Completion MainMenuCollectionItemTab::GetCompletion() const {
    return {CountIf(cards, [](const auto& card) { return card->playedWith && card->discovered; }), Count(cards)};
}

bool MainMenuCollectionItemTab::IsAnyRewardWaiting() const {
    return Any(cards, [](const auto& card) { return card->IsRewardWaiting(); });
}

void MainMenuCollectionItemTab::CollectReward(Ref<MainMenuCollectionItem> card) {
    Pay(card->TakeReward(), card->object);
}

void MainMenuCollectionItemTab::OnCollectAllClick() {
    int gems = 0;
    for (const auto& card : cards) {
        // A card has just one reward, so a single test is enough here.
        if (card->IsRewardWaiting()) gems += card->TakeReward();
    }
    Pay(gems, collectAllBtn);
}

void MainMenuCollectionItemTab::Pay(int gems, Ref<Object> from) {
    R::get->mainMenu->panelTop->menuBank->ShowCurrencyFX(CurrencyType::Hard, from->Position(), gems, true,
                                                         PlacementTransaction::CollectionsItem);
    // Can hide the collect-all button, so it runs after the button's position was used.
    UpdateHeader();
}

}  // namespace zolvane
