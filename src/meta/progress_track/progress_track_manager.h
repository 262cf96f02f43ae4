#pragma once

#include "foundation/content/game_assets.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/economy/progress_track_data.h"
#include "foundation/prelude.h"

namespace zolvane {

class ProgressTrackLine;
namespace announce {
struct ExperienceGain;
}

/// The experience ladder. Waves of the newest chapter give experience, which stays "available" until the track's screen
/// applies it, level by level; the rewards of the levels reached are then collected in order.
class ProgressTrackManager : public Component {
public:
    /// Loads the saved values, and repairs any that is out of range.
    void Init();
    bool isEnabled() const;
    int levelMaximum() const { return Count(data->levelUnlocks); }

    void OnWaveOver();

    // From 0 to 1.
    float GetValidatedAdvancementTowardNextLevel() const;
    float GetTotalAdvancementTowardNextLevel() const;
    /// A level that the experience reaches exactly is not counted.
    int GetReachableLevel() const;
    void ConsumeExperienceToNextLevel(bool& reachedNextLevel, int& experienceConsumed);
    /// Also takes those of the levels below. A lone currency flies from `line`; anything else is shown on a screen.
    void TakeReward(int level, Ref<ProgressTrackLine> line);

    /// What a player would have earned in the chapters that they finished before the track existed.
    int GetOldPlayersCompensationXP() const;
    void GainOldPlayersCompensationXP(int amount, Ref<Object> from);

    /// After experience was applied to a level.
    static inline Event<> onApplyExperience;

    Shared<ProgressTrackData> data = GameAssets::ProgressTrack();
    int playerLevel = 1;
    int validatedExperience = 0;
    int availableExperience = 0;
    /// The newest chapter that gave experience, counted from 1.
    int lastCompletedChapter = 0;
    int levelLastRewardCollected = 0;
    Sprite experienceSprite{"currency/xp"};
    int maxParticlesCount = 200;

private:
    int ExperienceForWave(int waveIndex) const;
    float AdvancementWith(int experience) const;
    announce::ExperienceGain GainExperience(int amount, PlacementTransaction placement);
    void Save() const;
};

}  // namespace zolvane
