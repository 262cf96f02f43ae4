/*
 * Keeps a map from item ID to locked or not, and draws random items from the catalogue through it.
 * Init has to run first: it rebuilds the map, loads or starts the countdown and sets up the skins.
 * The draws filter by tier and lock in UnlockedOfTiers, apart from the branches of GetRVLockedItem
 * that start from the bag or from the whole catalogue. The countdown is held both in memory and in
 * the save, and the methods that change it write both.
 */
#include "bag/items/items_manager.h"

#include "bag/actions/action_dot.h"
#include "bag/items/item.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "meta/progress_track/progress_track_manager.h"
#include "meta/skins/items_skins_manager.h"

namespace zolvane {

namespace {

constexpr int kAnyTier = std::numeric_limits<int>::max();

}  // namespace

ItemsManager::ItemsManager() : itemSettings(GameAssets::Items()) {}

void ItemsManager::Init() {
    InitLocks();

    const auto save = SaveManager::get;
    skillsUntilNextUnlock = save->GetCurrentSkillWheelLevelUp();
    // On the first opening, the count just read from the save is replaced by a fresh one.
    if (!save->HasSkillWheelBeenOpened()) {
        RestartCountdown();
        save->SetHasCollectedCurrentItemUnlockReward(false);
        save->SetSkillWheelOpened();
    }

    // The component is added only once, so Init can run again.
    if (!skinsManager) skinsManager = object->Add<ItemsSkinsManager>();
    skinsManager->Init(itemSettings);
}

// Heroes come first and the progress track second, so for an item found in both the track decides.
void ItemsManager::InitLocks() {
    itemLocks.clear();
    skillsItemsUnlocked = 0;

    const auto equipped = R::get->GS->GetEquippedHero();
    for (const auto& item : itemSettings->itemPrefabs) {
        const auto owner =
            FindFirst(R::get->GS->heroesData, [&](const auto& hero) { return hero->startingItem == item; });
        // Locked only when a premium hero other than the equipped one starts with it; an item
        // without such an owner is open.
        itemLocks[item->ID] = owner && owner->isPremium && owner != equipped;
    }

    const auto track = R::get->progressTrackManager;
    for (int i = 0; i < Count(track->data->levelUnlocks); ++i) {
        const auto& reward = track->data->levelUnlocks[i];
        if (reward.rewardType != ProgressTrackData::ProgressTrackRewardType::RewardType::Item) continue;
        // Locked first, because UnlockItem ignores an ID without an entry and also keeps the
        // count. With levelLastRewardCollected at 3, indices 0 to 2 are unlocked and index 3 stays
        // locked. Other kinds of reward take up an index too.
        itemLocks[reward.item->ID] = true;
        if (i < track->levelLastRewardCollected) UnlockItem(reward.item);
    }
}

bool ItemsManager::IsItemLocked(Ref<Item> item) const {
    return IsItemLocked(item->ID);
}

// An ID that is not in the map counts as unlocked.
bool ItemsManager::IsItemLocked(const std::string& ID) const {
    const auto lock = itemLocks.find(ID);
    return lock != itemLocks.end() && lock->second;
}

void ItemsManager::UnlockItem(Ref<Item> item) {
    const auto lock = itemLocks.find(item->ID);
    if (lock == itemLocks.end()) return;
    lock->second = false;
    ++skillsItemsUnlocked;
}

bool ItemsManager::IsPoisonItem(Ref<Item> item) {
    const auto action = item->object->Get<ActionDOT>();
    return action && action->HasPoison();
}

bool ItemsManager::IsAnyPoisonItemUnlocked() const {
    return Any(UnlockedOfTiers(0, kAnyTier), IsPoisonItem);
}

// Touches no item lock: it marks the reward as collected and starts the next countdown.
void ItemsManager::UnlockNextItem() {
    SaveManager::get->SetHasCollectedCurrentItemUnlockReward(true);
    RestartCountdown();
}

void ItemsManager::RestartCountdown() {
    skillsUntilNextUnlock = R::get->economyManager->LootsEconomy()->gemsEveryXUpgradesAfterAllItemsUnlocked;
    SaveManager::get->SetCurrentSkillWheelLevelUp(skillsUntilNextUnlock);
}

// The decrement comes before the save, so 3 is stored as 2. The collected flag is left alone while
// no item of the track has been unlocked.
void ItemsManager::OnLevelUpSkill() {
    if (skillsItemsUnlocked != 0) SaveManager::get->SetHasCollectedCurrentItemUnlockReward(false);
    SaveManager::get->SetCurrentSkillWheelLevelUp(--skillsUntilNextUnlock);
}

// Both bounds are included.
std::vector<Ref<Item>> ItemsManager::UnlockedOfTiers(int lowest, int highest) const {
    return Where(itemSettings->itemPrefabs, [&](const Ref<Item>& item) {
        return item->tier >= lowest && item->tier <= highest && !IsItemLocked(item);
    });
}

Ref<Item> ItemsManager::GetRandomItem(bool& isLuckyUpgrade, int maxTier, bool fromLuckyChest,
                                      bool disableUpgrade) const {
    // A lucky chest reaches one tier higher: with maxTier 2 it draws from tiers 0 to 3. The pool
    // must not be empty, since the item drawn is read on the next line.
    const Ref<Item> item = Random::Pick(UnlockedOfTiers(0, fromLuckyChest ? maxTier + 1 : maxTier));
    // disableUpgrade skips the rarity check altogether, and an item without an upgrade is returned
    // as it is.
    isLuckyUpgrade = !disableUpgrade && itemSettings->IsItemRarity2(maxTier, fromLuckyChest) && item->upgrade;
    return isLuckyUpgrade ? item->upgrade : item;
}

Ref<Item> ItemsManager::GetRandomItemOfTier(int tier) const {
    return Random::Pick(UnlockedOfTiers(tier, tier));
}

// About half the draws take an unlocked item of tier 2 or above.
Ref<Item> ItemsManager::GetRVLockedItem(const std::vector<Ref<Item>>& currentBag) const {
    if (Random::Value() > 0.5f) return Random::Pick(UnlockedOfTiers(2, kAnyTier));
    // Must precede the search for the top tier, as std::ranges::max needs at least one element.
    // Locks are not looked at here.
    if (currentBag.empty()) return Random::Pick(itemSettings->itemPrefabs);

    // For a bag with tiers 1, 3 and 3, the top is 3 and one of those two items is picked. It
    // serves only as a key: the result is looked up in the settings by its name key and ID.
    const int topTier = std::ranges::max(currentBag, {}, [](const auto& item) { return item->tier; })->tier;
    const Ref<Item> twin =
        Random::Pick(Where(currentBag, [topTier](const auto& item) { return item->tier == topTier; }));
    return itemSettings->GetItemLevel(twin->itemName_key, twin->ID);
}

}  // namespace zolvane
