#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "foundation/stats/skin_data.h"

namespace zolvane {

class CharacterPassiveBaseData;
class Hero;
class Item;

/// A playable hero: what the designers fixed, and the answers to every question about the player's progress with them.
/// It keeps no progress itself; that is all in the save, under the hero's id.
class CharacterData {
public:
    static constexpr int DefaultUnlockPrice = 100;

    std::string Name() const;
    std::string Description() const;
    std::string ToString() const;

    bool IsUnlocked() const;
    bool IsUnlockable() const;
    int UnlockPrice() const { return unlockPrice > 0 ? unlockPrice : DefaultUnlockPrice; }
    void Unlock() const;
    void Select() const;

    /// The number of perks bought, so 0 at first.
    int Level() const;
    int MaxLevelWithCurrentAscension() const;
    bool IsLevelMaxedWithCurrentAscension() const { return Level() >= MaxLevelWithCurrentAscension(); }
    bool IsUpgradeable() const;
    /// Paying is the caller's job, as it is for Unlock and Ascend.
    void LevelUp() const;
    void ResetLevels() const;

    int AscendLevel() const;
    bool IsAscendMaxed() const;
    bool IsAscendable() const;
    void Ascend() const;

    /// Perks raise damage and life in turn.
    StatType GetNextUpgrade(int level) const;
    int GetPerksCountForStat(StatType type) const;
    /// Every few levels a hero raises a stat for all heroes. Empty at the levels between.
    StatType GetGlobalUpgradeAtLevel(int heroLevel) const;
    /// The global upgrades of all unlocked heroes together.
    static OrderedMap<StatType, int> GetGlobalUpgradeLevels();

    Sprite CurrentPortrait() const { return GetCurrentSkin()->portrait; }
    std::string GetCurrentEquippedSkinID() const;
    Shared<CharacterSkinData> GetCurrentSkin() const { return GetSkinData(GetCurrentEquippedSkinID()); }
    /// The base skin when the hero has none of that id.
    Shared<CharacterSkinData> GetSkinData(const std::string& skinID) const;
    /// The level skins, then the special ones.
    std::vector<Shared<CharacterSkinData>> GetAllSkins() const;
    void EquipSkin(const std::string& skinID) const;
    bool IsSkinUnlocked(const std::string& skinID) const;
    void UnlockSpecialSkin(const std::string& skinID) const;
    bool NeedsNotificationForSkin(const std::string& skinID) const;
    bool NeedsNotificationForSkins() const;
    void MarkSkinAsSeenAfterUnlock(const std::string& skinID) const;
    /// For generated players, who mostly wear the early skins.
    std::string GetRandomSkinID() const;

    void Fields(JsonFields& f);

    std::string ID;
    std::string fullName;  // for logs
    std::string fullName_key;
    std::string description_key;
    bool isPremium = false;  // the starting item is only found while playing this hero
    int unlockPrice = 0;
    CurrencyType ascendCurrency = CurrencyType::HeroToken;
    int baseMaxLife = 0;
    StatType stat1 = StatType::Empty;  // the signature stat
    std::vector<StatType> globalUpgradeTypes;
    Shared<CharacterPassiveBaseData> passive;
    Ref<Item> startingItem;
    Sprite StartItemBackground;
    Ref<Hero> heroPrefab;
    Shared<BagSkinData> baseBagSkin;
    std::vector<Shared<CharacterSkinData>> levelUnlockedSkins;  // the first is the base skin
    std::vector<Shared<CharacterSkinData>> specialSkins;
};

}  // namespace zolvane
