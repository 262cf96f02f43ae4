#pragma once

#include "foundation/prelude.h"

namespace zolvane {

struct EconomyGlobalConfig;
class Enemy;
class GameSettings;
class GearGlobalSettings;
class GearInstance;
class ItemsSettings;
class PurchaseConfig;
class SaveFromPlayerprefsToJSONTransitionManager;
class SaveJSON;
class SerializableSaveData;
class StatsSettings;
struct BagSaveItem;   // foundation/save/run_save.h
struct HeroSave;      // foundation/save/run_save.h
struct UpgradesSave;  // foundation/save/run_save.h
struct FakePlayerInfo;
struct Quest;
enum class BoosterType : int;
enum class GearRarity : int;
enum class GearSlot : int;
enum class QuestDuration : int;

/// The game's one door to its save: a typed accessor for each saved value. A getter reads one member of one record; a
/// setter writes one and asks for that record to be saved, which happens once a frame however many ask.
///
/// Texts that were never set read as empty. Lists are handed over as copies, so a change counts once it is set again.
/// Dates are date-value text (DateTime::ToBinaryText), empty for "never".
class SaveManager : public Component {
public:
    static inline Ref<SaveManager> get;
    static constexpr const char* PlayerPrefsSurveyKey = "SurveyKey";

    Shared<GameSettings> GS;
    Shared<GearGlobalSettings> gear;
    Shared<EconomyGlobalConfig> economy;
    Ref<SaveJSON> saveJSON;
    Ref<SaveFromPlayerprefsToJSONTransitionManager> transitionManager;

    /// The legacy save was ahead of the save file at this start; the menu apologises and clears it.
    bool thereWasAnIssueWithTheTransition = false;

    // Start-up

    /// Called each time the backend layer has loaded its records, which are the live ones from then on.
    void OnNakamaInit();
    bool CheckIfNeedToRestorePurchasesFromPlayerPrefs() const;
    void RestorePurchasesFromPlayerPrefs();
    Shared<SerializableSaveData> Data() const { return data; }

    // Save requests, for records changed without a setter

    void SaveProgression();
    void SaveCharacters();
    void SaveSkills();
    void SaveItems();
    void SaveCurrencies();
    void SaveWave();
    void SaveGear();
    void SaveAirplane();
    void SaveQuests();
    void SaveShop();
    void SaveBoosters();
    void SaveEnemies();
    void SaveVersion();
    void SaveSocial();
    void SaveAchievements();
    void SaveProgressTrack();
    void SavePvp();
    /// Every record but the progress track and PvP.
    void SaveAll();
    void SaveIAP() { SaveAll(); }
    void SaveBlackMarket() { SaveAll(); }

    // Device settings, which stay in the key-value store and do not follow the player

    bool CheckIfHasMusic() const;
    void SetMusic(bool on);
    bool CheckIfHasSFX() const;
    void SetSFX(bool on);
    bool CheckIfHasHaptics() const;
    void SetHaptics(bool on);
    std::string GetLanguage() const;
    void SetLanguage(const std::string& code);
    std::string GetLastSurvey() const;
    void SetLastSurvey(const std::string& survey);

    // Levels and tutorials

    void LoadLevelInfoSafely(int& currentLevel, int& currentLevelGlobal, int& gameLoop, int& maxLevelGlobal) const;
    /// Also forgets the best wave. `currentLevel` is not stored: it follows from the global level.
    void SetLevelValues(int currentLevel, int currentLevelGlobal, int gameLoop, int maxLevelGlobal);
    int GetLevelAttempt(int level) const;
    void AddLevelAttempt(int level);
    int GetBestWaveProgress() const;
    void SetBestWaveProgress(int waveIndex);
    bool GetFirstTutoShown() const;
    void SetFirstTutoShown(bool shown);
    bool IsGatchaUnlocked() const;
    void SetGatchaUnlocked(bool unlocked);
    bool IsGatchaTutoSeen() const;
    void SetGatchaTutoSeen(bool seen);
    bool IsBestiaryTutoSeen() const;
    void SetBestiaryTutoSeen(bool seen);
    bool IsTutoTooltipSeen(const std::string& id) const;
    void SetTutoTooltipSeen(const std::string& id);
    void ResetTutoTooltipsSeen();

    // Heroes

