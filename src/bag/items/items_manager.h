#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Item;
class ItemsSettings;
class ItemsSkinsManager;

/// The catalogue as this player knows it, reached as `R::get->itemsManager`: which items are locked, the draws of the
/// loot, and the skill wheel's countdown to its next reward. The draws give templates, for the caller to clone.
class ItemsManager : public Component {
public:
    ItemsManager();

    Shared<ItemsSettings> itemSettings;
    Ref<ItemsSkinsManager> skinsManager;

    /// Derives the locks from the heroes and the progress track.
    void Init();

    bool IsItemLocked(Ref<Item> item) const;
    bool IsItemLocked(const std::string& ID) const;
    void UnlockItem(Ref<Item> item);
    static bool IsPoisonItem(Ref<Item> item);
    bool IsAnyPoisonItemUnlocked() const;

    // The skill wheel's countdown.
    void UnlockNextItem();
    void OnLevelUpSkill();
    int GetUpgradesLeftToUnlockNextItem() const { return skillsUntilNextUnlock; }

    /// With luck, the second level of what was drawn; `isLuckyUpgrade` then says so.
    Ref<Item> GetRandomItem(bool& isLuckyUpgrade, int maxTier, bool fromLuckyChest, bool disableUpgrade) const;
    Ref<Item> GetRandomItemOfTier(int tier) const;
    /// What is offered behind a video: as often as not, a twin of one of the bag's best items.
    Ref<Item> GetRVLockedItem(const std::vector<Ref<Item>>& currentBag) const;

private:
    void InitLocks();
    void RestartCountdown();
    std::vector<Ref<Item>> UnlockedOfTiers(int lowest, int highest) const;

    std::map<std::string, bool> itemLocks;
    int skillsItemsUnlocked = 0;
    int skillsUntilNextUnlock = 0;
};

}  // namespace zolvane
