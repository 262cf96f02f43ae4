#pragma once

#include "foundation/content/level_data.h"
#include "foundation/economy/fake_player_info.h"
#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(SocialModeGameplayModifierType, DodgeIncreaseDamage, LessMaxHealthMoreHealing, EnemiesMoveFaster);

/// One tier of the league.
struct SocialModeLeagueData {
    std::string nameKey;
    Sprite icon;
    int difficultyModifier = 0;  // how many levels past the league's unlock level its waves are
    Color color;
    int rewardsMultiplier = 1;

    std::string fullName() const;
    JSON_FIELDS(nameKey, icon, difficultyModifier, color, rewardsMultiplier);
};

/// The twist of one event.
struct SocialModeModifierData {
    SocialModeGameplayModifierType type = SocialModeGameplayModifierType::DodgeIncreaseDamage;
    float extraDamagePercentPerDodge = 5;
    float maxExtraDamagePercentPerDodge = 100;
    float lessHealthMoreHealingHealthLossPercent = 30;
    float lessHealthMoreHealingHealingBonusPercent = 50;
    float enemiesMoveSpeedMultiplier = 1.5f;

    std::string GetDescription() const;
    JSON_FIELDS(type, extraDamagePercentPerDodge, maxExtraDamagePercentPerDodge, lessHealthMoreHealingHealthLossPercent,
                lessHealthMoreHealingHealingBonusPercent, enemiesMoveSpeedMultiplier);
};

struct FakePlayerInventory {
    std::vector<Ref<Item>> items;

    JSON_FIELDS(items);
};

/// The league event: its calendar, tiers and waves, and what its generated players are made of.
class SocialModeSettings {
public:
    struct FakePlayerTypePointsMultiplier {
        FakePlayerType type = FakePlayerType::Whale;
        int multiplier = 0;

        JSON_FIELDS(type, multiplier);
    };

    /// The battlefield of league runs.
    Ref<Level> decor() const;
    /// The first modifier when that one has no data.
    Shared<SocialModeModifierData> GetModifierData(SocialModeGameplayModifierType type) const;
    std::vector<Ref<Item>> GetRandomInventory() const { return Random::Pick(inventories).items; }
    std::string GetRandomName() const { return Random::Pick(fakeNames); }
    int GetRandomPointsCurveIndex() const { return Random::Range(0, Count(pointCurves)); }
    const Curve& GetPointsCurve(int index) const { return pointCurves.at(Clamp(index, 0, Count(pointCurves) - 1)); }
    int GetPlayerTypeMultiplier(FakePlayerType type) const;
    /// From the one of `oldWaves` with that name; failing that, the story's first preset.
    Shared<SpawnPreset> GetSpawnPreset(const std::string& ID) const;

    JSON_FIELDS(decorPath, leagues, waves, oldWaves, eventDurationInDays, breakDurationInDays, promotionRank,
                peopleInLeaderboard, tokensPerWave, pointMultipliers, allModifiers, inventories, fakeNames,
                pointCurves);

    std::string decorPath;
    std::vector<Shared<SocialModeLeagueData>> leagues;  // lowest first
    std::vector<NewWaveData> waves;
    std::vector<Shared<WaveData>> oldWaves;  // what the blocks of `waves` index
    int eventDurationInDays = 3;
    int breakDurationInDays = 2;
    int promotionRank = 10;
    int peopleInLeaderboard = 30;
    int tokensPerWave = 10;
    std::vector<FakePlayerTypePointsMultiplier> pointMultipliers;
    std::vector<Shared<SocialModeModifierData>> allModifiers;
    std::vector<FakePlayerInventory> inventories;
    std::vector<std::string> fakeNames;
    std::vector<Curve> pointCurves;  // from the share of the event that has passed to a score
};

/// The level of a league run: waves drawn at random, until the hero falls.
class SocialModeLevelData : public NewLevelData {
public:
    SocialModeLevelData(Ref<Level> forceLevelPrefab, SocialModeGameplayModifierType modifier,
                        std::vector<NewWaveData> possibleWaves, int difficultyLevel);

    NewWaveData GetWaveData(int) const override { return Random::Pick(waveDatas); }
    bool WasThisLastWave(int) const override { return false; }
    Ref<Level> GetLevelPrefab() const override { return forceLevelPrefab; }
    Shared<SpawnPreset> GetSpawnPreset(const BlockData& block) const override;
    /// The story level that its enemies are as strong as.
    int GetDifficultyValue() const;

    SocialModeGameplayModifierType modifier;
    int difficultyLevel;
    Ref<Level> forceLevelPrefab;
};

}  // namespace zolvane
