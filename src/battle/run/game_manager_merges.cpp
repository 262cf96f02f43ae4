/*
 * Finds which item a dragged one can merge with, replaces merged items by their next level, and
 * tells which tier the loot may offer. A merge pays for both items, builds the upgrade from the
 * base item, puts it where the base lay and then destroys the two old ones. Data is copied from
 * the old items before they are destroyed, and the pins and links of the CPU items in the bag are
 * refreshed after that.
 */
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/items/item_cpu.h"
#include "bag/loot/loot_zone.h"
#include "battle/field/level.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/run_save.h"
#include "foundation/services/fx.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/quests/quests_manager.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

namespace {

// Levels count from 0, so an item goes through 0, 1 and 2; the player sees level + 1, or the MAX
// text at 2.
constexpr int kMaxItemLevel = 2;
constexpr float kBagMergeReach = 0.5f;
// Twice the reach in the bag, so loot can be matched from further away.
constexpr float kLootMergeReach = 1;

// The share of a level's waves after which each tier is offered. A short level has no third tier.
constexpr float kTier2Share = 0.33f;
constexpr float kTier3Share = 0.66f;
// Inclusive: a level of exactly 10 waves is short.
constexpr int kShortLevelWaves = 10;
constexpr float kShortLevelTier2Share = 0.4f;

/// How far above its starting point a floating text can reach.
constexpr float kFloatingTextReach = 0.75f;

void ShowNewLevel(const Item& item) {
    const bool isMax = item.level >= kMaxItemLevel;
    Vec3 position = item.object->Position() + Vec3(0, isMax ? 0.85f : 0.7f, 0);
    // Keeps the text below the stat cards even after it has floated up by its full reach.
    position.y = std::min(position.y, R::get->ui->menuCards->WorldBottom() - kFloatingTextReach);
    if (isMax) {
        run::Battle()->ShowFloatingText(position, Localization::GetTranslation("Generic.LevelMAX"),
                                        FloatingTextType::Max);
    } else {
        const std::string text = Localization::GetTranslation("Generic.Level") + " " + ToText(item.level + 1);
        run::Battle()->ShowFloatingText(position, text, FloatingTextType::Normal);
    }
}

/// The next level of an item, lying where it lies.
Ref<Item> CreateUpgradeOf(const Item& baseItem) {
    // Needs an item that has an upgrade; the search for a merge partner ensures this by refusing
    // items at the top level, other callers must do so themselves. The price is refreshed after
    // purchased is copied, so that it can take it into account.
    const Ref<Item> item = Clone(baseItem.upgrade, Scenes::Root());
    item->Init(baseItem.heroSource, false);
    item->AddQuirk(baseItem.quirk);
    item->object->SetPosition(baseItem.object->Position());
    item->object->SetRotation(baseItem.object->Rotation());
    item->purchased = baseItem.purchased;
    item->RefreshPrice();
    item->currentBagSlots = baseItem.currentBagSlots;
    return item;
}

}  // namespace

// Returns the nearest item with the same ID within reach, or an empty reference. Nothing is
// changed or paid here.
Ref<Item> GameManager::GetMergeableItemWith(Ref<Item> currentItem) const {
    if (currentItem->level >= kMaxItemLevel) return {};

    Ref<Item> best;
    float bestDistance = 0;
    const auto consider = [&](Ref<Item> item, float reach) {
        if (item == currentItem || item->ID != currentItem->ID) return;
        const float distance = Distance(item->object->Position(), currentItem->object->Position());
        // The nearest wins across both zones: loot at 0.3 beats a bag item at 0.4. At equal
        // distance the first one seen stays, and the bag is searched first.
        if (distance > reach || (best && distance >= bestDistance)) return;
        best = item;
        bestDistance = distance;
    };

    for (const Ref<Item>& item : bagZone->bag->currentItems) consider(item, kBagMergeReach);
    const bool lootIsPaid = run::IsPvp() || run::UsesPaidItems();
    const int gold = R::get->economyManager->GetValue(CurrencyType::Ingame);
    for (const Ref<Item>& item : LootZone()->currentLoot) {
        // Merging purchases both items, so the coins must cover the two prices together: 12 and 8
        // need 20.
        if (!lootIsPaid || gold >= item->GetPurchasePrice() + currentItem->GetPurchasePrice()) {
            consider(item, kLootMergeReach);
        }
    }
    return best;
}

