#pragma once

#include "foundation/prelude.h"
#include "services/ostrel/signals/ostrel_signal_records.h"
#include "services/sdk/analytics/analytics_manager.h"

namespace zolvane {

/// The signals about the app and its player: versions, dates, games played and attribution.
class OstrelAppSignalsCollector {
public:
    explicit OstrelAppSignalsCollector(Ref<AnalyticsManager> analytics);

    void OnGameFinished(const GameFinishedParameters& game);
    void OnPerformanceMetrics(const PerformanceMetrics& metrics) { perfMetrics = metrics; }
    void OnAttributionChanged(const AttributionInfo& attribution);

    void AddTo(Json& signals);

private:
    Ref<AnalyticsManager> analytics;
    DateTime startTime = Clock::UtcNow();
    std::string SessionStartDate;
    std::string PreviousSessionStartDate;
    int initialGameCount;
    /// Seconds of the games finished in this launch.
    int PlayTime = 0;
    int GameWonCount = 0;
    PerformanceMetrics perfMetrics;
    OstrelAttributionData attributionData;
    std::string attributionUserId;
};

}  // namespace zolvane
