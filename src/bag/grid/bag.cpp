/*
 * Runs one side's grid: it builds the cells, opens those of the bag level, and keeps the list of
 * placed items that the other methods work on. AddItem and RemoveItem keep that list and the
 * cells' contents in step and refresh what depends on them, such as discounts and stat cards.
 * Battle start and end, freezing and quirk levels are passed on to the items in the list. The
 * player's and the rival's bag share this code, and IsPlayers separates them where HUD, shop or
 * save are concerned.
 */
#include "bag/grid/bag.h"

#include <glm/common.hpp>

#include "bag/grid/bag_slot.h"
#include "bag/grid/scalable_bag.h"
#include "bag/items/item_cpu.h"
#include "bag/loot/loot_zone.h"
#include "bag/loot/temporary_zone.h"
#include "bag/quirks/quirk.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/bag_settings.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stats_settings.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_kit/buttons.h"

namespace zolvane {

namespace {

/// The cells of each bag level, top row first. The lower left one is cell (2, 1) of the grid.
const std::vector<std::vector<std::string_view>> kLevelShapes{
    {"XXX", "XXX", "XXX"},
    {".XX.", "XXXX", "XXXX"},
    {"XXX.", "XXXX", "XXXX"},
    {"XXXX", "XXXX", "XXXX"},
    {".XX.", "XXXX", "XXXX", "XXX."},
    {".XX.", "XXXX", "XXXX", "XXXX"},
    {"XXX.", "XXXX", "XXXX", "XXXX"},
    {"XXXX", "XXXX", "XXXX", "XXXX"},
};
// Grid position of the lower left cell of every level's block.
constexpr Vec2Int kBlockCorner{2, 1};
constexpr int kSmallestBlock = 3;
constexpr float kItemDepth = -0.1f;

}  // namespace

// The order matters: IsPlayers needs heroSource, and opening the cells needs both the slots and
// the frame, whose size it sets. The starting item comes last, when the grid is ready.
void Bag::Init(Ref<Hero> source) {
    heroSource = source;
    currentSkin = IsPlayers() ? R::get->GS->bagsSettings->GetEquippedBagSkin() : source->data->baseBagSkin;
    bagVisual = Clone(currentSkin->bagPrefab, background);
    bagVisual->Init(this);

    GenerateSlots();
    OpenCellsOfLevel(run::HasExtendableBags() && IsPlayers() ? 0 : BagLevel());
    // Taken after the level's cells are open, so it lists just the closed ones: a 7 by 5 grid with
    // the 3 by 3 block leaves 26. The count is kept because GetNbOfLockedSlot changes as cells
    // open.
    initiallyLockedSlots = Where(AllSlots(), [](const auto& slot) { return !slot->active; });
    baseNbOfLockedSlots = Count(initiallyLockedSlots);

    if (IsPlayers()) SpawnStartingItem();
}

bool Bag::IsPlayers() const {
    return heroSource->isPlayer;
}

void Bag::GenerateSlots() {
    width = maxWidth;
    height = maxHeight;
    slots.assign(width, {});
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            slots[x].push_back(Clone(slotPrefab, slotsCont));
            slots[x].back()->Init(x, y, this);
        }
    }
}

// The player's level comes from a stat bonus, rounded down, so 2.7 counts as level 2. The rival's
// is part of its PvP bag.
int Bag::BagLevel() const {
    if (!IsPlayers()) return R::get->game->pvpManager->GetCurrentBag().bagLevel;
    return FloorToInt(R::get->stats->GetStatBonus(StatType::BackpackSlotOrMaxStock));
}

void Bag::OpenCellsOfLevel(int bagLevel) {
    // A level outside the table gets the nearest shape instead of failing.
    const auto& shape = kLevelShapes.at(Clamp(bagLevel, 0, Count(kLevelShapes) - 1));
    activeWidth = Count(shape.front());
    activeHeight = Count(shape);
    for (const auto& slot : AllSlots()) {
        const int column = slot->x - kBlockCorner.x;
        // Shapes are written top row first while y grows upwards, so the row is flipped. In a
        // block 3 high, y 3 gives row 2 - (3 - 1) = 0, the top one, and y 1 gives row 2.
        const int row = activeHeight - 1 - (slot->y - kBlockCorner.y);
        const bool inBlock = column >= 0 && column < activeWidth && row >= 0 && row < activeHeight;
        // inBlock is tested first, because a cell beside the block would index outside the shape.
        slot->SetActive(inBlock && shape[row][column] == 'X');
    }
    // How far the block exceeds 3 by 3: a 4 by 3 block gives (1, 0).
    bagVisual->bagExpansionOffset = {activeWidth - kSmallestBlock, activeHeight - kSmallestBlock};
    bagVisual->SetSize(activeWidth, activeHeight, true);
}