void GameManager::MergeItems(Ref<Item> baseItem, Ref<Item> itemToMerge) {
    // Both purchases come before the upgrade, because the new item copies the purchased state of
    // the base.
    itemToMerge->Purchase();
    baseItem->Purchase();
    const Ref<ItemCPU> cpu = itemToMerge.As<ItemCPU>();
    UpgradeItemWithoutMerge(baseItem, cpu ? cpu->activePins : std::vector<Vec2Int>());
    // Destroyed only after its pins were passed on; the drag list is then emptied so that it
    // doesn't keep the merged items.
    itemToMerge->object->Destroy();
    bagZone->bag->OnMergeDone();
    bagZone->bag->draggingItems.clear();
}

// Swaps an item for its next level in place. The other pins are those of the item merged into it,
// and an empty list means that there are none to add.
void GameManager::UpgradeItemWithoutMerge(Ref<Item> baseItem, const std::vector<Vec2Int>& otherActivePins) {
    R::get->haptics->Haptic(HapticForce::Heavy);
    R::get->questsManager->OnMergeItems();

    const Ref<Bag> bag = bagZone->bag;
    const Ref<Item> item = CreateUpgradeOf(*baseItem);
    // Read before the drag state changes, so the choice between loot and bag below rests on where
    // the item lay.
    const ItemZoneType zone = baseItem->currentZone;
    baseItem->SetOnDrag(true);
    item->object->SetLocalScale(bag->object->LocalScale());
    item->okToPlace = true;
    SoundManager::get->Play("merge_" + ToText(item->level));
    if (zone == ItemZoneType::Loot) {
        item->SendToLootZone(true);
    } else {
        // Passes a copy, so that the bag never reads the slots from the very list that it may be
        // changing on the item.
        bag->AddItem(item, CopyOf(item->currentBagSlots), false);
    }

    Tween::PunchScale(item->cont, 0.2f, 0.5f, 1, 1);
    item->mergeFX->Show();
    item->ResetMergeState();
    ShowNewLevel(*item);

    // Done while the base still exists, since its pins are read here. The upgrade of a CPU item
    // has to be a CPU item too.
    if (const Ref<ItemCPU> baseCpu = baseItem.As<ItemCPU>()) {
        const Ref<ItemCPU> cpu = item.As<ItemCPU>();
        cpu->SetupActivePinDirs(baseCpu->activePins, otherActivePins);
        cpu->SetupPinsVisuals();
        cpu->CheckForConnectedItems();
    }
    baseItem->object->Destroy();
    bag->UpdateCPUItemsPins();
    // All CPUs check again, as the swap may have changed the links of the neighbours as well.
    for (const Ref<ItemCPU>& cpu : bag->GetAllCPUs()) cpu->CheckForConnectedItems();
}

int GameManager::GetCurrentTier() const {
    if (run::IsPvp()) return pvpManager->tierUpgradeLevel + 1;

    // The level's own wave count, not the maxWave member that rewards are measured against.
    const int waveCount = run::Field()->data->maxWave();
    const auto reached = [&](float share) {
        return static_cast<float>(currentWave) >= share * static_cast<float>(waveCount);
    };
    if (waveCount <= kShortLevelWaves) return reached(kShortLevelTier2Share) ? 2 : 1;
    // The higher share is tested first, as a wave that reaches it has reached the lower one too.
    // With 20 waves the thresholds are 6.6 and 13.2, so tier 2 starts at 7 cleared waves and tier
    // 3 at 14. With 8 waves tier 2 starts at 4.
    if (reached(kTier3Share)) return 3;
    return reached(kTier2Share) ? 2 : 1;
}

}  // namespace zolvane
