#pragma once

#include "foundation/prelude.h"

#include "foundation/economy/progress_track_data.h"

namespace zolvane {

/// One level of the progress track's list: its number on the track, the stretch of track down to the next level, and
/// its reward on a branch to one side.
class ProgressTrackLine : public Component {
public:
    using Reward = ProgressTrackData::ProgressTrackRewardType;
    enum class RewardState { Locked, Available, Collected };

    Ref<Image> levelTextContainer;
    Ref<Text> levelText;
    Sprite backgroundLevelLocked;
    Sprite backgroundLevelUnlocked;
    // Each of these two fills is shown and hidden with its parent, which is its groove.
    Ref<Image> verticalFillBar;
    Ref<Image> horizontalFillBar;
    /// Stands for the levels above the first line.
    Ref<Object> verticalFillBarPreviousLevel;
    Ref<Object> rewardContainer;
    /// A currency, or the chest that keeps an item secret until it is taken.
    Ref<Image> rewardIcon;
    Ref<Image> rewardItemIcon;
    Ref<Text> rewardQuantityText;
    Ref<Object> rewardAvailableIcon;
    Ref<Object> rewardCollectedIcon;
    Sprite iconChest;

    /// Shows that level as the player's progress has it.
    void Init(int lineLevel, bool isFirstLine);
    void RefreshRewardState();
    /// Fills the stretch to the next level, once the experience has flown in.
    Sequence PlayExperienceProgression(float advancement, int xpConsumed);
    Sequence PlayLevelUnlock();
    void OnTakeReward();

    int level = 0;
    RewardState rewardState = RewardState::Locked;

private:
    void ShowReward();

    Reward linkedReward;
};

}  // namespace zolvane