// The booster swaps the starting item for its top level and is used up by that. A resumed run
// spawns nothing here.
void Bag::SpawnStartingItem() {
    Ref<Item> prefab = heroSource->data->startingItem;
    if (const auto boosters = R::get->boostersManager; boosters->HasActiveBooster(BoosterType::StartingItem)) {
        prefab = prefab->TopLevel();
        boosters->ConsumeBooster(BoosterType::StartingItem);
    }
    if (!ReloadSceneSettings::resumePreviousGame) SpawnItem(prefab, {}, false);
}

Ref<Item> Bag::SpawnItem(Ref<Item> prefab, Vec3 localPosition, bool isFromRestore) {
    const Ref<Item> item = Clone(prefab, itemsCont);
    item->object->SetLocalPosition(localPosition);
    item->currentZone = ItemZoneType::Bag;
    item->Init(heroSource, false);
    item->SetPurchased();
    item->InitStartingItem(isFromRestore);
    return item;
}

// Replaces the first placed item of the starting item's name that still has an upgrade, and does
// nothing if there is none.
void Bag::UpgradeStartingItem() {
    const Ref<Item> old = FindFirst(currentItems, [this](const Ref<Item>& item) {
        return item->itemName_key == heroSource->data->startingItem->itemName_key && item->upgrade;
    });
    if (!old) return;
    // The old position is read before RemoveItem, which takes the item out of itemsCont and so
    // changes what its local position means.
    SpawnItem(old->TopLevel(), old->object->LocalPosition(), true);
    RemoveItem(old, true);
    old->object->Destroy();
}

void Bag::AddItem(Ref<Item> item, std::vector<Ref<BagSlot>> cells, bool startingItem) {
    item->SetPurchased();
    // The bounds start inside out, so the first cell sets both corners.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const auto& slot : cells) {
        // The former content has to leave before the cell takes the new item.
        slot->TryEmpty(true);
        slot->SetItem(item);
        const Vec2 position(itemsCont->ToLocal(slot->object->Position()));
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
    }

    item->currentZone = ItemZoneType::Bag;
    if (item->object->Parent() != itemsCont) item->object->SetParent(itemsCont, Keep::World);
    // The item goes to the middle of the cells' bounding box, not to their average: an L of (0,
    // 0), (1, 0) and (0, 1) puts it at (0.5, 0.5). A starting item keeps the place it has.
    if (!startingItem) item->object->SetLocalPosition(Vec3(bounds.Center(), kItemDepth));
    item->ResetMergeState();
    currentItems.push_back(item);
    // Needs the new item in the list, since the discounts are read from there.
    RefreshDiscountPrices();

    if (!startingItem) run::StatCards()->Refresh();
    if (IsPlayers()) SaveManager::get->SetHasPlayedWithItem(item->ID, true);
}

// Also works for an item that is not in the list: it is still detached and its cells emptied, but
// the discounts stay as they are. The object lives on, and destroying it is up to the caller.
void Bag::RemoveItem(Ref<Item> item, bool skipPSUpdate) {
    if (Remove(currentItems, item)) RefreshDiscountPrices();
    item->object->SetParent({}, Keep::World);
    item->EmptyBagSlots();
    if (!skipPSUpdate) run::StatCards()->Refresh();
}

// Discounts do not add up; the largest one counts. Quirks of 0.1 and 0.25 give factors of 0.9 and
// 0.75, and the price is multiplied by 0.75. Starting again from 1 lets a discount end when its
// item goes.
void Bag::RefreshDiscountPrices() {
    const float shownFactor = buyingPriceMultiply;
    rerollPriceMultiply = buyingPriceMultiply = 1;
    for (const auto& item : currentItems) {
        if (!item->quirk) continue;
        const float factor = 1 - item->quirk->config->floatParameter;
        if (item->quirk->type == QuirkType::RerollDiscount) rerollPriceMultiply = std::min(rerollPriceMultiply, factor);
        if (item->quirk->type == QuirkType::BuyingDiscount) buyingPriceMultiply = std::min(buyingPriceMultiply, factor);
    }
    // Compared with the factor from before the reset, so the loot is refreshed only on a real
    // change.
    if (IsPlayers() && buyingPriceMultiply != shownFactor) run::Loot()->RefreshPrice();
}

void Bag::LevelUpQuirks(QuirkType type) {
    for (const auto& item : currentItems) {
        if (item->quirk && item->quirk->type == type) item->LevelUpQuirk();
    }
}

void Bag::OnStartDraggingItem(Ref<Item> item) {
    // An item that was upgraded in place went without ending its drag.
    std::erase(draggingItems, Ref<Item>());
    if (!Contains(draggingItems, item)) draggingItems.push_back(item);
    UpdateCPUItemsPins();
}

void Bag::OnStopDraggingItem(Ref<Item> item) {
    Remove(draggingItems, item);
    UpdateCPUItemsPins();
}

void Bag::DestroyDraggingItems() {
    // Loops over a copy, so draggingItems may change while the drags end.
    for (const auto& item : CopyOf(draggingItems)) {
        if (item) item->EndDrag(false, true);
        // Ending the drag can leave the reference empty, so it is tested again before use.
        if (!item) continue;
        RemoveItem(item, true);
        item->object->Destroy();
    }
    draggingItems.clear();
}

