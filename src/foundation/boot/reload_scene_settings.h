#pragma once

#include "foundation/economy/booster_types.h"
#include "foundation/prelude.h"

namespace zolvane {

class NewLevelData;

/// What one scene tells the next. These values outlive scene loads, and are not saved.
struct ReloadSceneSettings {
    static inline bool clickedHomeAfterPlayingLevel = false;
    /// The level that the game scene builds.
    static inline Shared<NewLevelData> currentLevelData;
    static inline bool resumePreviousGame = false;
    static inline bool pvpMode = false;
    static inline bool usedFastForwardLastRun = false;
    static inline bool fromEventMode = false;
    static inline bool fromPvpMode = false;
    static inline std::vector<BoosterType> activeBoostersThisRun;

    /// Forgets what was only meant for the start of the scene now running.
    static void Clear() { clickedHomeAfterPlayingLevel = false; }

    /// As when the process starts.
    static void Reset() {
        clickedHomeAfterPlayingLevel = resumePreviousGame = pvpMode = false;
        usedFastForwardLastRun = fromEventMode = fromPvpMode = false;
        currentLevelData = {};
        activeBoostersThisRun.clear();
    }
};

}  // namespace zolvane
