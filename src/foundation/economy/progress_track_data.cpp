/*
 * Gives the experience that a progress track level takes, at one rate below a threshold and
 * another from it on, and passes on the track's settings from the remote configuration.
 */
#include "foundation/economy/progress_track_data.h"

#include "foundation/config/remote_configs_loader.h"

namespace zolvane {

int ProgressTrackData::GetExperienceForLevel(int levelToReach) const {
    if (levelToReach < 0) return 0;
    // The threshold level itself already takes the advanced amount: with a threshold of 10, level
    // 9 uses the base and level 10 the advanced one.
    return levelToReach < experiencePerLevelThreshold ? experiencePerLevelBase : experiencePerLevelAdvanced;
}

int ProgressTrackData::GetUnlockChapter() const {
    return RemoteConfigsLoader::ProgressTrackConfig.unlockAtChapter;
}

int ProgressTrackData::GetExperienceGainPerWave() const {
    return RemoteConfigsLoader::ProgressTrackConfig.xpGainPerWave;
}

int ProgressTrackData::GetExperienceIncreasePerWave() const {
    return RemoteConfigsLoader::ProgressTrackConfig.xpIncreasePerWave;
}

int ProgressTrackData::GetShowPreviousLevelCount() const {
    return RemoteConfigsLoader::ProgressTrackConfig.showPreviousLevelCount;
}

int ProgressTrackData::GetShowNextLevelCount() const {
    return RemoteConfigsLoader::ProgressTrackConfig.showNextLevelCount;
}

}  // namespace zolvane
