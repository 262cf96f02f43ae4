#pragma once

#include "foundation/prelude.h"

namespace zolvane {

struct OstrelContextSDKConfiguration;

/// Tells the ad network who the player is and how they have met ads so far, as one JSON object: when the module starts,
/// and again at each ad's request and load. Without consent it sends a version and collects nothing.
class OstrelPublisherSignals {
public:
    /// Only the first call counts.
    static void Initialize(bool consent, const OstrelContextSDKConfiguration& contextSDKConfiguration);
    static void Shutdown();
    static std::optional<std::string> GetLastCollectedSignals();
};

}  // namespace zolvane