void Bag::ResetItemsShake() {
    for (const auto& item : currentItems) item->StopShake();
}

Ref<BagSlot> Bag::SlotAt(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height ? slots[x][y] : Ref<BagSlot>();
}

// Cell centres lie on whole numbers in slotsCont, so rounding finds the cell: (2.4, 0.6) is cell
// (2, 1). A point up to half a unit outside still meets the border cell.
Ref<BagSlot> Bag::SlotAt(Vec3 worldPoint) const {
    const Vec3 point = slotsCont->ToLocal(worldPoint);
    return SlotAt(RoundToInt(point.x), RoundToInt(point.y));
}

Ref<BagSlot> Bag::GetSlotNearSlot(Ref<BagSlot> slot, Vec2Int direction) const {
    return SlotAt(slot->x + direction.x, slot->y + direction.y);
}

// An empty result means either a free neighbour or none at all.
Ref<Item> Bag::GetItemNearSlot(Ref<BagSlot> slot, Vec2Int direction) const {
    const auto neighbour = GetSlotNearSlot(slot, direction);
    return neighbour ? neighbour->currentItem : Ref<Item>();
}

bool Bag::CPUCanConnectToThisSlot(Ref<BagSlot> slot, Vec2Int direction, Ref<Item> draggingItem) const {
    const auto neighbour = GetSlotNearSlot(slot, direction);
    // Looks at the cells the dragged item holds in its own list, not at the neighbour's
    // currentItem.
    return neighbour && Contains(draggingItem->currentBagSlots, neighbour);
}

std::vector<Ref<ItemCPU>> Bag::GetAllCPUs() const {
    std::vector<Ref<ItemCPU>> cpus;
    for (const auto& item : currentItems) {
        if (const auto cpu = item.As<ItemCPU>()) cpus.push_back(cpu);
    }
    return cpus;
}

void Bag::UpdateCPUItemsPins() {
    for (const auto& cpu : GetAllCPUs()) cpu->OnSomethingMovedInBag();
}

// A battle needs at least one placed weapon. In a paid story an overloaded stock blocks it even
// then, and the button says so.
bool Bag::CheckIfCanBattle() {
    const bool stockFull = run::IsPaidStory() && run::Stock()->isOverloaded();
    const bool canBattle = !stockFull && Any(currentItems, [](const auto& item) { return item->CheckIfWeapon(); });
    const auto button = run::Hud()->BattleButton();
    button->SetText(Localization::GetTranslation(stockFull ? "Gameplay.StockFull" : "Gameplay.Go"));
    if (canBattle) {
        button->Enable();
    } else {
        button->Disable();
    }
    return canBattle;
}

void Bag::StartBattle() {
    // Comes first, so that no item still being dragged is started with the others.
    DestroyDraggingItems();
    for (const auto& item : currentItems) item->StartBattle();
    if (currentUnlockableSlot) currentUnlockableSlot->HideIfNotRVUnlocked();
}

void Bag::EndBattle() {
    for (const auto& item : currentItems) item->EndBattle();
    LevelUpQuirks(QuirkType::SellOnProfit);
}

void Bag::FreezeRandomItem() {
    const auto thawed = Where(currentItems, [](const auto& item) { return !item->frozen; });
    // With an empty bag or everything frozen there is nothing to pick from.
    if (!thawed.empty()) Random::Pick(thawed)->Freeze();
}

void Bag::UnFreezeAllItems() {
    for (const auto& item : currentItems) {
        if (item->frozen) item->Unfreeze(false);
    }
}

void Bag::OnItemFrozen() {
    if (IsPlayers() && !run::Hud()->frozenItemMessageShowing) run::Hud()->ShowTapToUnfreezeMessage();
}

// The item must have cleared its own frozen flag before this call, or it would still count. The
// message and the rival's frozen state last until no item is frozen.
void Bag::OnItemUnfrozen() {
    const bool anyFrozen = Any(currentItems, [](const auto& item) { return item->frozen; });
    if (IsPlayers() && !anyFrozen) run::Hud()->HideTapToUnfreezeMessage();
    if (heroSource->enemyHeroScript) heroSource->enemyHeroScript->frozen = anyFrozen;
}

// This order gives each cell a fixed index, x * height + y: with height 5, cell (2, 1) is number
// 11. The list of locked cells keeps the same order.
std::vector<Ref<BagSlot>> Bag::AllSlots() const {
    std::vector<Ref<BagSlot>> all;
    for (const auto& column : slots) Append(all, column);
    return all;
}

int Bag::GetNbOfLockedSlot() const {
    return CountIf(AllSlots(), [](const auto& slot) { return !slot->active; });
}

// Locked cells do not count as empty, nor do cells whose object is switched off.
int Bag::GetNbOfEmptySlot() const {
    return CountIf(AllSlots(),
                   [](const auto& slot) { return slot->active && slot->object->IsActiveSelf() && slot->IsFree(); });
}

}  // namespace zolvane