    bool IsHeroesUnlocked() const;
    void SetHeroesUnlocked(bool unlocked);
    std::string GetCurrentCharID() const;
    void SelectCharacter(const std::string& heroID);
    int GetCharacterLevel(const std::string& heroID) const;
    void SetCharacterLevel(const std::string& heroID, int level);
    int GetCharacterAscendLevel(const std::string& heroID) const;
    void SetCharacterAscendLevel(const std::string& heroID, int level);
    bool IsCharacterUnlocked(const std::string& heroID) const;
    void UnlockCharacter(const std::string& heroID);
    bool IsSpecialSkinUnlocked(const std::string& heroID, const std::string& skinID) const;
    void UnlockSpecialSkin(const std::string& heroID, const std::string& skinID);
    std::string GetCurrentEquippedSkinID(const std::string& heroID) const;
    void SetCurrentEquippedSkinID(const std::string& heroID, const std::string& skinID);
    bool GetSawCharacterSkinAfterUnlock(const std::string& heroID, const std::string& skinID) const;
    void SetSawCharacterSkinAfterUnlockToSeen(const std::string& heroID, const std::string& skinID);
    bool HasCheckGatchaOldUsers() const;
    void SetCheckGatchaOldUsers(bool checked);

    // Skill wheel

    int GetTotalSkillsCount() const;
    void SetTotalSkillsCount(int count);
    int GetTotalPithyCounter() const;
    void SetTotalPithyCounter(int count);
    bool GetHasCollectedCurrentItemUnlockReward() const;
    void SetHasCollectedCurrentItemUnlockReward(bool collected);
    bool HasSkillWheelBeenOpened() const;
    void SetSkillWheelOpened();
    int GetCurrentSkillWheelLevelUp() const;
    void SetCurrentSkillWheelLevelUp(int count);

    // Items and the wardrobe

    bool HasPlayedWithItem(const std::string& itemID) const;
    void SetHasPlayedWithItem(const std::string& itemID, bool played);
    bool GotCollectionReward(const std::string& itemID) const;
    void SetGotCollectionReward(const std::string& itemID, bool collected);
    bool GetHasUnlockedItemSkin(const std::string& skinID) const;
    void SetHasUnlockedItemSkin(const std::string& skinID, bool unlocked);
    /// The item's id followed by "_BaseSkin" until another is equipped.
    std::string GetEquippedItemSkinID(const std::string& itemID) const;
    void SetEquippedItemSkinID(const std::string& itemID, const std::string& skinID);
    bool GetHasUnlockedBagSkin(const std::string& skinID) const;
    void SetHasUnlockedBagSkin(const std::string& skinID, bool unlocked);
    /// "0" until another is equipped.
    std::string GetEquippedBagSkinID() const;
    void SetEquippedBagSkinID(const std::string& skinID);
    bool GetWardrobeTutorialPopupShown() const;
    void SetWardrobePopupShown(bool shown);
    std::string GetLastWardrobeOfferShown() const;
    void SetLastWardrobeOfferShown(const std::string& offerID);

    // Wallet, by each currency's save key

    int GetCurrencyValue(const std::string& key) const;
    void SetCurrencyValue(const std::string& key, int amount);
    bool HasReceivedFirstHeroToken() const;
    /// Always stores true; the argument says whether to save.
    void SetReceivedFirstHeroToken(bool save);

    // PvP

    int GetPvpAttempt() const;
    void AddPvpAttempt();
    int GetPvpPoints() const;
    void SetPvpPoints(int points);
    int GetPvpRankIndex() const;
    /// Also takes the points back to 0.
    void SetPvpRankIndex(int index);
    bool GetPvPTutorialPopupShown() const;
    void SetPvPPopupShown(bool shown);

    // Progress track

    void LoadProgressTrackData(int& playerLevel, int& validatedExperience, int& availableExperience,
                               int& lastCompletedLevel, int& levelLastRewardCollected) const;
    void SaveProgressTrackData(int playerLevel, int validatedExperience, int availableExperience,
                               int lastCompletedChapter, int levelLastRewardCollected);
    int GetProgresstrackLevel() const;
    bool IsPopupProgressTrackTutoSeen() const;
    void SetPopupProgressTrackTutoSeen(bool seen);
    bool IsOldPlayersPopupProgressTrack2Seen() const;
    void SetOldPlayersPopupProgressTrack2Seen(bool seen);

    // The run in progress

