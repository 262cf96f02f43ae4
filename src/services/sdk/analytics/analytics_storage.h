#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// What analytics remembers between launches, in the key-value store.
class AnalyticsStorageHelper {
public:
    /// In UTC; none before the first launch is counted.
    static std::optional<DateTime> GetFirstAppLaunchDate();
    static int GetAppLaunchCount();
    static int GetGameCount();
    static int GetShowInterstitialCount();
    static int GetShowRewardedVideoCount();

    static void CountAppLaunch();
    static void CountGame();
    static void CountInterstitial();
    static void CountRewardedVideo();
};

class AnalyticsUserIdHelper {
public:
    /// Made on first use, and kept.
    static std::string GetUserId();
};

}  // namespace zolvane
