// SaveManager's accessors. Most do nothing but read or write one member, and are listed in tables; the rest follow
// each table.

#include "battle/fighters/enemy.h"
#include "engine/platform/prefs.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/serializable_save_data.h"

namespace zolvane {
namespace {

void OnSavingData() {
    Log::Info("Saving data");
}

// Takes the common base of the records, so one function serves every section. The change must be
// made before the call.
void RequestSave(const Shared<ServerBaseData>& record) {
    record->Save();
    OnSavingData();
}

// Some members are optional because they do not exist until first saved. Getters return a plain
// value, so a missing one reads as an empty or zero value, and the member itself stays missing.
// For an optional, overload resolution prefers this template as the more specialised of the two.
template <class Value>
Value OrEmpty(const std::optional<Value>& member) {
    return member.value_or(Value{});
}
template <class Value>
Value OrEmpty(const Value& member) {
    return member;
}

// The two overloads give the macros one way to reach a map, whether the record holds it as a
// SavedMap or as a plain OrderedMap.
template <class Key, class Value>
OrderedMap<Key, Value>& Entries(SavedMap<Key, Value>& map) {
    return Created(map);
}
template <class Key, class Value>
OrderedMap<Key, Value>& Entries(OrderedMap<Key, Value>& map) {
    return map;
}

// Looks at the values and not at the size, since an entry that was set to false remains in the
// map.
int CountTrue(const OrderedMap<std::string, bool>& flags) {
    return CountIf(flags, [](const auto& entry) { return entry.second; });
}

// Device settings live in Prefs and not in a record, so they are flushed here at once and do not
// pass through RequestSave. The switch is stored as 1 or 0 because the getters compare with 1.
void StoreSwitch(const char* key, bool on) {
    Prefs::SetInt(key, on ? 1 : 0);
    Prefs::Save();
}

void StoreText(const char* key, const std::string& text) {
    Prefs::SetString(key, text);
    Prefs::Save();
}

using Text = std::string;
using Id = const std::string&;

/// How the header passes a value: numbers as they are, anything larger by reference.
template <class Value>
using In = std::conditional_t<std::is_scalar_v<Value>, Value, const Value&>;

}  // namespace

// clang-format off

#define SAVE_REQUEST(Name, Section) \
    void SaveManager::Name() { RequestSave(data->Section()); }

// Returns by value, so a caller that alters the result does not alter the record. Used alone where
// the change is made elsewhere, such as in a method further down that does more than set one
// member.
#define GETTER(Type, Get, Section, member) \
    Type SaveManager::Get() const { return OrEmpty(data->Section()->member); }

// One member of a record. A setter finds its record once, as that look-up costs more than the rest of the change.
#define MEMBER(Type, Get, Set, Section, member)    \
    GETTER(Type, Get, Section, member)             \
    void SaveManager::Set(In<Type> value) {        \
        const auto record = data->Section();       \
        record->member = value;                    \
        RequestSave(record);                       \
    }

// Split off because ENTRY and ADDED_ENTRY differ only in how they read. Setting a key that is
// missing adds it. The parameter has to be called key, as a starting value in the table may use
// it: the item "sword" starts with the skin "sword_BaseSkin".
#define ENTRY_SETTER(Key, Type, Set, Section, map)   \
    void SaveManager::Set(Key key, In<Type> value) { \
        const auto record = data->Section();         \
        Entries(record->map)[key] = value;           \
        RequestSave(record);                         \
    }

// One entry of a map. A missing one reads as 0 or false, and stays missing.
#define ENTRY(Key, Type, Get, Set, Section, map)                                                     \
    Type SaveManager::Get(Key key) const { return Entries(data->Section()->map).value_or(key, {}); } \
    ENTRY_SETTER(Key, Type, Set, Section, map)

// The same, but reading a missing entry adds it with a starting value.
#define ADDED_ENTRY(Key, Type, Get, Set, Section, map, initial)                       \
    Type SaveManager::Get(Key key) const {                                            \
        return Entries(data->Section()->map).try_emplace(key, initial).first->second; \
    }                                                                                 \
    ENTRY_SETTER(Key, Type, Set, Section, map)

// One member of a hero's entry.
#define HERO_MEMBER(Type, Get, Set, member)                                                                      \
    Type SaveManager::Get(Id heroID) const { return data->Characters()->SafeGetCharacterSaveData(heroID).member; } \
    void SaveManager::Set(Id heroID, In<Type> value) {                                                           \
        data->Characters()->SafeGetCharacterSaveData(heroID).member = value;                                     \
        SaveCharacters();                                                                                        \
    }

// Each of these requests a save of one section's record. The longer methods below change several
// members first and then call the matching one, so that a group of changes costs a single request.
SAVE_REQUEST(SaveProgression,   Progression)
SAVE_REQUEST(SaveCharacters,    Characters)
SAVE_REQUEST(SaveSkills,        Skills)
SAVE_REQUEST(SaveItems,         Items)
SAVE_REQUEST(SaveCurrencies,    Currencies)
SAVE_REQUEST(SaveWave,          Wave)
SAVE_REQUEST(SaveGear,          Gear)
SAVE_REQUEST(SaveAirplane,      AirplaneFight)
SAVE_REQUEST(SaveQuests,        Quests)
SAVE_REQUEST(SaveShop,          Shop)
SAVE_REQUEST(SaveBoosters,      Boosters)
SAVE_REQUEST(SaveEnemies,       Enemies)
SAVE_REQUEST(SaveVersion,       Version)
SAVE_REQUEST(SaveSocial,        SocialMode)
SAVE_REQUEST(SaveAchievements,  Achievements)
SAVE_REQUEST(SaveProgressTrack, ProgressTrack)
SAVE_REQUEST(SavePvp,           Pvp)

MEMBER(int,  GetBestWaveProgress, SetBestWaveProgress, Progression, currentWaveProgression)
MEMBER(bool, GetFirstTutoShown,   SetFirstTutoShown,   Progression, firstTutoShown)
MEMBER(bool, IsGatchaUnlocked,    SetGatchaUnlocked,   Progression, gatchaUnlocked)
MEMBER(bool, IsGatchaTutoSeen,    SetGatchaTutoSeen,   Progression, gatchaTutoShown)
MEMBER(bool, IsBestiaryTutoSeen,  SetBestiaryTutoSeen, Progression, bestiaryTutoShown)

MEMBER(bool, IsHeroesUnlocked,       SetHeroesUnlocked,      Characters, heroesUnlocked)
MEMBER(Text, GetCurrentCharID,       SelectCharacter,        Characters, currentlyPlayingCharacterID)
MEMBER(bool, HasCheckGatchaOldUsers, SetCheckGatchaOldUsers, Characters, CheckGatchaOldUsers)
HERO_MEMBER(int,  GetCharacterLevel,        SetCharacterLevel,        level)
HERO_MEMBER(int,  GetCharacterAscendLevel,  SetCharacterAscendLevel,  AscendLevel)
HERO_MEMBER(Text, GetCurrentEquippedSkinID, SetCurrentEquippedSkinID, currentlyEquippedSkinID)

MEMBER(int, GetTotalSkillsCount,  SetTotalSkillsCount,  Skills, totalSkillsCount)
MEMBER(int, GetTotalPithyCounter, SetTotalPithyCounter, Skills, pithyCounter)

GETTER(bool, HasSkillWheelBeenOpened,                                    Items, hasSkillWheelBeenOpened)
MEMBER(int,  GetCurrentSkillWheelLevelUp,   SetCurrentSkillWheelLevelUp, Items, collectedCurrentLevelUpCount)
MEMBER(bool, GetWardrobeTutorialPopupShown, SetWardrobePopupShown,       Items, tutoWardrobeShown)
MEMBER(Text, GetLastWardrobeOfferShown,     SetLastWardrobeOfferShown,   Items, lastPackShownID)
MEMBER(bool, GetHasCollectedCurrentItemUnlockReward, SetHasCollectedCurrentItemUnlockReward,
       Items, collectedCurrentItemUnlockReward)
ADDED_ENTRY(Id, bool, HasPlayedWithItem,      SetHasPlayedWithItem,   Items, itemsPlayedWith,      false)
ADDED_ENTRY(Id, bool, GotCollectionReward,    SetGotCollectionReward, Items, itemsRewardCollected, false)
ADDED_ENTRY(Id, bool, GetHasUnlockedItemSkin, SetHasUnlockedItemSkin, Items, itemsSkinsUnlocked,   false)
ADDED_ENTRY(Id, Text, GetEquippedItemSkinID,  SetEquippedItemSkinID,  Items, itemsSkinsEquipped,   key + "_BaseSkin")
ADDED_ENTRY(Id, bool, GetHasUnlockedBagSkin,  SetHasUnlockedBagSkin,  Items, bagSkinsUnlocked,     false)

GETTER(bool, HasReceivedFirstHeroToken,                  Currencies, hasReceivedFirstHeroToken)
ADDED_ENTRY(Id, int, GetCurrencyValue, SetCurrencyValue, Currencies, values, 0)

GETTER(int,  GetPvpAttempt,                              Pvp, attempts)
GETTER(int,  GetPvpRankIndex,                            Pvp, currentRankIndex)
MEMBER(int,  GetPvpPoints,             SetPvpPoints,     Pvp, VP)
MEMBER(bool, GetPvPTutorialPopupShown, SetPvPPopupShown, Pvp, tutoShown)

GETTER(int,  GetProgresstrackLevel,                                       ProgressTrack, playerLevel)
MEMBER(bool, IsPopupProgressTrackTutoSeen, SetPopupProgressTrackTutoSeen, ProgressTrack, tutoShown)
MEMBER(bool, IsOldPlayersPopupProgressTrack2Seen, SetOldPlayersPopupProgressTrack2Seen,
       ProgressTrack, oldPlayersPopup2Shown)

GETTER(bool,                     GetLeftDuringAGame,                  Wave, leftDuringAGame)
GETTER(bool,                     GetLeftInPvpMode,                    Wave, isPvpMode)
GETTER(bool,                     GetLeftInSocialMode,                 Wave, isSocialMode)
GETTER(bool,                     GetHadAcceleratedMode,               Wave, inAcceleratedMode)
GETTER(std::vector<int>,         GetRVUnlockedSlotsIndex,             Wave, RVUnlockedSlots)
MEMBER(int,                      GetCurrentWave,    SaveCurrentWave,  Wave, currentWaveIndex)
MEMBER(std::vector<BoosterType>, GetActiveBoosters, SaveBoosters,     Wave, activeBoosters)
MEMBER(std::vector<BagSaveItem>, GetSavedBagInfo,   SaveBagState,     Wave, bagSaveItems)
MEMBER(std::vector<BagSaveItem>, GetSavedStashInfo, SaveStashState,   Wave, stashSaveItems)
MEMBER(UpgradesSave,             GetUpgradesSave,   SaveUpgradeState, Wave, upgradesSave)

MEMBER(bool, IsGearUnlocked,               SetGearUnlocked,              Gear, gearUnlocked)
MEMBER(bool, IsPopupGearSeen,              SetPopupGearSeen,             Gear, popupGearSeen)
MEMBER(bool, GetOpenedASilverChestAlready, SetOpenedASilverChestAlready, Gear, openedASilverChestAlready)
ADDED_ENTRY(GearSlot, int, GetGearSlotEquippedID, SetGearSlotEquippedID, Gear, equippedIDs, GearSaveData::kNoInstance)
ADDED_ENTRY(GearSlot, int, GetGearSlotLevel,      SetGearSlotLevel,      Gear, slotLevels,  1)

MEMBER(int,  GetWavesUntilAirplaneCheck, SetWavesUntilAirplaneCheck, AirplaneFight, wavesUntilAirplaneCheck)
MEMBER(Text, GetLastAirplaneTimePurchaseTimeString, SetLastAirplaneTimePurchaseTimeString,
       AirplaneFight, lastAirplaneTimePurchaseTimeString)

MEMBER(bool, GetHasBoughtNoAds,             SetHasBoughtNoAds,             Shop, purchasedNoAds)
MEMBER(Text, GetPremiumSubscriptionEndDate, SetPremiumSubscriptionEndDate, Shop, premiumSubUntilBinary)
MEMBER(int,  GetAdsForRewardsCurrentIndex,  SetAdsForRewardsCurrentIndex,  Shop, adsForRewardsCurrentIndex)
MEMBER(Text, GetAdsForRewardsLastResetDate, SetAdsForRewardsLastResetDate, Shop, lastAdsForRewardResetTimeBinary)
MEMBER(int,  GetDailyOfferAddIndex,         SetDailyOfferAddIndex,         Shop, dailyOfferAddIndex)
MEMBER(Text, GetPremiumSubscriptionPopupLastShown, SetPremiumSubscriptionPopupLastShown,
       Shop, premiumSubPopupLastShownBinary)

MEMBER(Text, GetLastBoosterResetDateBinaryString, SetLastBoosterResetDateBinaryString, Boosters, lastBoosterResetDate)
ADDED_ENTRY(BoosterType, Text, GetBoosterExpirationDate, SetBoosterExpirationDate,
            Boosters, lastBoosterActivationDates, "")
ADDED_ENTRY(BoosterType, int, GetBoostersActivatedSinceLastReset, SetBoostersActivatedSinceLastReset,
            Boosters, boostersTakenThisHalfDay, 0)

MEMBER(int,  GetCurrentWeeklyXP,          SetCurrentWeeklyXP,          Quests, currentWeeklyXP)
MEMBER(bool, GetDailyBonusCollectedToday, SetDailyBonusCollectedToday, Quests, dailyBonusCollectedToday)
MEMBER(int,  GetAmountOfDaysPlayed,       SetAmountOfDaysPlayed,       Quests, totalDaysPlayed)
MEMBER(Text, GetLastDayPlayedSTR,         SetLastDayPlayedSTR,         Quests, lastDayPlayedString)
MEMBER(int,  GetLastWeekPlayedIndex,      SetLastWeekPlayedIndex,      Quests, lastWeekPlayedIndex)
MEMBER(bool, GetGotAdditionalDailyQuestsToday, SetGotAdditionalDailyQuestsToday,
       Quests, additionalDailyQuestsAddedToday)
MEMBER(std::vector<int>, GetCurrentQuestBarRewardsCollectedIndexes, SetCurrentRewardsCollectedIndexes,
       Quests, currentRewardsCollectedIndex)

ENTRY(Id, int,  GetEnemyKillCount,         SetEnemyKillCount,            Enemies, enemiesKilled)
ENTRY(Id, bool, GetDiscoveredInCollection, SetGotDiscoveredInCollection, Enemies, EnemiesDiscovered)

MEMBER(Text, GetPlayerName,                   SetPlayerName,                   SocialMode, playerName)
MEMBER(bool, GetHasRewardsPending,            SetHasRewardsPending,            SocialMode, hasRewardsPending)
MEMBER(int,  GetPlayerLeague,                 SetPlayerLeague,                 SocialMode, leagueIndex)
MEMBER(int,  GetEventBestWaveScore,           SetEventBestWaveScore,           SocialMode, bestWaveScore)
MEMBER(bool, GetSocialModeTutorialPopupShown, SetSocialModeTutorialPopupShown, SocialMode, tutorialPopupShown)
MEMBER(std::vector<FakePlayerInfo>, GetFakePlayersInfos, SaveFakePlayersInfo,  SocialMode, fakePlayerInfos)
MEMBER(Text, GetLastDateTimeScoreRefreshDayBinary, SetLastDateTimeScoreRefreshBinary,
       SocialMode, lastDayScoresRefreshedBinary)
MEMBER(Text, GetLastTicketReceivedDayBinary, SetLastTicketReceivedBinary,
       SocialMode, lastDayScoresTicketReceivedBinary)
MEMBER(bool, GetCurrentEventRewardReceptionStatus, SetCurrentEventRewardReceptionStatus,
       SocialMode, gotCurrentEventReward)

ENTRY(Id, bool, GetAchievementCompletionStatus, SetAchievementCompletionStatus, Achievements, AchievementsSaved)
ENTRY(Id, bool, GetAchievementRewardCollectionStatus, SetAchievementRewardCollectionStatus,
      Achievements, AchivementRewardCollected)

void SaveManager::CountEnemyKill(const std::string& enemyID) {
    // The record is looked up once for both the change and the request. The first kill of an enemy
    // adds its entry and leaves it at 1.
    const auto record = data->Enemies();
    ++Entries(record->enemiesKilled)[enemyID];
    RequestSave(record);
}

void SaveManager::SaveAll() {
    const std::vector<Shared<ServerBaseData>> records = {
        data->Progression(), data->Characters(), data->Skills(),        data->Items(),      data->Currencies(),
        data->Wave(),        data->Gear(),       data->AirplaneFight(), data->Quests(),     data->Shop(),
        data->Boosters(),    data->Enemies(),    data->Version(),       data->SocialMode(), data->Achievements()};
    // Calls Save on each record directly instead of through RequestSave, so the log gets one line
    // for the whole list and not one for each record.
    for (const Shared<ServerBaseData>& record : records) record->Save();
    OnSavingData();
}

// Device settings

bool SaveManager::CheckIfHasMusic() const   { return Prefs::GetInt("HasMusic") == 1; }
// Only a stored 1 reads as on. For a new store, the first values come from
// OldSaveManager::SetUpNewStore, which turns music and sound on and haptics off, so the key names
// here and there must stay the same.
bool SaveManager::CheckIfHasSFX() const     { return Prefs::GetInt("HasSFX") == 1; }
bool SaveManager::CheckIfHasHaptics() const { return Prefs::GetInt("HasHaptic") == 1; }
Text SaveManager::GetLanguage() const       { return Prefs::GetString("PlayerLanguage"); }
Text SaveManager::GetLastSurvey() const     { return Prefs::GetString(PlayerPrefsSurveyKey); }
void SaveManager::SetMusic(bool on)         { StoreSwitch("HasMusic", on); }
void SaveManager::SetSFX(bool on)           { StoreSwitch("HasSFX", on); }
void SaveManager::SetHaptics(bool on)       { StoreSwitch("HasHaptic", on); }
// The language and the survey are plain texts, and StoreText flushes them just as the switches are
// flushed.
void SaveManager::SetLanguage(Id code)      { StoreText("PlayerLanguage", code); }
void SaveManager::SetLastSurvey(Id survey)  { StoreText(PlayerPrefsSurveyKey, survey); }

// clang-format on

// Levels and tutorials

void SaveManager::LoadLevelInfoSafely(int& currentLevel, int& currentLevelGlobal, int& gameLoop,
                                      int& maxLevelGlobal) const {
    const Shared<ProgressionSaveData> progression = data->Progression();
    // A negative level in a damaged record would keep every scene from starting.
    currentLevelGlobal = std::max(0, progression->currentLevelGlobal);
    // The bounds apply to the values handed out; the record keeps what it has until SetLevelValues
    // overwrites it.
    gameLoop = std::max(0, progression->gameLoop);
    maxLevelGlobal = std::max(0, progression->maxLevelGlobal);
    // The index in the list is derived and not stored, so it stays valid when the number of levels
    // changes. With 10 levels, global level 23 gives index 3. An empty list divides by 1 and gives
    // 0, where a plain remainder would divide by zero.
    currentLevel = currentLevelGlobal % std::max(1, Count(GS->levels));
}

// The first argument is ignored, because LoadLevelInfoSafely derives that index from the global
// level.
void SaveManager::SetLevelValues(int /*currentLevel*/, int currentLevelGlobal, int gameLoop, int maxLevelGlobal) {
    Log::Info("Settings values {}", maxLevelGlobal);
    const Shared<ProgressionSaveData> progression = data->Progression();
    // Wave progress belongs to the level being left, so GetBestWaveProgress starts again from 0
    // after this call. All four members go out with the one request at the end.
    progression->currentWaveProgression = 0;
    progression->currentLevelGlobal = currentLevelGlobal;
    progression->gameLoop = gameLoop;
    progression->maxLevelGlobal = maxLevelGlobal;
    SaveProgression();
}

int SaveManager::GetLevelAttempt(int level) const {
    return data->Progression()->GetLevelAttempts(level);
}

// Reads the count and stores it one higher: a level with 2 attempts has 3 afterwards.
void SaveManager::AddLevelAttempt(int level) {
    data->Progression()->SetLevelAttempts(level, GetLevelAttempt(level) + 1);
    SaveProgression();
}

bool SaveManager::IsTutoTooltipSeen(Id id) const {
    const SavedList<std::string>& seen = data->Progression()->tutoTooltipsSeen;
    // The list may not exist yet, and then no tooltip has been seen. The test must come before the
    // dereference.
    return seen && Contains(*seen, id);
}

void SaveManager::SetTutoTooltipSeen(Id id) {
    // Looking first keeps each ID in the list once. Created supplies the list to append to when
    // the record has none yet. The save is requested even if nothing was added.
    if (!IsTutoTooltipSeen(id)) Created(data->Progression()->tutoTooltipsSeen).push_back(id);
    SaveProgression();
}

void SaveManager::ResetTutoTooltipsSeen() {
    // Leaves an empty list in place of the old one, whether or not there was a list before.
    data->Progression()->tutoTooltipsSeen.emplace();
    SaveProgression();
}

// Heroes

bool SaveManager::IsCharacterUnlocked(Id heroID) const {
    return data->Characters()->SafeGetCharacterSaveData(heroID).isUnlock;
}

void SaveManager::UnlockCharacter(Id heroID) {
    // The entry is changed in place within the record, so SaveCharacters has to come after it.
    data->Characters()->SafeGetCharacterSaveData(heroID).isUnlock = true;
    SaveCharacters();
}

bool SaveManager::IsSpecialSkinUnlocked(Id heroID, Id skinID) const {
    // A hero's skins are listed in that hero's own entry, so the same skin ID can be unlocked for
    // one hero and not for another.
    return Contains(data->Characters()->SafeGetCharacterSaveData(heroID).specialSkinsUnlockedID, skinID);
}

void SaveManager::UnlockSpecialSkin(Id heroID, Id skinID) {
    // Appended without a search: unlocking a skin twice lists it twice, which does not change the
    // answer of IsSpecialSkinUnlocked.
    data->Characters()->SafeGetCharacterSaveData(heroID).specialSkinsUnlockedID.push_back(skinID);
    SaveCharacters();
}

bool SaveManager::GetSawCharacterSkinAfterUnlock(Id heroID, Id skinID) const {
    return Contains(data->Characters()->SafeGetCharacterSaveData(heroID).skinsSeenAfterUnlockID, skinID);
}

void SaveManager::SetSawCharacterSkinAfterUnlockToSeen(Id heroID, Id skinID) {
    // Seen skins have a list separate from unlocked ones, so marking a skin as seen does not
    // unlock it, and unlocking does not mark it as seen.
    data->Characters()->SafeGetCharacterSaveData(heroID).skinsSeenAfterUnlockID.push_back(skinID);
    SaveCharacters();
}

// Items and the wallet

void SaveManager::SetSkillWheelOpened() {
    // Goes one way only: there is no argument to close the wheel again, which is why the table
    // lists just a getter for this member.
    data->Items()->hasSkillWheelBeenOpened = true;
    SaveItems();
}

std::string SaveManager::GetEquippedBagSkinID() const {
    // A missing choice reads as "0" and stays missing. The equipped skin of an item differs here,
    // as reading that one adds its starting value to the record.
    return data->Items()->bagSkinEquipped.value_or("0");
}

void SaveManager::SetEquippedBagSkinID(Id skinID) {
    data->Items()->bagSkinEquipped = skinID;
    SaveItems();
}

// The argument does not choose the value, which always becomes true. It decides only whether a
// save is requested now; with false, the change waits in the record for a later request on the
// currencies.
void SaveManager::SetReceivedFirstHeroToken(bool save) {
    data->Currencies()->hasReceivedFirstHeroToken = true;
    if (save) SaveCurrencies();
}

// PvP and the progress track

void SaveManager::AddPvpAttempt() {
    ++data->Pvp()->attempts;
    SavePvp();
}

void SaveManager::SetPvpRankIndex(int index) {
    data->Pvp()->currentRankIndex = index;
    // Points count within a rank, so a new rank starts at 0. SetPvpPoints also requests the save
    // of the same record, which is why the index must be set before this call and needs no request
    // of its own.
    SetPvpPoints(0);
}

// Fills all five arguments from one record. The value passed out as the last completed level is
// the member lastCompletedChapter, and SaveProgressTrackData writes it back under that name.
void SaveManager::LoadProgressTrackData(int& playerLevel, int& validatedExperience, int& availableExperience,
                                        int& lastCompletedLevel, int& levelLastRewardCollected) const {
    const Shared<PlayerLevelSaveData> track = data->ProgressTrack();
    playerLevel = track->playerLevel;
    validatedExperience = track->validatedExperience;
    availableExperience = track->availableExperience;
    lastCompletedLevel = track->lastCompletedChapter;
    levelLastRewardCollected = track->levelLastRewardCollected;
}

void SaveManager::SaveProgressTrackData(int playerLevel, int validatedExperience, int availableExperience,
                                        int lastCompletedChapter, int levelLastRewardCollected) {
    // The five values are replaced together and saved with one request, so the stored track does
    // not mix old and new numbers. The popup flags in the same record are left alone.
    const Shared<PlayerLevelSaveData> track = data->ProgressTrack();
    track->playerLevel = playerLevel;
    track->validatedExperience = validatedExperience;
    track->availableExperience = availableExperience;
    track->lastCompletedChapter = lastCompletedChapter;
    track->levelLastRewardCollected = levelLastRewardCollected;
    SaveProgressTrack();
}

// The run in progress

void SaveManager::SaveGameState(int wave, const HeroSave& heroSave, const std::vector<BagSaveItem>& savedItems,
                                const UpgradesSave& upgradeSave, const OrderedMap<std::string, int>& currencyValues,
                                const std::vector<int>& RVUnlockedSlots, bool acceleratedMode, bool socialMode) {
    // Everything about the run goes into one record before SaveWave is called, so a single request
    // covers the wave, bag, upgrades and slots together.
    const Shared<CurrentGameSaveData> run = data->Wave();
    run->currentWaveIndex = wave;
    run->heroLife = heroSave.life;
    run->bagSaveItems = savedItems;
    run->upgradesSave = upgradeSave;
    run->RVUnlockedSlots = RVUnlockedSlots;
    run->inAcceleratedMode = acceleratedMode;
    run->isSocialMode = socialMode;
    // Amounts replace the stored ones and are not added to them: a value of 40 leaves 40, whatever
    // was there. A currency that the run does not name keeps its amount. The wallet is a separate
    // section, hence the second request below.
    for (const auto& [key, amount] : currencyValues) Created(data->Currencies()->values)[key] = amount;
    SaveWave();
    SaveCurrencies();
}

// Reads the three numbers that SavePvpWave stores. Whether the run was in PvP at all is a separate
// question, answered by GetLeftInPvpMode.
void SaveManager::LoadPvpWave(int& healthLeft, int& upgradeLevel, int& lastUpgradeWave) const {
    const Shared<CurrentGameSaveData> run = data->Wave();
    healthLeft = run->pvpHealthLeft;
    upgradeLevel = run->pvpUpgradeLevel;
    lastUpgradeWave = run->pvpLastUpgradeWave;
}

// Requests no save: the values wait in the Wave record for the next request on that section.
void SaveManager::SavePvpWave(bool inPvp, int healthLeft, int upgradeLevel, int lastUpgradeWave) {
    const Shared<CurrentGameSaveData> run = data->Wave();
    run->isPvpMode = inPvp;
    run->pvpHealthLeft = healthLeft;
    run->pvpUpgradeLevel = upgradeLevel;
    run->pvpLastUpgradeWave = lastUpgradeWave;
}

void SaveManager::SetLeftDuringAGame(bool left, bool dontSaveJSON) {
    data->Wave()->leftDuringAGame = left;
    // A caller that is about to save the run anyway can pass true and leave the flag in the record
    // until then.
    if (!dontSaveJSON) SaveWave();
}

HeroSave SaveManager::GetCurrentHeroSave() const {
    // The two numbers are returned in the order in which HeroSave declares them, as the braces
    // fill its members by position.
    return {data->Wave()->heroLife, data->Wave()->knightPassiveStacks};
}

// Updates the hero alone, so his life can be saved during a run without handing over the bag and
// the upgrades again.
void SaveManager::SaveCurrentHeroState(const HeroSave& heroSave) {
    data->Wave()->heroLife = heroSave.life;
    data->Wave()->knightPassiveStacks = heroSave.knightPassiveStacks;
    SaveWave();
}

// Shop

bool SaveManager::GetConfigPurchased(Id key) const {
    // Matches the whole key, unlike GetNbConfigPurchasedWithString, which accepts a part of it.
    return Contains(data->Shop()->SafeGetPurchasedConfigStrings(), key);
}

void SaveManager::SetConfigPurchased(Id key, bool purchased) {
    Log::Info("Setting config {} to {}", key, ToText(purchased));
    // A purchase is recorded by the presence of its key in the list, so taking one back removes
    // the key and stores no false.
    if (purchased) {
        data->Shop()->SafeAddToPurchasedConfigs(key);
    } else {
        data->Shop()->SafeRemoveFromPurchasedConfigs(key);
    }
    SaveShop();
}

int SaveManager::GetNbConfigPurchasedWithString(Id text) const {
    // Counts the purchased keys that contain the text: with "pack", the keys "pack_1" and
    // "big_pack" give 2. Each key examined is logged, so a long list makes a long log.
    return CountIf(data->Shop()->SafeGetPurchasedConfigStrings(), [&](Id key) {
        Log::Info("Analyse {} contient {}", key, text);
        const bool matches = ContainsText(key, text);
        if (matches) Log::Info("Vrai");
        return matches;
    });
}

// Quests

std::optional<std::vector<Shared<Quest>>> SaveManager::GetCurrentQuests(QuestDuration duration) const {
    // Must be a reference, so that the nulls are erased from the record's own list and not from a
    // copy. No save is requested for that.
    SavedList<Shared<Quest>>& quests = data->Quests()->QuestsOf(duration);
    // The format allows null in the list, which no reader of quests could use.
    if (quests) std::erase(*quests, nullptr);
    // Gives a copy of the list, or none if there has never been one. The quests in it are shared
    // with the record, so progress made on one shows there too and needs only SaveQuests to be
    // stored.
    return quests;
}

void SaveManager::SetCurrentQuests(const std::vector<Shared<Quest>>& quests, QuestDuration duration) {
    // Replaces the whole list for that duration. An empty vector leaves a list that exists but
    // holds nothing, which GetCurrentQuests tells apart from none.
    data->Quests()->QuestsOf(duration) = quests;
    SaveQuests();
}

// Bestiary

int SaveManager::GetDiscoveredEnemiesCount() const {
    // An enemy that was set back to undiscovered keeps an entry of false, which is not counted.
    return CountTrue(data->Enemies()->EnemiesDiscovered);
}

int SaveManager::GetCorrespondingDiscoveredEnemiesCount(const std::vector<Ref<Enemy>>& enemies) const {
    // Goes through the discovered entries and not through the enemies passed in, so several
    // enemies of one type count once: for "bat", "bat" and "slime", with both types discovered,
    // the result is 2. Discovered types that are not in the list are left out.
    return CountIf(data->Enemies()->EnemiesDiscovered, [&](const auto& entry) {
        return entry.second && Any(enemies, [&](const Ref<Enemy>& enemy) { return enemy->typeID == entry.first; });
    });
}

bool SaveManager::GotEnemyCollectionReward(Id enemyID, int threshold) const {
    // A reward belongs to an enemy and a threshold together, so collecting it at one kill count
    // says nothing about the next.
    return data->Enemies()->HasCollectedEnemyReward(enemyID, threshold);
}

void SaveManager::SetGotEnemyCollectionReward(Id enemyID, int threshold, bool collected) {
    data->Enemies()->SetHasCollectedEnemyReward(enemyID, threshold, collected);
    SaveEnemies();
}

// League and achievements

int SaveManager::GetLastEventPlayedIndex() {
    const Shared<SocialModeSaveData> league = data->SocialMode();
    // An event still marked as current becomes the last one played. The exchange happens while the
    // argument is evaluated, so currentEvent is already 0 when the setter requests the save, and
    // both changes go out together. With 7 current, this call stores and returns 7; the next one
    // finds 0, saves nothing and returns 7 again.
    if (league->currentEvent > 0) SetLastEventPlayedIndex(std::exchange(league->currentEvent, 0));
    return league->lastEventPlayed;
}

void SaveManager::SetLastEventPlayedIndex(int index) {
    // GetLastEventPlayedIndex relies on this saving the whole league record, as it clears
    // currentEvent just before and makes no request itself.
    data->SocialMode()->lastEventPlayed = index;
    SaveSocial();
}

int SaveManager::GetCollectedChallengesRewardCount() const {
    // Counts collected rewards and not completed achievements, which are kept in a map of their
    // own.
    return CountTrue(data->Achievements()->AchivementRewardCollected);
}

}  // namespace zolvane