    /// Of `heroSave` only the life is stored; SaveCurrentHeroState stores both members.
    void SaveGameState(int wave, const HeroSave& heroSave, const std::vector<BagSaveItem>& savedItems,
                       const UpgradesSave& upgradeSave, const OrderedMap<std::string, int>& currencyValues,
                       const std::vector<int>& RVUnlockedSlots, bool acceleratedMode, bool socialMode);
    int GetCurrentWave() const;
    void SaveCurrentWave(int wave);
    void LoadPvpWave(int& healthLeft, int& upgradeLevel, int& lastUpgradeWave) const;
    /// Stored with the run's next save.
    void SavePvpWave(bool inPvp, int healthLeft, int upgradeLevel, int lastUpgradeWave);
    std::vector<BoosterType> GetActiveBoosters() const;
    void SaveBoosters(const std::vector<BoosterType>& activeBoosters);
    bool GetLeftDuringAGame() const;
    void SetLeftDuringAGame(bool left, bool dontSaveJSON = false);
    bool GetLeftInPvpMode() const;
    bool GetLeftInSocialMode() const;
    bool GetHadAcceleratedMode() const;
    HeroSave GetCurrentHeroSave() const;
    void SaveCurrentHeroState(const HeroSave& heroSave);
    std::vector<BagSaveItem> GetSavedBagInfo() const;
    void SaveBagState(const std::vector<BagSaveItem>& savedItems);
    std::vector<BagSaveItem> GetSavedStashInfo() const;
    void SaveStashState(const std::vector<BagSaveItem>& savedItems);
    std::vector<int> GetRVUnlockedSlotsIndex() const;
    UpgradesSave GetUpgradesSave() const;
    void SaveUpgradeState(const UpgradesSave& upgradeSave);

    // Gear; the instance id -1 stands for none

    bool IsGearUnlocked() const;
    void SetGearUnlocked(bool unlocked);
    bool IsPopupGearSeen() const;
    void SetPopupGearSeen(bool seen);
    bool GetOpenedASilverChestAlready() const;
    void SetOpenedASilverChestAlready(bool opened);
    int GetGearSlotEquippedID(GearSlot slot) const;
    void SetGearSlotEquippedID(GearSlot slot, int instanceID);
    int GetGearSlotLevel(GearSlot slot) const;
    void SetGearSlotLevel(GearSlot slot, int level);
    /// Holds only the slots that have been read or set.
    OrderedMap<GearSlot, int> GetGeartSlotsLevels() const;
    std::string GetGearInstanceDataID(int instanceID) const;
    int GetGearInstanceLevel(int instanceID) const;
    void SetGearInstanceLevel(int instanceID, int level);
    GearRarity GetGearInstanceRarity(int instanceID) const;
    void SetGearInstanceRarity(int instanceID, GearRarity rarity);
    void SaveNewGearInstance(const Shared<GearInstance>& instance);
    void DestroyGearInstance(int instanceID);
    /// A new object at each call; empty when the id is not owned or its gear is unknown.
    Shared<GearInstance> GetGearInstanceFromInstanceID(int instanceID) const;
    /// Gear that this version does not know is left out, and stays in the save with its id taken.
    std::vector<Shared<GearInstance>> GetAllOwnedGear() const;
    bool IsGearInstanceIDTaken(int instanceID) const;
    /// An empty instance for an empty slot. A slot that held another slot's gear is emptied and left out.
    OrderedMap<GearSlot, Shared<GearInstance>> GetCurrentGearFromSave();

    // Offline play

    int GetWavesUntilAirplaneCheck() const;
    void SetWavesUntilAirplaneCheck(int waves);
    /// In the general form of DateTime::ToString, unlike the other dates.
    std::string GetLastAirplaneTimePurchaseTimeString() const;
    void SetLastAirplaneTimePurchaseTimeString(const std::string& time);

    // Shop

    bool GetConfigPurchased(const std::string& key) const;
    void SetConfigPurchased(const std::string& key, bool purchased);
    int GetNbConfigPurchasedWithString(const std::string& text) const;
    bool GetHasBoughtNoAds() const;
    void SetHasBoughtNoAds(bool bought);
    std::string GetPremiumSubscriptionEndDate() const;
    void SetPremiumSubscriptionEndDate(const std::string& date);
    std::string GetPremiumSubscriptionPopupLastShown() const;
    void SetPremiumSubscriptionPopupLastShown(const std::string& date);
    int GetAdsForRewardsCurrentIndex() const;
    void SetAdsForRewardsCurrentIndex(int index);
    std::string GetAdsForRewardsLastResetDate() const;
    void SetAdsForRewardsLastResetDate(const std::string& date);
    int GetDailyOfferAddIndex() const;
    void SetDailyOfferAddIndex(int index);

    // Timed boosters

