/*
 * Declares plain data, one struct to an item: the initializers give the defaults, `kName` gives
 * the delivery name, and JSON_FIELDS lists the members that are read. RemoteConfigsLoader holds
 * one object of each struct and replaces it whole once the SDK has started, so until then readers
 * see the values written here. A new item also needs a member there and a place in its Fetch call,
 * or its defaults hold for good. Several strings carry small formats or whole JSON texts, which
 * their users parse in a second step.
 */
#pragma once

#include "foundation/prelude.h"

namespace zolvane {

// The items of the remote configuration, with the values that hold when it says nothing. Each is delivered under its
// `kName`, so neither that nor a field can be renamed. Unlock levels count from 1, as the player does.

struct GearConfig {
    static constexpr std::string_view kName = "GearConfig";
    int gearUnlockLevel = 6;
    JSON_FIELDS(gearUnlockLevel);
};

/// The skill wheel's prices and prizes.
struct SkillsProgressionControlled {
    static constexpr std::string_view kName = "SkillsProgressionControlled";
    int stepValue = 10;
    int startValue = 20;
    int prizesResetEveryXHours = 6;
    // On a scale of 100, so the default is one chance in ten. Other items, such as
    // UnlockSlotWithRVConfig, hold their chances as fractions of 1, so the two kinds must not be
    // mixed.
    float chanceInPercentToGetPrize = 10;
    int indexInWhichToForceJackpot = 4;
    JSON_FIELDS(stepValue, startValue, prizesResetEveryXHours, chanceInPercentToGetPrize, indexInWhichToForceJackpot);
};

/// Unlocking the video-locked items of a run.
struct HCFocus {
    static constexpr std::string_view kName = "HCFocus";
    int rvPrice = 10;      // in gems
    int freeRVUnlock = 2;  // unlocks per run that a video may pay for
    JSON_FIELDS(rvPrice, freeRVUnlock);
};

struct DifficultyCurveIntraLevel {
    static constexpr std::string_view kName = "DifficultyCurveIntraLevel";
    float hpFactor = 0.2f;
    JSON_FIELDS(hpFactor);
};

/// How enemies grow, and the texts that replace the built-in levels, spawn presets and enemies.
struct DifficultyEnemiesGlobalSettings {
    static constexpr std::string_view kName = "DifficultyEnemiesGlobalSettings";
    float enemiesHPModifierExtra = 1.5f;
    float enemiesDamageModifierExtra = 1.5f;
    float enemyHPStepBetweenLevels = 0.2f;
    float enemyDamageStepBetweenLevels = 0.07f;
    float enemyHPWaveIncrement = 0.2f;
    int maxEnemiesSpawnedPerWave = 300;  // for each block of a wave
    // Pairs of level and multiplier, split at '/' and then at ':', so "12:1.5/13:2" gives level 12
    // a factor of 1.5 and level 13 a factor of 2. RemoteBalanceAdjustmentsManager refuses a
    // multiplier of 0 and a second entry for the same level, and a level with no entry has a
    // factor of 1. The next string has the same format.
    std::string damageMultipliersByLevelString;
    std::string hpMultipliersByLevelString;
    std::string levelsConfigString;
    std::string spawnPresetsConfigString;
    // Separate from HardWaveConfig::SpawnIntervalMultiplier, which has the same default: changing
    // one leaves the other as it is.
    float hardWaveSpawnTimeMultiplier = 0.7f;
    // A JSON array of enemy rows, which GameSettings::LoadEnemiesFromJSON reads in place of the
    // built-in file. It goes back to that file when this is empty or does not parse. The two are
    // not merged: an enemy missing from a valid remote text gets nothing from the file and keeps
    // its template's values.
    std::string enemiesConfigString;
    JSON_FIELDS(enemiesHPModifierExtra, enemiesDamageModifierExtra, enemyHPStepBetweenLevels,
                enemyDamageStepBetweenLevels, enemyHPWaveIncrement, maxEnemiesSpawnedPerWave,
                damageMultipliersByLevelString, hpMultipliersByLevelString, levelsConfigString,
                spawnPresetsConfigString, hardWaveSpawnTimeMultiplier, enemiesConfigString);
};

struct EconomySettings {
    static constexpr std::string_view kName = "EconomySettings";
    int CostToRevive = 5;
    int ShopRerollshardCost = 2;
    int ShopRerollIngameCost = 10;
    int ShopRerollIngameIncreaseStep = 5;
    int freeRerollsEachXWaves = 3;
    int CostAirplane = 10;
    // The ratios run in two directions. Coins and run coins are counted per gem, so 4 gems stand
    // for 4 * 5 = 20 coins. From RatioHardBlueprint on, gems are counted per unit, so 4 hero
    // tokens stand for 4 * 25 = 100 gems. Swapping the two kinds would divide where one has to
    // multiply.
    int RatioHardSoft = 5;       // coins to a gem
    int RatioHardIngame = 10;    // run coins to a gem
    int RatioHardBlueprint = 2;  // this and the next four: gems to a unit
    int RatioHardHeroToken = 25;
    int RatioHardEventTicket = 25;
    int RatioHardGatchaCoin = 5;
    int RatioHardShardHero = 25;
    int rewardReductionPercentForOldLevels = 90;
    int GoldGainedPerWave = 35;
    int SoftCurrencyForLuckyWave = 15;
    // Both 0 and -1 mean none, so test for a value below 1 before using it as an upper bound: a
    // plain min() with the default would turn a cost of 10 into -1.
    int CeilingRerollCost = -1;  // below 1: no ceiling
    JSON_FIELDS(CostToRevive, ShopRerollshardCost, ShopRerollIngameCost, ShopRerollIngameIncreaseStep,
                freeRerollsEachXWaves, CostAirplane, RatioHardSoft, RatioHardIngame, RatioHardBlueprint,
                RatioHardHeroToken, RatioHardEventTicket, RatioHardGatchaCoin, RatioHardShardHero,
                rewardReductionPercentForOldLevels, GoldGainedPerWave, SoftCurrencyForLuckyWave, CeilingRerollCost);
};

/// The power level of waves.
struct WavePLSettings {
    static constexpr std::string_view kName = "WavePLSettings";
    int PLFactorMaxWave = 8;
    float PLFactorMaxWaveStepBetweenLevels = 0.25f;
    int PLStepBetweenLevels = 0;
    JSON_FIELDS(PLFactorMaxWave, PLFactorMaxWaveStepBetweenLevels, PLStepBetweenLevels);
};

struct QuestsConfig {
    static constexpr std::string_view kName = "QuestsConfig";
    int introductionLevel = 4;
    JSON_FIELDS(introductionLevel);
};

/// The shop's daily offers.
struct BlackMarketConfig {
    static constexpr std::string_view kName = "BlackMarketConfig";
    int refreshEveryXHours = 12;
    JSON_FIELDS(refreshEveryXHours);
};

/// The bag cell offered for a video.
struct UnlockSlotWithRVConfig {
    static constexpr std::string_view kName = "UnlockSlotWithRVConfig";
    // A fraction of 1 and not a percentage: the default is certainty, and the 0.2 below is a
    // fifth.
    float appearanceChance = 1;
    float decreaseChanceOnRVTaken = 0.2f;
    JSON_FIELDS(appearanceChance, decreaseChanceOnRVTaken);
};

struct BoostersConfig {
    static constexpr std::string_view kName = "BoostersConfig";
    int introductionLevel = 8;
    JSON_FIELDS(introductionLevel);
};

/// Shows every premium offer at once, for a store's review.
struct StoreValidationConfig {
    static constexpr std::string_view kName = "StoreValidationConfig";
    bool isEnabled = false;
    JSON_FIELDS(isEnabled);
};

struct CharactersReworkConfig {
    static constexpr std::string_view kName = "CharactersReworkConfig";
    int unlockLevel = 3;
    // Levels in one string, parted by a comma and a space, so a reader that splits at the comma
    // alone is left with a blank in front of 21.
    std::string heroSkinsUnlockLevels = "12, 21";
    // Entries are parted by ';' and the parts of an entry by ',': the default holds Chara2 with
    // 999 and Soft, and Chara3 with 100 and Hard. Split at ';' first, since a comma does not end
    // an entry here as it does in the list above.
    std::string specialHeroesUnlockPricesString = "Chara2, 999, Soft;Chara3, 100, Hard";
    JSON_FIELDS(unlockLevel, heroSkinsUnlockLevels, specialHeroesUnlockPricesString);
};

struct IAPAvailableSetupConfig {
    static constexpr std::string_view kName = "IAPAvailableSetupConfig";
    bool PremiumPricy = true;
    bool ExtraGemsIsSmallGems = true;
    bool PremiumIsSubscription = false;
    int PremiumSubDurationInDays = 15;
    int SoftEveryDayInPremiumSub = 1000;
    int DaysBeforePremiumSubEndPopupRenewShow = 2;
    JSON_FIELDS(PremiumPricy, ExtraGemsIsSmallGems, PremiumIsSubscription, PremiumSubDurationInDays,
                SoftEveryDayInPremiumSub, DaysBeforePremiumSubEndPopupRenewShow);
};

/// The league event.
struct SocialModeConfig {
    static constexpr std::string_view kName = "SocialModeConfig";
    int unlockLevel = 10;
    float expoFactorHP = 10;
    float expoFactorDPS = 40;
    bool isNewDifficulty = false;
    JSON_FIELDS(unlockLevel, expoFactorHP, expoFactorDPS, isNewDifficulty);
};

struct NewCollections {
    static constexpr std::string_view kName = "NewCollections";
    int unlockLevel = 12;
    // A threshold of its own, below the other one: with the defaults, a player at levels 5 to 11
    // has passed this one and not yet unlockLevel.
    int unlockLevelBestiary = 5;
    JSON_FIELDS(unlockLevel, unlockLevelBestiary);
};

struct GatchaRemoteConfig {
    static constexpr std::string_view kName = "GatchaRemoteConfig";
    // Levels count from 1, so with 0 no player is below the threshold and nothing is held back by
    // default.
    int unlockLevel = 0;
    int characterPerkUpgradeHeroTokenPriceMultiplier = 1;
    int softByLevel = 1000;  // the price of an ascension, for each level
    JSON_FIELDS(unlockLevel, characterPerkUpgradeHeroTokenPriceMultiplier, softByLevel);
};

struct ProgressTrackConfig {
    static constexpr std::string_view kName = "ProgressTrackConfig";
    int unlockAtChapter = 3;
    int xpGainPerWave = 5;
    int xpIncreasePerWave = 1;
    int showPreviousLevelCount = 5;
    int showNextLevelCount = 5;
    JSON_FIELDS(unlockAtChapter, xpGainPerWave, xpIncreasePerWave, showPreviousLevelCount, showNextLevelCount);
};

// Every switch is off until the remote item turns it on. The first two are worded as negatives, so
// there false means that nothing is forbidden.
struct StoreConfig {
    static constexpr std::string_view kName = "StoreConfig";
    bool cantPurchaseNoAdsAlone = false;
    bool NoAdsNotInChapterAndGearBundle = false;
    bool reviveInRV = false;
    bool fastForwardIAP = false;
    bool newDeals = false;
    bool gemsOfferAvailable = false;
    bool progressiveChapterDeal = false;
    JSON_FIELDS(cantPurchaseNoAdsAlone, NoAdsNotInChapterAndGearBundle, reviveInRV, fastForwardIAP, newDeals,
                gemsOfferAvailable, progressiveChapterDeal);
};

struct StartupOffersConfig {
    static constexpr std::string_view kName = "StartupOffersConfig";
    bool ShowPremiumOffers = false;
    JSON_FIELDS(ShowPremiumOffers);
};

struct WardrobeConfig {
    static constexpr std::string_view kName = "WardrobeConfig";
    std::string specialSkinUnlockPricesString;
    int unlockLevel = 5;
    JSON_FIELDS(specialSkinUnlockPricesString, unlockLevel);
};

struct PvPConfig {
    static constexpr std::string_view kName = "PvPConfig";
    int unlockLevel = 12;
    JSON_FIELDS(unlockLevel);
};

struct HardWaveConfig {
    static constexpr std::string_view kName = "HardWaveConfig";
    // The remote item names its selector and calculator by text, so the values of these constants
    // are as fixed as the field names. They are static and stay out of JSON_FIELDS; only the two
    // strings below, which start as Interval and Mixed, can be delivered.
    static constexpr char SpawnIntervalCalculatorType[] = "SpawnInterval";
    static constexpr char PowerLevelCalculatorType[] = "PowerLevel";
    static constexpr char MixedCalculatorType[] = "Mixed";
    static constexpr char RandomSelectorType[] = "Random";
    static constexpr char IntervalSelectorType[] = "Interval";
    bool IsEnabled = true;
    std::string SelectorType = IntervalSelectorType;
    std::string CalculatorType = MixedCalculatorType;
    int SelectProbabilityPercent = 50;
    int SelectInterval = 3;
    float SpawnIntervalMultiplier = 0.7f;
    int PowerLevelWavesDelta = 1;
    JSON_FIELDS(IsEnabled, SelectorType, CalculatorType, SelectProbabilityPercent, SelectInterval,
                SpawnIntervalMultiplier, PowerLevelWavesDelta);
};

struct WeaponsConfig {
    static constexpr std::string_view kName = "WeaponsConfig";
    // A JSON text inside a JSON string: its quotes arrive escaped, and reading this item does not
    // check it. A mistake in it shows only when its user parses it.
    std::string WeaponsJson;  // replaces the built-in item rows
    JSON_FIELDS(WeaponsJson);
};

/// The upgrade shop of a run.
struct ShopUpgradesConfig {
    static constexpr std::string_view kName = "ShopUpgradesConfig";
    bool payWithRV = false;
    int hardCostForPremiumUsers = 5;
    JSON_FIELDS(payWithRV, hardCostForPremiumUsers);
};

/// Bags that grow by cells found in the loot, rather than by the skill wheel.
struct BagExtensionConfig {
    static constexpr std::string_view kName = "BagExtensionConfig";
    bool usesExtendableBags = false;
    // One chance for each tier, by position, as fractions of 1. A delivered list may be shorter or
    // longer than three, so check an index against size().
    std::vector<float> chancesOfDropPerTier = {0.1f, 0.15f, 0.2f};
    float chancesForDoubleSlot = 0.5f;
    int singleSlotPrice = 3;
    // A price of its own and not twice the single one: 10 against 2 * 3 = 6.
    int doubleSlotPrice = 10;
    int firstSlotDropWave = 3;
    bool forceFirstSlotOnChapter1 = true;
    JSON_FIELDS(usesExtendableBags, chancesOfDropPerTier, chancesForDoubleSlot, singleSlotPrice, doubleSlotPrice,
                firstSlotDropWave, forceFirstSlotOnChapter1);
};

/// The mode in which loot is bought with run coins.
struct PaidIGItems {
    static constexpr std::string_view kName = "PaidIGItems";
    bool usesPaidItems = false;
    bool resetRerollCostEachWave = true;
    int maxRewardPerRound = 70;
    int baseRVCurrencyReward = 10;
    float rvCurrencyCooldown = 120;
    int rvCurrencyMaxPerLevel = 2;
    float rvCurrencyAppearanceChance = 0.3f;
    int rvCurrencyUnlockChapter = 2;
    // A fraction in spite of its name: 0.5 is half, where 50 would be fifty times the whole.
    float sellPercentage = 0.5f;
    int baseRewardPerRound = 10;
    int goldIncreasePerRound = 5;
    std::string rewardsJsonOverride;
    JSON_FIELDS(usesPaidItems, resetRerollCostEachWave, maxRewardPerRound, baseRVCurrencyReward, rvCurrencyCooldown,
                rvCurrencyMaxPerLevel, rvCurrencyAppearanceChance, rvCurrencyUnlockChapter, sellPercentage,
                baseRewardPerRound, goldIncreasePerRound, rewardsJsonOverride);
};

struct NewRVItemsVisuals {
    static constexpr std::string_view kName = "NewRVItemsVisuals";
    bool usesRVTagInsteadOfBubble = false;
    JSON_FIELDS(usesRVTagInsteadOfBubble);
};

struct ComplianceConfig {
    static constexpr std::string_view kName = "ComplianceConfig";
    // On by default, so it takes a delivered false to turn it off.
    bool ShowDropRates = true;
    JSON_FIELDS(ShowDropRates);
};

}  // namespace zolvane
