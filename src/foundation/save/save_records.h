/*
 * Declares the player's stored records as plain public data with a handful of helpers. Each class
 * derives from Record on itself, carries its name in kName and offers Fields, through which one
 * member list serves both reading and writing. Members can be changed directly; the helpers create
 * missing collections, keep entries unique or deal with unknown ids. Bounds are applied when a
 * record is read, not when a member is set.
 */
#pragma once

#include "backend/storage/server_base_data.h"
#include "foundation/economy/booster_types.h"
#include "foundation/economy/fake_player_info.h"
#include "foundation/prelude.h"
#include "foundation/save/run_save.h"
#include "foundation/stats/gear_types.h"
#include "foundation/stats/stat_type.h"
#include "meta/quests/quest.h"

// The seventeen records that hold all of a player's progress. Their class and member names are the names in the files
// and in the cloud, misspellings included: never rename one. An optional member is stored as null until its first use.
// No operation here asks for a save; SaveManager does.

namespace zolvane {

// Null means never used, while an empty list was used and holds nothing now. Call Created before
// writing to one.
template <class Value>
using SavedList = std::optional<std::vector<Value>>;
template <class Key, class Value>
using SavedMap = std::optional<OrderedMap<Key, Value>>;
using SavedText = std::optional<std::string>;

/// The collection, made empty first if it does not exist yet.
template <class Collection>
Collection& Created(std::optional<Collection>& collection) {
    // Either way the result refers to the value inside the optional, so it must not be kept past a
    // reset of that member.
    return collection ? *collection : collection.emplace();
}

class ProgressionSaveData : public Record<ProgressionSaveData> {
public:
    // Repeats the class name, which the stored saves fix; the two have to stay the same.
    static constexpr const char* kName = "ProgressionSaveData";

    /// Level progress never goes backwards, whatever another device wrote.
    bool ShouldReplaceWith(const ServerBaseData& other) const override;
    void Fields(JsonFields& f) override;
    // Not const, because asking for the attempts creates the list when it is still null.
    int GetLevelAttempts(int level);
    void SetLevelAttempts(int level, int count);

    // Read back within 0 to 10,000, and the three numbers after it within 0 to 999.
    int currentWaveProgression = 0;
    int currentLevelGlobal = 0;
    int gameLoop = 0;
    int maxLevelGlobal = 0;
    // The index is the level. Reading keeps the first 1000 entries at most.
    SavedList<int> levelAttempts;
    bool firstTutoShown = false;
    bool gatchaTutoShown = false;
    bool bestiaryTutoShown = false;
    SavedList<std::string> tutoTooltipsSeen;
    bool gatchaUnlocked = false;
};

// One hero's entry in the map of CharactersSaveData. It is not a Record and has no KeepInRange of
// its own: the overload for CharactersSaveData bounds its two levels, so a new number here needs a
// line there.
struct OneCharacterSaveData {
    std::string ID;
    bool isUnlock = false;
    int level = 0;
    int AscendLevel = 0;
    std::vector<std::string> specialSkinsUnlockedID;
    std::string currentlyEquippedSkinID;
    std::vector<std::string> skinsSeenAfterUnlockID;

    JSON_FIELDS(ID, isUnlock, level, AscendLevel, specialSkinsUnlockedID, currentlyEquippedSkinID,
                skinsSeenAfterUnlockID);
};

class CharactersSaveData : public Record<CharactersSaveData> {
public:
    static constexpr const char* kName = "CharactersSaveData";

    void Fields(JsonFields& f) override;
    /// The hero's entry, added locked and at level 0 when there is none.
    OneCharacterSaveData& SafeGetCharacterSaveData(const std::string& heroID);

    bool heroesUnlocked = false;
    SavedText currentlyPlayingCharacterID;
    // Keyed by hero ID. Add entries through SafeGetCharacterSaveData, which also fills in the ID
    // inside the entry.
    SavedMap<std::string, OneCharacterSaveData> charactersSaveData;
    bool CheckGatchaOldUsers = false;
};

class SkillsSaveData : public Record<SkillsSaveData> {
public:
    static constexpr const char* kName = "SkillsSaveData";

    void Fields(JsonFields& f) override;
    void SetGlobalStatLevel(StatType type, int level);
    void SetSkillLevel(const std::string& skillID, int level);

    // The two maps and the unlock count only keep what the legacy save held.
    SavedMap<std::string, int> globalStatsLevels;
    SavedMap<std::string, int> skillLevels;
    // Bounded at 1000 on reading, far lower than the two plain counts below it, which may reach
    // 1,000,000,000.
    int totalSkillsCount = 0;
    int skillsItemUnlockedCount = 0;
    int pithyCounter = 0;
};

class ItemsSaveData : public Record<ItemsSaveData> {
public:
    static constexpr const char* kName = "ItemsSaveData";

    void Fields(JsonFields& f) override;

