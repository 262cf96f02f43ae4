#pragma once

#include "foundation/content/game_assets.h"
#include "foundation/prelude.h"
#include "meta/achievements/achievement.h"

namespace zolvane {

/// Watches a run, unless it is PvP, and completes the achievements whose condition is met. Some count only if the hero
/// then survives the wave. Their rewards are collected in the menu.
///
/// What each achievement asks for is in achievement_watchers.cpp.
class AchievementsManager : public Component {
public:
    /// Once the hero and the bag exist.
    void Init();

    void ValidateAchievementAndShowCongrats(const Achievement& achievement);
    void CheckForPendingAchievements(bool isSuccess);
    void DeletePendingAchievements() { pendingWaveAchievements.clear(); }

    Shared<AchievementsSO> _achievementsData = GameAssets::Achievements();

private:
    static bool IsCompleted(const Achievement& achievement);
    void Watch(const Achievement& achievement);
    void WatchHealing(Action earn);
    void AddPending(const Achievement& achievement);

    std::vector<Achievement> pendingWaveAchievements;
    std::optional<int> HPamountHealedThisWave;
};

}  // namespace zolvane
