/*
 * Owns the one collector of the process, feeds it from the analytics events and hands the
 * resulting JSON text to the ad network's SDK. With consent it creates three collectors,
 * subscribes them, and sends once; after that a load request or a finished load triggers another
 * send. Other events just change what the next send will contain. Without consent there are no
 * collectors and no listeners, and the single send carries a version.
 */
#include "services/ostrel/signals/ostrel_publisher_signals.h"

#include "services/ostrel/ostrel_logger.h"
#include "services/ostrel/ostrel_sdk.h"
#include "services/ostrel/signals/ostrel_ads_signals_collector.h"
#include "services/ostrel/signals/ostrel_app_signals_collector.h"
#include "services/sdk/helpers.h"
#include "services/sdk/pelmora_runtime.h"

namespace zolvane {
namespace {

/// Joins the three collectors to the analytics events, and sends what they hold. It is an entity so that its listeners
/// leave with it.
class OstrelSignalsCollector : public Entity {
public:
    // The consent flag is set first because Collect reads it. An error while subscribing is logged
    // and skips the first send, but does not reach the caller.
    void Initialize(bool consent, const OstrelContextSDKConfiguration& configuration) {
        canCollectSignals = consent;
        try {
            if (consent) StartCollecting(configuration);
            SendSignals();
        } catch (const std::exception& error) {
            OstrelLogger::LogError(std::string("Ostrel publisher signals: initialization error: ") + error.what());
        }
    }

    std::optional<std::string> LastCollectedSignals;

private:
    void StartCollecting(const OstrelContextSDKConfiguration& configuration) {
        const Ref<AnalyticsManager> analytics = PelmoraRuntime::Get()->analytics;
        // The collectors are built in place and must not be emplaced again: the listeners below
        // hold references to them. They have to exist before the first listener is added.
        auto& app = appSignalsCollector.emplace(analytics);
        auto& ads = adsSignalsCollector.emplace();
        contextSDKSignalsCollector.emplace(configuration);

        analytics->OnGameFinishedEvent.Add(this,
                                           [&app](const GameFinishedParameters& game) { app.OnGameFinished(game); });
        analytics->OnTrackPerformanceMetricsEvent.Add(
            this, [&app](const PerformanceMetrics& metrics) { app.OnPerformanceMetrics(metrics); });
        analytics->OnAttributionChangedEvent.Add(
            this, [&app](const AttributionInfo& info) { app.OnAttributionChanged(info); });
        analytics->OnImpressionTrackedEvent.Add(
            this, [&ads](const AdImpression& impression) { ads.OnImpression(impression); });
        analytics->OnAdIncident.Add(this, [&ads](const AdIncident& incident) { ads.OnIncident(incident); });
        Follow(analytics->interstitialEvents, OstrelAdFormat::Interstitial);
        Follow(analytics->rewardedVideoEvents, OstrelAdFormat::RewardedVideo);
    }

    // Needs both the ads and the context collectors to exist. The lambdas outlive this call: the
    // captured references lead to the collectors themselves, while the format is a parameter and
    // has to be copied.
    void Follow(AdEvents& events, OstrelAdFormat format) {
        auto& ads = *adsSignalsCollector;
        const auto& context = *contextSDKSignalsCollector;
        events.loadRequested.Add(this, [&, this, format](const AdEventInfo& ad) {
            context.OnAdLoadRequestEvent(ad.ImpressionId, format);
            ads.OnLoadRequest(ad, format);
            // Sent after both collectors have taken the event, so the text already holds the new
            // impression id and request count.
            SendSignals();
        });
        events.loaded.Add(this, [&, this, format](const AdEventInfo& ad) {
            context.OnAdLoadedEvent(ad.ImpressionId, format);
            ads.OnLoaded(ad, format);
            SendSignals();
        });
        events.shown.Add(this, [&, format](const AdEventInfo& ad) {
            context.OnAdShownEvent(ad.ImpressionId, format);
            ads.OnShown(format);
        });
        events.showFailed.Add(
            this, [&, format](const AdEventInfo& ad) { context.OnAdShowFailedEvent(ad.ImpressionId, format); });
        events.clicked.Add(this, [&, format](const AdEventInfo& ad) {
            context.OnAdClickedEvent(ad.ImpressionId, format);
            ads.OnClicked(format);
        });
        // Nothing is sent here. The record of the closed ad travels with the next request or load,
        // which AdsManager starts right after the close.
        events.closed.Add(this, [&, format](const AdEventInfo& ad) {
            context.OnAdClosedEvent(ad.ImpressionId, format);
            ads.OnClosed(ad, format);
        });
        events.reviewed.Add(
            this, [&, format](const std::string& AdReviewCreativeId) { ads.OnReview(AdReviewCreativeId, format); });
    }

    Json Collect() {
        // Returns before the collectors are touched, since without consent the optionals are
        // empty.
        if (!canCollectSignals)
            return Json::Object({{OstrelSignalsConstants::kEngineVersionKey, QuorvanConfig::Version()}});
        Json signals = Json::Object();
        appSignalsCollector->AddTo(signals);
        adsSignalsCollector->AddTo(signals);
        signals.Set("contextsdk_signals", contextSDKSignalsCollector->GetLatestSignals());
        return signals;
    }

    void SendSignals() {
        // Has its own handler because listeners call it too, and an exception would otherwise pass
        // into the code that raised the ad event.
        try {
            // Stored before it is handed over, so the text can be read back even if the SDK call
            // throws. If collecting throws, the previous text stays.
            LastCollectedSignals = Collect().Dump();
            OstrelSdk::SetPublisherSignals(*LastCollectedSignals);
        } catch (const std::exception& error) {
            OstrelLogger::LogError(std::string("Send Publisher Signals error: ") + error.what());
        }
    }

    bool canCollectSignals = false;
    std::optional<OstrelAppSignalsCollector> appSignalsCollector;
    std::optional<OstrelAdsSignalsCollector> adsSignalsCollector;
    std::optional<OstrelContextSDKSignalsCollector> contextSDKSignalsCollector;
};

std::optional<OstrelSignalsCollector> signalsCollector;

}  // namespace

void OstrelPublisherSignals::Initialize(bool consent, const OstrelContextSDKConfiguration& contextSDKConfiguration) {
    // The collector exists before its Initialize runs, so a first call that failed inside still
    // counts, and later calls do nothing until Shutdown.
    if (!signalsCollector) signalsCollector.emplace().Initialize(consent, contextSDKConfiguration);
}

void OstrelPublisherSignals::Shutdown() {
    // Destroys the collectors along with their listeners. A later Initialize starts with new ones,
    // with session sums at zero.
    signalsCollector.reset();
}

std::optional<std::string> OstrelPublisherSignals::GetLastCollectedSignals() {
    // Empty before the start, after the shutdown, and as long as no text has been collected.
    return signalsCollector ? signalsCollector->LastCollectedSignals : std::nullopt;
}

}  // namespace zolvane