    bool hasSkillWheelBeenOpened = false;
    int collectedCurrentLevelUpCount = 0;
    bool collectedCurrentItemUnlockReward = false;
    SavedMap<std::string, bool> itemsPlayedWith;
    SavedMap<std::string, bool> itemsRewardCollected;
    SavedMap<std::string, std::string> itemsSkinsEquipped;
    SavedMap<std::string, bool> itemsSkinsUnlocked;
    SavedMap<std::string, bool> bagSkinsUnlocked;
    SavedText bagSkinEquipped;
    bool tutoWardrobeShown = false;
    SavedText lastPackShownID;
};

class CurrenciesSaveData : public Record<CurrenciesSaveData> {
public:
    static constexpr const char* kName = "CurrenciesSaveData";

    void Fields(JsonFields& f) override;

    // Each amount is bounded by itself on reading: -50 comes back as 0, and 2,000,000,000 as
    // 1,000,000,000.
    SavedMap<std::string, int> values;
    bool hasReceivedFirstHeroToken = false;
};

/// The run in progress, as it stood before its latest wave.
class CurrentGameSaveData : public Record<CurrentGameSaveData> {
public:
    static constexpr const char* kName = "CurrentGameSaveData";

    void Fields(JsonFields& f) override;

    int currentWaveIndex = 0;
    // Reading clears this when currentWaveIndex is 0, so the flag does not outlive a save and load
    // unless a later wave is stored with it.
    bool leftDuringAGame = false;
    int heroLife = 0;
    int knightPassiveStacks = 0;
    SavedList<BagSaveItem> bagSaveItems;
    // Unlike the bag it is never null, so it can be walked without a check. Both lists are cut to
    // their first 100 items on reading.
    std::vector<BagSaveItem> stashSaveItems;
    SavedList<BoosterType> activeBoosters;
    UpgradesSave upgradesSave;
    bool inAcceleratedMode = false;
    SavedList<int> RVUnlockedSlots;
    bool isSocialMode = false;
    bool isPvpMode = false;
    int pvpHealthLeft = 0;
    int pvpUpgradeLevel = 0;
    int pvpLastUpgradeWave = 0;
};

// One owned piece of gear. These defaults are also what SafeGetGearInstance gives for an id that
// is not owned: level 0, an empty dataID, and ID 0 whatever id was asked for, so the ID alone does
// not tell the two cases apart.
struct OneGearInstanceSaveData {
    int level = 0;
    GearRarity rarity = GearRarity::Common;
    std::string dataID;
    int ID = 0;

    JSON_FIELDS(level, rarity, dataID, ID);
};

class GearSaveData : public Record<GearSaveData> {
public:
    static constexpr const char* kName = "GearSaveData";
    // The lowest value allowed in equippedIDs, and so what any smaller stored id becomes on
    // reading.
    static constexpr int kNoInstance = -1;

    void Fields(JsonFields& f) override;
    /// An instance without level or definition when the id is not owned.
    OneGearInstanceSaveData SafeGetGearInstance(int id) const;
    void SetInstanceLevel(int id, int level);
    void SetInstanceRarity(int id, GearRarity rarity);
    void AddNewInstanceData(int id, const std::string& dataID, int level, GearRarity rarity);
    void DestroyGearInstance(int id);

    OrderedMap<GearSlot, int> equippedIDs;
    // At least 1 once read, unlike an instance's own level, which may be 0.
    OrderedMap<GearSlot, int> slotLevels;
    OrderedMap<int, OneGearInstanceSaveData> ownedGearInstances;
    bool gearUnlocked = false;
    bool popupGearSeen = false;
    bool openedASilverChestAlready = false;
};

class AirplaneFightSaveData : public Record<AirplaneFightSaveData> {
public:
    static constexpr const char* kName = "AirplaneFightSaveData";

    void Fields(JsonFields& f) override;

    int wavesUntilAirplaneCheck = 0;
    SavedText lastAirplaneTimePurchaseTimeString;
};

class QuestsSaveData : public Record<QuestsSaveData> {
public:
    static constexpr const char* kName = "QuestsSaveData";

    void Fields(JsonFields& f) override;
    SavedList<Shared<Quest>>& QuestsOf(QuestDuration duration);

    SavedText lastDayPlayedString;
    bool dailyBonusCollectedToday = false;
    bool additionalDailyQuestsAddedToday = false;
    int lastWeekPlayedIndex = 0;
    int totalDaysPlayed = 0;
    int currentWeeklyXP = 0;
    SavedList<int> currentRewardsCollectedIndex;
    SavedList<Shared<Quest>> currentDailyQuests;
    SavedList<Shared<Quest>> currentWeeklyQuests;
    // Part of the format, and no longer written.
    SavedMap<QuestType, int> dailyMissionProgress;
    SavedMap<QuestType, int> weeklyMissionProgress;
};

class ShopSaveData : public Record<ShopSaveData> {
public:
    static constexpr const char* kName = "ShopSaveData";

