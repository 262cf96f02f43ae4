#pragma once

#include "foundation/content/level_data.h"
#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "foundation/save/run_save.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

struct OpponentPvpSaveScriptable;

/// The level of a PvP match. Its waves are the monsters that attack the player; the bot has a list of its own.
class PvpLevelData : public LevelData {
public:
    /// One stretch of a round.
    struct MonstersSpawnConfig {
        int duration = 0;
        Vec2 spawnEveryXYSeconds;

        JSON_FIELDS(duration, spawnEveryXYSeconds);
    };

    virtual Shared<WaveData> GetEnemiesWaveData(int waveID) const;

    JSON_FIELDS_WITH_BASE(LevelData, enemiesWaveThresholds, monsterSpawnConfigs);

    std::vector<WaveThreshold> enemiesWaveThresholds;
    std::vector<MonstersSpawnConfig> monsterSpawnConfigs;
};

/// The tuning of PvP: the rounds, the shop, the rank ladder, and the stored games that the bots play.
class PvpSettings {
public:
    NESTED_NAMED_ENUM(PvpStrength, Weak, Medium, Strong);

    /// One round of a stored game.
    struct BagRound {
        static constexpr int kSameAsPlayer = -1;

        std::vector<BagSaveItem> saveItems;
        std::string heroID;
        std::string skinID;  // empty: one is drawn
        int bagLevel = 0;
        int bookLevel = kSameAsPlayer;
        int ascendLevel = kSameAsPlayer;

        JSON_FIELDS(heroID, skinID, bagLevel, bookLevel, ascendLevel, saveItems);
    };

    /// Also the profile that the backend keeps.
    struct PlayerDetails {
        std::string heroID;
        std::string skinID;
        int playerLevel = 0;

        JSON_FIELDS(heroID, skinID, playerLevel);
    };

    struct StatCopyConfig {
        StatType type = StatType::Damage;
        float rangePercent = 0;  // a fraction: with 0.2 the bots' bonus lies within 20 % of the rank's

        JSON_FIELDS(type, rangePercent);
    };

    struct OpponentStatBonus {
        StatType type = StatType::Damage;
        float baseValue = 0;

        JSON_FIELDS(type, baseValue);
    };

    /// One rung of the ladder, and the bots that are met on it.
    struct RankData {
        int medalsNeeded = 50;
        int maxEntryPoints = 0;
        int minLevel = 0;
        int maxLevel = 0;
        PvpStrength strength = PvpStrength::Weak;
        /// For leaving this rank.
        std::vector<CurrencyWithAmount> rankUpRewards;
        std::vector<OpponentStatBonus> statBonuses;
        Sprite icon;

        JSON_FIELDS(medalsNeeded, maxEntryPoints, minLevel, maxLevel, strength, rankUpRewards, statBonuses, icon);
    };

    static Shared<PvpSettings> Load();

    JSON_FIELDS(healthMultiply, healthPerRankMultiply, statsCopyConfig, healthCount, delayBeforeHeroAttack,
                waveDuration, waveApocalypseDelay, TimeUpDelay, EnemiesSpawnAcceleratorPerWave, baseCurrencyPerRound,
                currencyIncreasePerRound, itemsCount, upgradeLevelCosts, upgradeCostDecreasePerWave, minUpgradeCost,
                reviveHardCost, discountPerCell, sellCellPrice, sellMergeMultiplierPerLevel, maxRerollPrice,
                softRewardBase, softRewardPerWin, softRVMultiply, ranks, slowEfficiency, slowDuration,
                apocalypseAnimationLength);

    // Factors on both heroes' life, by round and by rank.
    Curve healthMultiply;
    Curve healthPerRankMultiply;
    std::vector<StatCopyConfig> statsCopyConfig;
    /// The first is played when none suits.
    std::vector<Shared<OpponentPvpSaveScriptable>> opponentPvpSaves;
    std::vector<Shared<PvpLevelData>> levelDatas;
    int healthCount = 3;

    // A round; times are in seconds.
    float delayBeforeHeroAttack = 2;
    float waveDuration = 60;
    float waveApocalypseDelay = 30;
    float TimeUpDelay = 5;
    Curve EnemiesSpawnAcceleratorPerWave;
    float slowEfficiency = -0.3f;
    float slowDuration = 1.5f;
    float apocalypseAnimationLength = 3;

    // The shop.
    int baseCurrencyPerRound = 100;
    int currencyIncreasePerRound = 10;
    int itemsCount = 4;
    std::vector<int> upgradeLevelCosts;
    int upgradeCostDecreasePerWave = 0;
    int minUpgradeCost = 10;
    std::vector<float> discountPerCell;
    int sellCellPrice = 0;
    std::vector<float> sellMergeMultiplierPerLevel;
    int maxRerollPrice = 0;

    // The end of a match.
    int reviveHardCost = 25;
    int softRewardBase = 0;
    int softRewardPerWin = 0;
    float softRVMultiply = 3;
    /// Lowest first.
    std::vector<RankData> ranks;
};

/// A stored game: one player's bag and hero, round by round.
struct OpponentPvpSaveScriptable {
    std::vector<PvpSettings::BagRound> bagRounds;
    int playerLevel = 0;
    PvpSettings::PvpStrength strength = PvpSettings::PvpStrength::Weak;

    JSON_FIELDS(playerLevel, strength, bagRounds);
};

}  // namespace zolvane
