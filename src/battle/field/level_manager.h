#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Level;

/// Builds the battlefield of the level being played, and moves it as a whole for shakes and duels.
class LevelManager : public Component {
public:
    Ref<Level> level;
    std::vector<Ref<Object>> duelStripes;

    void Init();
    void UnloadBackground();
    void DoScreenShake(float strength);
    void ShowDuelStripes(float tweenDuration);
    void HideDuelStripes(float tweenDuration);
    /// Whether there is a table of wave rewards for levels of exactly that many waves.
    bool HasOverridesForRewardsForThisNumberOfWaves(int waveCount) const;

private:
    void KillDuelTweens();

    std::vector<Vec3> duelStripesOriginalPos;
    Vec3 originalPos;
    Ref<Level> levelPrefab;
};

/// The manager, under a parent that also holds its duel stripes.
Ref<LevelManager> BuildLevelManager();

}  // namespace zolvane
