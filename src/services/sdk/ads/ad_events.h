#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(AdUnitFormat, RewardedVideo, Interstitial);

/// One ad, as far as it has come.
struct AdEventInfo {
    std::string ImpressionId;
    std::string AdNetworkName;
    std::string Creative;
    std::optional<double> Cpm;
    /// Milliseconds on screen.
    int AdDuration = 0;
    /// Known once a rewarded video has closed.
    std::optional<bool> AdReward;
};

struct AdImpression {
    std::optional<AdUnitFormat> format;
    std::optional<double> Revenue;
};

/// What an ad-quality service found wrong with an ad.
struct AdIncident {
    std::string reportReasons;
    std::string userDefinedApplication;
    std::string creativeId;
    std::string adFormat;
};

/// The life of the ads of one format, in order.
struct AdEvents {
    Event<AdEventInfo> loadRequested;
    Event<AdEventInfo> loaded;
    Event<AdEventInfo> showFailed;
    Event<AdEventInfo> shown;
    Event<AdEventInfo> clicked;
    Event<AdEventInfo> closed;
    /// With the id that an ad-quality service gave the creative on screen.
    Event<std::string> reviewed;
};

}  // namespace zolvane
