/*
 * Runs the ads of both formats with a placeholder in place of a real network, and raises the same
 * events in the order that listeners rely on. An ad is loaded ahead, shown on demand in a
 * coroutine that pauses the game, then counted, reported as closed and replaced by a new load. A
 * request that cannot be met ends in a failure event and a negative answer.
 */
#include "services/sdk/ads/ads_manager.h"

#include "engine/platform/settings.h"
#include "services/ostrel/ostrel_sdk.h"
#include "services/sdk/ads/placeholder_ad.h"
#include "services/sdk/analytics/analytics_manager.h"
#include "services/sdk/analytics/analytics_storage.h"
#include "services/sdk/pelmora.h"
#include "services/sdk/privacy/consent.h"

namespace zolvane {

void AdsManager::Initialize() {
    pacing = Pelmora::GetItemOrDefault<InterstitialPacing>();
    // Comes before the first loads, because Load raises its events at once and a listener added
    // later would miss them.
    OstrelSdkInitializer::SetupSdk(OstrelSdkInitializationMode::WithMediation, Consent::Load().ads);
    if (Settings::Get().interstitials) Load(AdUnitFormat::Interstitial);
    if (Settings::Get().rewardedVideos) Load(AdUnitFormat::RewardedVideo);
}

void AdsManager::OnDestroy() {
    OstrelSdk::Shutdown();
}

// The wait after a rewarded video cannot be avoided, while enough games can replace the wait
// between interstitials. With delays of 30 and 60 seconds and a limit of 3 games, 40 seconds after
// both ads the third game allows one; 20 seconds after a rewarded video nothing does. A format not
// yet closed in this run imposes no wait, and without pacing data the answer is no.
bool AdsManager::DoesPacingAllowInterstitial() const {
    const auto isOver = [this](AdUnitFormat after, float delay) {
        return !lastClosedTime.contains(after) || Time::RealNow() - lastClosedTime.at(after) >= delay;
    };
    return pacing && isOver(AdUnitFormat::RewardedVideo, pacing->delayAfterRewardedVideo) &&
           (isOver(AdUnitFormat::Interstitial, pacing->delayBetweenInterstitials) ||
            gamesSinceInterstitial >= pacing->maxGamesBetweenInterstitials);
}

void AdsManager::ShowInterstitial(Handler onComplete, bool ignoreConditions, const std::string& placement) {
    constexpr auto kFormat = AdUnitFormat::Interstitial;
    // Ignoring the conditions skips the pacing, but an ad must still be available.
    const bool allowed = IsAvailable(kFormat) && (ignoreConditions || DoesPacingAllowInterstitial());
    Run(allowed ? Show(kFormat, onComplete, placement) : Refuse(kFormat, onComplete));
}

void AdsManager::ShowRewardedVideo(Handler onComplete, const std::string& placement) {
    constexpr auto kFormat = AdUnitFormat::RewardedVideo;
    Run(IsAvailable(kFormat) ? Show(kFormat, onComplete, placement) : Refuse(kFormat, onComplete));
}

Ref<AnalyticsManager> AdsManager::Analytics() const {
    return object->Get<AnalyticsManager>();
}

const AdEvents& AdsManager::EventsOf(AdUnitFormat format) const {
    return format == AdUnitFormat::Interstitial ? Analytics()->interstitialEvents : Analytics()->rewardedVideoEvents;
}

void AdsManager::Load(AdUnitFormat format) {
    // A new id per load keeps the records of different ads apart.
    AdEventInfo ad{.ImpressionId = NewGuid()};
    EventsOf(format).loadRequested(ad);
    ad.AdNetworkName = "Desktop";
    ad.Creative = "placeholder";
    loadedAds[format] = ad;
    EventsOf(format).loaded(ad);
}

Sequence AdsManager::Refuse(AdUnitFormat format, Handler onComplete) {
    EventsOf(format).showFailed(loadedAds.contains(format) ? loadedAds.at(format) : AdEventInfo());
    // The answer comes a frame later, so the caller is not called back from inside its own
    // request.
    co_await NextFrame();
    if (onComplete) onComplete(false);
}

// The arguments are taken by value because the coroutine goes on after the caller has returned,
// when a reference could dangle.
Sequence AdsManager::Show(AdUnitFormat format, Handler onComplete, std::string placement) {
    const bool rewarded = format == AdUnitFormat::RewardedVideo;
    AdEventInfo ad = loadedAds.at(format);
    onScreen = PlaceholderAd::Open(rewarded);
    onScreen->clicked.Add(this, [this, format, ad] { EventsOf(format).clicked(ad); });
    const float timeScale = std::exchange(Time::scale, 0.0f);
    EventsOf(format).shown(ad);
    // Must follow the shown event, at which the signals collector clears the review id.
    EventsOf(format).reviewed(ad.Creative);
    // Carries no revenue, so the signals collector ignores it.
    Analytics()->OnImpressionTrackedEvent({.format = format});

    co_await Until([this] { return onScreen->IsOver(); });

    // Read, like the seconds below, before the placeholder is destroyed.
    const bool watched = onScreen->WasWatched();
    ad.AdDuration = static_cast<int>(onScreen->SecondsShown() * 1000);
    if (rewarded) ad.AdReward = watched;
    onScreen->object->Destroy();
    if (Time::scale == 0) Time::scale = timeScale;  // Unless the game has set another meanwhile.

    // Counted before the new load, whose signals include the show counters.
    CountShown(format);
    Analytics()->Track("ad_closed",
                       Json::Object({{"format", EnumName(format)}, {"placement", placement}, {"watched", watched}}));
    // Closed comes before the load, so that the signals sent with the new request describe this ad
    // as finished.
    EventsOf(format).closed(ad);
    Load(format);
    // An interstitial always succeeds once shown; a rewarded video only if it was watched.
    if (onComplete) onComplete(watched || !rewarded);
}

void AdsManager::CountShown(AdUnitFormat format) {
    // Kept for both formats, as the pacing check looks at each of them.
    lastClosedTime[format] = Time::RealNow();
    if (format == AdUnitFormat::Interstitial) {
        gamesSinceInterstitial = 0;
        AnalyticsStorageHelper::CountInterstitial();
    } else {
        AnalyticsStorageHelper::CountRewardedVideo();
    }
}

}  // namespace zolvane
