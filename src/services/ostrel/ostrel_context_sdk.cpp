/*
 * Reports the steps of an ad's life to a source of contextual signals and keeps the latest
 * placement and answer. The collector turns the ad format into a placement and calls
 * RefreshSignal, whose answer comes back through SaveSignals. Nothing is requested before
 * Initialize has accepted an enabled configuration. The saved values belong to the file, so all
 * connectors share them.
 */
#include "services/ostrel/ostrel_context_sdk.h"

#include <mutex>

#include "services/ostrel/ostrel_logger.h"

namespace zolvane {
namespace {

// Guards both values below, since the source may answer on any thread; readers get copies.
std::mutex writeLock;
Json latestSignals = Json::Object();
std::string latestPlacement;

std::string ToContextSDKPlacement(OstrelAdFormat format) {
    return format == OstrelAdFormat::RewardedVideo ? "rv" : "interstitial";
}

// The first parse that succeeds wins. Integers come before reals, so "12" stays an integer while
// "1.5" becomes a real.
Json ToTypedValue(const std::string& text) {
    if (const auto flag = TryParseBool(text)) return *flag;
    if (const auto integer = TryParseInt(text)) return *integer;
    if (const auto real = TryParseFloat(text)) return *real;
    return text;
}

}  // namespace

void OstrelContextSDK::Initialize(const OstrelContextSDKConfiguration& config) {
    if (isInitialized) return;
    // Stored before the check, so a disabled configuration can be read back too. A later call with
    // an enabled one can still start the source.
    LoadedContextSDKConfiguration = config;
    if (!config.enabled)
        return OstrelLogger::LogWarning("ContextSDK could not be initialized because the configuration is disabled.");
    // Has to precede the RefreshSignal below, which otherwise returns at once.
    isInitialized = true;
    platformSdk->Initialize(config.delay);
    RefreshSignal(OstrelContextSDKTriggerNames::TriggerBeforeBidRequest, OstrelContextSDKTriggerNames::Unknown, {});
}

void OstrelContextSDK::RefreshSignal(const std::string& trigger, const std::string& id,
                                     const std::string& placement) const {
    if (!isInitialized) return;
    {
        // Released before GetSignals: a source that answers within that call enters SaveSignals,
        // which takes the same non-recursive lock.
        const std::scoped_lock lock(writeLock);
        latestPlacement = placement;
    }
    platformSdk->GetSignals(trigger, id, placement, SaveSignals);
}

Json OstrelContextSDK::GetLatestSignals() const {
    return isInitialized ? platformSdk->GetLatestSignals() : Json::Object();
}

void OstrelContextSDK::SaveSignals(Json signals) {
    const std::scoped_lock lock(writeLock);
    latestSignals = std::move(signals);
}

Json OstrelContextSDK::LatestSignals() {
    const std::scoped_lock lock(writeLock);
    return latestSignals;
}

std::string OstrelContextSDK::LatestPlacement() {
    const std::scoped_lock lock(writeLock);
    return latestPlacement;
}

OstrelContextSDKSignalsCollector::OstrelContextSDKSignalsCollector(const OstrelContextSDKConfiguration& config,
                                                                   OstrelContextSDK connector)
    : contextSDK(std::move(connector)) {
    contextSDK.Initialize(config);
}

void OstrelContextSDKSignalsCollector::OnAdClosedEvent(const std::string& id, OstrelAdFormat adFormat) const {
    Refresh(Triggers::TriggerADClosed, id, adFormat);
    // This second request has no placement, so LatestPlacement is empty once an ad has closed.
    contextSDK.RefreshSignal(Triggers::TriggerBeforeBidRequest, Triggers::Unknown, {});
}

void OstrelContextSDKSignalsCollector::Refresh(const char* trigger, const std::string& id,
                                               OstrelAdFormat adFormat) const {
    contextSDK.RefreshSignal(trigger, id, ToContextSDKPlacement(adFormat));
}

Json OstrelContextSdkUtils::ConvertToTypedValues(const OrderedMap<std::string, std::string>& values) {
    Json typed = Json::Object();
    for (const auto& [key, text] : values) typed.Set(key, ToTypedValue(text));
    return typed;
}

}  // namespace zolvane
