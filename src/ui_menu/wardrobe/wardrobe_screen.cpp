/*
 * Runs the wardrobe once its objects are built: it picks the pack of the day, fills two pages with
 * skin tiles, and keeps tiles, headers and notification in step with what is selected and owned.
 * Init must come first, as it makes the tiles that selecting and scrolling look up. A tap goes
 * from the tile to its tab, which stores the tile as selected, redraws the old and the new one and
 * hands the skin to the header. The screen's Refresh redraws all three tabs; Show calls it, and so
 * does the countdown once the next pack is due.
 */
#include "ui_menu/wardrobe/wardrobe_screen.h"

#include "bag/items/item.h"
#include "bag/items/items_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/skin_data.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/shop/purchase_element.h"
#include "ui_menu/wardrobe/skin_unlocked_screen.h"
#include "ui_menu/wardrobe/wardrobe_headers.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {

void MainMenuWardrobeScreen::Init() {
    // The offers first: the skin headers ask for today's pack.
    offersTab->Init();
    characterSkinsTab->Init();
    itemSkinsTab->Init();
    R::get->mainMenu->map->wardrobeButtonNotif->SetNewChildNotif(offersTab->tabButton->bottomTabNotification);
    object->SetActive(false);
}

void MainMenuWardrobeScreen::Show(WardrobeTabTypes tab) {
    object->SetActive(true);
    Refresh();
    // The order must match WardrobeTabTypes, whose value is used as the index: Items is 2 and
    // picks itemSkinsTab.
    const std::array<Ref<MainMenuSubScreenTab>, 3> tabs{offersTab, characterSkinsTab, itemSkinsTab};
    for (const auto& each : tabs) each->Hide(true);
    tabs.at(static_cast<std::size_t>(tab))->Show(true);
}

// Only a character skin is scrolled to and selected. An item skin opens the items page with its
// selection as it was, and other kinds open the offers.
void MainMenuWardrobeScreen::ShowAtSkin(Shared<SkinData> skin) {
    if (!skin.As<CharacterSkinData>())
        return Show(skin.As<ItemSkinData>() ? WardrobeTabTypes::Items : WardrobeTabTypes::Offers);
    Show(WardrobeTabTypes::Characters);
    characterSkinsTab->ScrollTo(skin, true);
    characterSkinsTab->SetSelectedSkin(skin);
}

void MainMenuWardrobeScreen::Hide() {
    object->SetActive(false);
    onHidden();
}

// Offers go first here too, so that currentPurchaseConfig is up to date when the two skin pages
// refresh their headers.
void MainMenuWardrobeScreen::Refresh() {
    offersTab->Refresh();
    characterSkinsTab->Refresh();
    itemSkinsTab->Refresh();
}

void MainMenuWardrobeScreen::ShowRewardSkin(Shared<SkinData> skin) {
    R::get->mainMenu->skinUnlockedScreen->Show(skin);
}

// The daily pack.

int MainMenuWardrobeOffersTab::PackIndexOn(DateTime day, int packs) {
    // Packs take turns by day: with 4 packs, 10 January 2024 is 9 days on and gives index 1. The
    // remainder is negative for days before the start, and abs brings it back into range. The
    // caller must rule out zero packs.
    return std::abs((day - DateTime(2024, 1, 1)).Days() % packs);
}

void MainMenuWardrobeOffersTab::Init() {
    MainMenuSubScreenTab::Init();
    Refresh();
    tabButton->bottomTabNotification->Init([this] { return NeedsNotif(); });
}

void MainMenuWardrobeOffersTab::Refresh() {
    const auto& packs = R::get->economyManager->ShopEconomy()->skinOffersPurchaseConfigs;
    currentPurchaseConfig =
        packs.empty() ? nullptr : packs.at(PackIndexOn(DateTimeManager::GetTodayDateTime(), Count(packs)));
    for (const Ref<PurchaseElement>& card : possibleElements) {
        // Each pack has its own card, so changing the pack means showing another card. Cards of
        // other packs are hidden and not refreshed.
        card->object->SetActive(card->Config == currentPurchaseConfig);
        if (card->Config != currentPurchaseConfig) continue;
        card->Refresh();
        const bool bought = card->Config->AlreadyBought();
        card->object->Find("PurchasedCont")->SetActive(bought);
        card->PurchaseButton->object->SetActive(!bought);
    }
    tabButton->bottomTabNotification->Refresh();
}