    std::string GetBoosterExpirationDate(BoosterType type) const;
    void SetBoosterExpirationDate(BoosterType type, const std::string& date);
    std::string GetLastBoosterResetDateBinaryString() const;
    void SetLastBoosterResetDateBinaryString(const std::string& date);
    int GetBoostersActivatedSinceLastReset(BoosterType type) const;
    void SetBoostersActivatedSinceLastReset(BoosterType type, int count);

    // Quests

    /// None before a set was drawn. The quests are the record's own: their progress goes out with its next save.
    std::optional<std::vector<Shared<Quest>>> GetCurrentQuests(QuestDuration duration) const;
    void SetCurrentQuests(const std::vector<Shared<Quest>>& quests, QuestDuration duration);
    int GetCurrentWeeklyXP() const;
    void SetCurrentWeeklyXP(int xp);
    std::vector<int> GetCurrentQuestBarRewardsCollectedIndexes() const;
    void SetCurrentRewardsCollectedIndexes(const std::vector<int>& indexes);
    bool GetGotAdditionalDailyQuestsToday() const;
    void SetGotAdditionalDailyQuestsToday(bool got);
    bool GetDailyBonusCollectedToday() const;
    void SetDailyBonusCollectedToday(bool collected);
    int GetAmountOfDaysPlayed() const;
    void SetAmountOfDaysPlayed(int days);
    std::string GetLastDayPlayedSTR() const;
    void SetLastDayPlayedSTR(const std::string& date);
    int GetLastWeekPlayedIndex() const;
    void SetLastWeekPlayedIndex(int index);

    // Bestiary, by enemy type id

    int GetEnemyKillCount(const std::string& enemyID) const;
    void SetEnemyKillCount(const std::string& enemyID, int count);
    /// One more kill of that type, found once.
    void CountEnemyKill(const std::string& enemyID);
    bool GetDiscoveredInCollection(const std::string& enemyID) const;
    void SetGotDiscoveredInCollection(const std::string& enemyID, bool discovered);
    int GetDiscoveredEnemiesCount() const;
    int GetCorrespondingDiscoveredEnemiesCount(const std::vector<Ref<Enemy>>& enemies) const;
    bool GotEnemyCollectionReward(const std::string& enemyID, int threshold) const;
    void SetGotEnemyCollectionReward(const std::string& enemyID, int threshold, bool collected);

    // League, and the player's name

    std::vector<FakePlayerInfo> GetFakePlayersInfos() const;
    void SaveFakePlayersInfo(const std::vector<FakePlayerInfo>& players);
    std::string GetLastDateTimeScoreRefreshDayBinary() const;
    void SetLastDateTimeScoreRefreshBinary(const std::string& date);
    std::string GetLastTicketReceivedDayBinary() const;
    void SetLastTicketReceivedBinary(const std::string& date);
    int GetLastEventPlayedIndex();
    void SetLastEventPlayedIndex(int index);
    bool GetCurrentEventRewardReceptionStatus() const;
    void SetCurrentEventRewardReceptionStatus(bool received);
    bool GetHasRewardsPending() const;
    void SetHasRewardsPending(bool pending);
    int GetPlayerLeague() const;
    void SetPlayerLeague(int leagueIndex);
    int GetEventBestWaveScore() const;
    void SetEventBestWaveScore(int score);
    bool GetSocialModeTutorialPopupShown() const;
    void SetSocialModeTutorialPopupShown(bool shown);
    std::string GetPlayerName() const;
    void SetPlayerName(const std::string& name);

    // Achievements, by the name of their type

    bool GetAchievementCompletionStatus(const std::string& type) const;
    void SetAchievementCompletionStatus(const std::string& type, bool completed);
    bool GetAchievementRewardCollectionStatus(const std::string& type) const;
    void SetAchievementRewardCollectionStatus(const std::string& type, bool collected);
    int GetCollectedChallengesRewardCount() const;

private:
    static constexpr const char* currentVersionID = "2.1.0";

    int WakeOrder() const override { return -1000; }
    void OnWake() override;
    void Init();
    void SetUpFirstRun();
    void UpgradeFileCopy();
    void UpgradeLiveRecords();
    void GiveFirstHero();
    void ReplaceLostEssentials();
    void KeepWithinContent();
    bool SyncNoAds();
    void RestorePurchase(const PurchaseConfig& offer);

    Shared<SerializableSaveData> data;
};

/// The loading scene's save object. It loads the save when it wakes, ahead of everything that reads it.
Node BuildSaveManager();

}  // namespace zolvane