    void Fields(JsonFields& f) override;
    std::vector<std::string>& SafeGetPurchasedConfigStrings();
    void SafeAddToPurchasedConfigs(const std::string& key);
    void SafeRemoveFromPurchasedConfigs(const std::string& key);

    // Runs from 0 to 364. Reading brings a larger value down to 364 and does not wrap it round to
    // 0.
    int dailyOfferAddIndex = 0;
    int adsForRewardsCurrentIndex = 0;
    // Like the two other dates of this record, text that DateTime::TryFromBinaryText reads. One
    // that cannot be read, or lies after the year 9000, becomes null on reading, the same as never
    // saved.
    SavedText lastAdsForRewardResetTimeBinary;
    SavedList<std::string> purchasedShopConfigs;
    bool purchasedNoAds = false;
    bool purchasesTransferedFromPlayerPrefs = false;
    SavedText premiumSubUntilBinary;
    SavedText premiumSubPopupLastShownBinary;
};

class BoostersSaveData : public Record<BoostersSaveData> {
public:
    static constexpr const char* kName = "BoostersSaveData";

    void Fields(JsonFields& f) override;

    /// Despite the name, when each booster expires.
    SavedMap<BoosterType, std::string> lastBoosterActivationDates;
    // A bad date becomes null here, while in the map above its whole entry is removed, since the
    // values there cannot be null.
    SavedText lastBoosterResetDate;
    SavedMap<BoosterType, int> boostersTakenThisHalfDay;
};

class EnemiesSaveData : public Record<EnemiesSaveData> {
public:
    static constexpr const char* kName = "EnemiesSaveData";

    // The reward states of one enemy type. Entries are found by searching the list for
    // enemyTypeID, and SetHasCollectedEnemyReward adds one only when that search finds none, which
    // keeps them unique.
    struct EnemyCollectionReward {
        std::string enemyTypeID;
        // Setting a threshold other than these three adds it to the map; asking for one that is
        // absent gives false and adds nothing.
        OrderedMap<int, bool> thresholdCollectionState = {{0, false}, {1, false}, {2, false}};

        JSON_FIELDS(enemyTypeID, thresholdCollectionState);
    };

    void Fields(JsonFields& f) override;
    bool HasCollectedEnemyReward(const std::string& enemyID, int threshold);
    void SetHasCollectedEnemyReward(const std::string& enemyID, int threshold, bool collected);

    SavedMap<std::string, int> enemiesKilled;
    OrderedMap<std::string, bool> EnemiesDiscovered;
    SavedList<EnemyCollectionReward> enemiesRewardCollected;
};

/// Whether the live records have been set up, and by which version of the game.
class VersionSaveData : public Record<VersionSaveData> {
public:
    static constexpr const char* kName = "VersionSaveData";

    void Fields(JsonFields& f) override;

    bool transitionToSaveNotDone = false;
    bool hasInit = false;
    SavedText versionID;
};

class SocialModeSaveData : public Record<SocialModeSaveData> {
public:
    static constexpr const char* kName = "SocialModeSaveData";

    void Fields(JsonFields& f) override;

    SavedText lastDayScoresRefreshedBinary;
    SavedText lastDayScoresTicketReceivedBinary;
    /// Where older versions kept lastEventPlayed.
    int currentEvent = -1;
    // Starts at -1, which is also the lowest value kept on reading, so it stays distinct from
    // event 0.
    int lastEventPlayed = -1;
    int bestWaveScore = 0;
    int leagueIndex = 0;
    SavedList<FakePlayerInfo> fakePlayerInfos;
    bool tutorialPopupShown = false;
    SavedText playerName;
    bool gotCurrentEventReward = false;
    bool hasRewardsPending = false;
};

class AchievementsSaveData : public Record<AchievementsSaveData> {
public:
    static constexpr const char* kName = "AchievementsSaveData";

    void Fields(JsonFields& f) override;

    // Both maps are plain and not optional, so they are empty at first and never null.
    OrderedMap<std::string, bool> AchievementsSaved;
    OrderedMap<std::string, bool> AchivementRewardCollected;
};

/// The progress track.
class PlayerLevelSaveData : public Record<PlayerLevelSaveData> {
public:
    static constexpr const char* kName = "PlayerLevelSaveData";

    void Fields(JsonFields& f) override;

    // This and the four numbers after it are bounded one by one on reading, each from 0 to
    // 1,000,000,000.
    int playerLevel = 0;
    int validatedExperience = 0;
    int availableExperience = 0;
    int lastCompletedChapter = 0;
    int levelLastRewardCollected = 0;
    bool tutoShown = false;
    bool oldPlayersPopup2Shown = false;
};

class PvpSaveData : public Record<PvpSaveData> {
public:
    static constexpr const char* kName = "PvpSaveData";

    void Fields(JsonFields& f) override;

    // A negative value read here, or in the two numbers below, becomes 0.
    int attempts = 0;
    int VP = 0;
    int currentRankIndex = 0;
    bool tutoShown = false;
};

}  // namespace zolvane
