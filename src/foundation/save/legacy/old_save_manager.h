#pragma once

#include "foundation/prelude.h"
#include "foundation/save/save_records.h"

namespace zolvane {

/// The ids and names of the content, from which the legacy save builds its keys.
struct LegacyContent {
    struct Hero {
        std::string ID;
        std::string fullName;
    };
    struct Item {
        std::string ID;
        std::string nameKey;
        std::vector<std::string> upgradeIDs;
    };

    std::vector<Hero> heroes;
    std::vector<Item> items;
    /// One for each unlock condition, so an item may be here twice.
    std::vector<Item> itemUnlocks;
    OrderedMap<StatType, std::string> statIDs;
    OrderedMap<std::string, GearSlot> gearSlots;
    std::vector<std::string> currencyKeys;
    std::string softCurrencyKey;
    int levelCount = 0;
    int airplaneFightCheckEveryXWaves = 0;
};

/// The save of older versions, which kept each value under a key of its own in the key-value store. This knows that
/// layout: it brings an old store up to the last version of it, and answers the reads of the one-time move.
class OldSaveManager {
public:
    explicit OldSaveManager(LegacyContent content) : content(std::move(content)) {}

    void Init();

    /// Repairs a level beyond the end of a list that has since shrunk.
    void LoadLevelInfoSafely(int& currentLevel, int& currentLevelGlobal, int& gameLoop, int& maxLevelGlobal) const;
    static int GetLevelAttempt(int level);
    static bool GetFirstTutoShown();

    static std::string GetCurrentCharID();
    static int GetCharacterLevel(const std::string& heroID);
    static bool IsCharacterUnlocked(const std::string& heroID);
    static int GetSkillsItemsUnlockedCount();
    static int GetTotalSkillsCount();
    static int GetGlobalStatLevel(StatType type);
    static int GetSkillLevel(const std::string& statID);
    static bool HasPlayedWithItem(const std::string& itemID);
    static bool GotCollectionReward(const std::string& itemID);
    static int GetCurrencyValue(const std::string& key);

    static bool IsPopupGearSeen();
    static bool IsGearUnlocked();
    static std::vector<std::string> GetAllOwnedGearIDStrings();
    static int GetGearSlotLevel(GearSlot slot);
    /// None when its gear is unknown. Throws for a rarity that is no rarity's name.
    std::optional<OneGearInstanceSaveData> GetGearInstanceFromInstanceID(int id) const;
    /// The instance id in each slot that holds one. A slot that holds another slot's gear is emptied.
    OrderedMap<GearSlot, int> GetCurrentGearFromSave() const;

    static int GetWavesUntilAirplaneCheck();
    static std::string GetLastAirplaneTimePurchaseTimeString();

    const LegacyContent content;

private:
    void SetUpNewStore() const;
    void BringForward(std::string version) const;
    void RefundOldestSkills() const;
    void RepairItemLocks() const;
};

}  // namespace zolvane
