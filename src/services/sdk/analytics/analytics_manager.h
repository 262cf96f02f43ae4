#pragma once

#include "foundation/prelude.h"
#include "services/sdk/ads/ad_events.h"
#include "services/sdk/analytics/analytics_file.h"
#include "services/sdk/analytics/analytics_records.h"

namespace zolvane {

/// One launch of the game.
struct AnalyticsSession {
    std::string id;
    /// Since the install, this one included.
    int count = 0;
};

/// The slow frames of this launch.
struct PerformanceMetrics {
    int BadFrames = 0;
    int TerribleFrames = 0;
};

/// Where an attribution service says that the player came from.
struct AttributionInfo {
    std::string UserId;
    std::string Network;
    std::string Campaign;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;
};

/// The services' analytics. Events are written to a local file, and only with the player's consent; nothing leaves the
/// machine. The other modules learn what happens from its events, which are raised whatever the consent.
class AnalyticsManager : public Component {
public:
    /// Every event, as it would be written.
    Event<Json> OnEventTracked;
    Event<GameFinishedParameters> OnGameFinishedEvent;
    /// At the end of each game.
    Event<PerformanceMetrics> OnTrackPerformanceMetricsEvent;
    Event<AdImpression> OnImpressionTrackedEvent;
    AdEvents interstitialEvents;
    AdEvents rewardedVideoEvents;
    Event<AdIncident> OnAdIncident;
    Event<AttributionInfo> OnAttributionChangedEvent;

    /// A desktop install comes from no campaign: the services report it as organic when they start.
    void SetAttribution(const AttributionInfo& info) { OnAttributionChangedEvent(attribution.emplace(info)); }
    const std::optional<AttributionInfo>& GetAttributionData() const { return attribution; }

    const AnalyticsSession& Session() const { return session; }

    void Track(const std::string& name, Json data, const std::vector<AnalyticsProvider>& providers = {});
    void TrackCustomEvent(const std::string& name, const EventContext& context, const std::string& type,
                          const std::vector<AnalyticsProvider>& providers);
    void TrackLoadingTime();
    void TrackGameStarted(const GameStartedParameters& parameters);
    void TrackGameFinished(GameFinishedParameters parameters);
    void TrackItemTransaction(const ItemTransactionParameters& parameters);

protected:
    void OnWake() override;

private:
    void Update() override;

    AnalyticsSession session;
    std::optional<AttributionInfo> attribution;
    AnalyticsFile file;
    PerformanceMetrics performance;
    DateTime launchTime;
    std::optional<double> gameStartTime;
};

}  // namespace zolvane