void MainMenuWardrobeOffersTab::Show(bool instant) {
    MainMenuSubScreenTab::Show(instant);
    // The tab can be shown again while a countdown is running; without the stop, two would write
    // to the same text.
    countdown.Stop();
    countdown = Run(CountDownToNextPack());
    // The ID is saved before the notification refreshes, because NeedsNotif compares the two and
    // must now find them equal.
    if (currentPurchaseConfig) SaveManager::get->SetLastWardrobeOfferShown(currentPurchaseConfig->ID);
    tabButton->bottomTabNotification->Refresh();
}

// It reads 00:00:00 for the last second, brings the next pack a second after that and then rests until the tab is
// shown again.
Sequence MainMenuWardrobeOffersTab::CountDownToNextPack() {
    const std::string before = Localization::GetTranslation("DailyQuestsMenu.RefreshIn");
    // The clock is read once and the rest is counted in waits. With 2.5 seconds left the loop runs
    // three times, and the extra second after it puts the refresh about 1.5 seconds past midnight,
    // when today's date already gives the new pack.
    TimeSpan left = DateTimeManager::GetTodayDateTime().AddDays(1) - DateTimeManager::GetNowDateTime();
    for (; left >= TimeSpan(); left -= TimeSpan::FromSeconds(1)) {
        refreshText->SetText(before + Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
        co_await RealSeconds(1);
    }
    co_await RealSeconds(1);
    R::get->mainMenu->map->wardrobeScreen->Refresh();
}

bool MainMenuWardrobeOffersTab::NeedsNotif() const {
    // The level test passes one early: an unlockLevel of 5 is met from a maxLevelGlobal of 4.
    return R::get->maxLevelGlobal + 1 >= RemoteConfigsLoader::WardrobeConfig.unlockLevel && currentPurchaseConfig &&
           SaveManager::get->GetLastWardrobeOfferShown() != currentPurchaseConfig->ID;
}

// The pages of skins.

void MainMenuWardrobeTab::InitCategories(const OrderedMap<std::string, CategoryData>& byKey) {
    MainMenuSubScreenTab::Init();
    // The header needs its tab before a skin can be selected, so this precedes the SetSelectedSkin
    // calls that follow in the tabs' own code.
    header->Init(this);
    for (const auto& [key, data] : byKey) {
        categories[key] = Clone(categoryPrefab, scroll->content);
        categories[key]->object->name = key;
        categories[key]->Init(data, this);
    }
}

void MainMenuWardrobeTab::Refresh() {
    for (const auto& [key, category] : categories) {
        for (const auto& tile : category->items) tile->Refresh();
    }
    header->Refresh();
}

Ref<MainMenuWardrobeSkinItem> MainMenuWardrobeTab::GetSkinItem(Shared<SkinData> skin) const {
    for (const auto& [key, category] : categories) {
        if (const auto tile = FindFirst(category->items, [&](const auto& item) { return item->currentSkin == skin; }))
            return tile;
    }
    return {};
}

void MainMenuWardrobeTab::SetSelectedSkin(Shared<SkinData> skin) {
    const auto tile = GetSkinItem(skin);
    if (!tile) return;
    // The new tile is stored before the old one refreshes, since a tile decides on its frame by
    // comparing itself with currentlySelectedItem.
    if (const auto previous = std::exchange(currentlySelectedItem, tile)) previous->Refresh();
    tile->Refresh();
    header->SetToSkin(skin);
}

void MainMenuWardrobeTab::ScrollTo(Shared<SkinData> skin, bool tween) {
    const std::string id = "WardrobeSelectedSkinScroll";
    Tweens(id).Kill();
    const auto tile = GetSkinItem(skin);
    if (!tile) return;
    // The chosen tile comes to rest a little below the top of the list.
    constexpr float kBelowTop = 420;
    // Tiles may have just been created or shown, so the layout is brought up to date before a
    // position is read from it.
    Layouts::Rebuild(scroll->object);
    const Ref<Object> content = scroll->content;
    const float depth = -content->ToLocal(tile->object->Position()).y;
    // A tile 1000 down scrolls the content to 580. One at 300 would give -120, which is clamped to
    // 0, so the first rows stay at the top.
    const float y = Clamp(depth - kBelowTop, 0.0f, content->Size().y);
    // Leftover scrolling speed or another tween on the content would pull against the new
    // position.
    scroll->StopMovement();
    Tweens(content).Kill();
    if (tween) {
        Tween::AnchoredMoveY(content, y, 0.5f).Id(id);
    } else {
        content->SetAnchoredY(y);
    }
}

void MainMenuWardrobeCharacterSkinsTab::Init() {
    OrderedMap<std::string, CategoryData> byHero;
    for (const Shared<CharacterData>& hero : R::get->GS->heroesData) {
        const auto skins = hero->GetAllSkins();
        byHero[hero->ID] = {hero->fullName_key, {skins.begin(), skins.end()}};
    }
    InitCategories(byHero);
    const Shared<SkinData> worn = R::get->GS->GetEquippedHero()->GetCurrentSkin();
    SetSelectedSkin(worn);
    ScrollTo(worn, false);
}

void MainMenuWardrobeItemsSkinsTab::Init() {
    const ItemsSettings& catalogue = *R::get->GS->itemsSettings;
    OrderedMap<std::string, CategoryData> byItem;
    for (const Ref<Item>& item : catalogue.itemPrefabs) {
        const auto skins =
            Where(catalogue.allItemSkins, [&](const auto& skin) { return skin->parentItemID == item->baseItemID; });
        // One with a single look would never be shown.
        if (Count(skins) > 1) byItem[item->baseItemID] = {item->itemName_key, {skins.begin(), skins.end()}};
    }
    InitCategories(byItem);
    // No item skin is selected outright here; Refresh does it, after finding out which items are
    // owned.
    Refresh();
}

void MainMenuWardrobeItemsSkinsTab::Refresh() {
    for (const auto& [itemID, category] : categories) {
        const bool owned = !R::get->itemsManager->IsItemLocked(R::get->GS->itemsSettings->GetItemByBaseItemID(itemID));
        category->object->SetActive(owned);
        // Takes the first skin of the first owned item, and only while nothing is selected, so
        // later refreshes keep the player's choice. Index 0 exists because Init lists no item with
        // fewer than two skins.
        if (owned && !currentlySelectedItem) SetSelectedSkin(category->items.at(0)->currentSkin);
    }
    MainMenuWardrobeTab::Refresh();
}

// The grid is padded by its child count, so gridParent must start empty: 6 skins get 2 blanks, 8
// get none. Blanks stay out of items, so searches and refreshes don't meet them.
void MainMenuWardrobeSkinsCategory::Init(const CategoryData& data, Ref<MainMenuWardrobeTab> parentTab) {
    title->SetText(Localization::GetTranslation(data.nameKey));
    for (const Shared<SkinData>& skin : data.skinDatas)
        items.emplace_back(Clone(tilePrefab, gridParent))->Init(skin, parentTab);
    while (gridParent->ChildCount() % kColumns != 0) emptyTile->Clone(gridParent);
}

void MainMenuWardrobeSkinItem::Init(Shared<SkinData> skin, Ref<MainMenuWardrobeTab> tab) {
    currentSkin = skin;
    parentTab = tab;
    object->name = skin->ID;
    ShowSkinIcon(portrait, skin);
    Refresh();
}

// Everything is derived anew from the skin and the tab, so it can be called at any time after Init
// has set both.
void MainMenuWardrobeSkinItem::Refresh() {
    const bool locked = !currentSkin->IsUnlocked();
    portrait->gray = locked ? 0.85f : 0;
    lockedBackground->SetActive(locked);
    unlockedBackground->SetActive(!locked);
    equippedChecked->SetActive(!locked && currentSkin->IsEquipped());
    selectedFrame->SetActive(parentTab->currentlySelectedItem == this);
}

void MainMenuWardrobeSkinItem::OnClick() {
    parentTab->SetSelectedSkin(currentSkin);
}

}  // namespace zolvane
