#pragma once

#include "foundation/prelude.h"
#include "services/sdk/ads/ad_events.h"

namespace zolvane {

class AnalyticsManager;
class PlaceholderAd;

/// How often an interstitial may come; a remote-configuration item. Times are real seconds.
struct InterstitialPacing {
    static constexpr std::string_view kName = "InterstitialPacing";
    float delayAfterRewardedVideo = 30;
    float delayBetweenInterstitials = 120;
    /// So many games let one come before that delay is over.
    int maxGamesBetweenInterstitials = 6;
    JSON_FIELDS(delayAfterRewardedVideo, delayBetweenInterstitials, maxGamesBetweenInterstitials);
};

/// Loads, paces and shows ads. On the desktop each format that the settings turn on always has a placeholder loaded.
/// Game time stands still while one is on screen, as it would behind a phone's.
class AdsManager : public Component {
public:
    using Handler = std::function<void(bool)>;

    void Initialize();

    bool IsAvailable(AdUnitFormat format) const { return loadedAds.contains(format) && !onScreen; }
    bool DoesPacingAllowInterstitial() const;
    void CountGamePlayed() { ++gamesSinceInterstitial; }

    // The handler is called once, on a later frame.
    void ShowInterstitial(Handler onComplete, bool ignoreConditions, const std::string& placement);
    void ShowRewardedVideo(Handler onComplete, const std::string& placement);

private:
    void OnDestroy() override;

    Ref<AnalyticsManager> Analytics() const;
    const AdEvents& EventsOf(AdUnitFormat format) const;
    void Load(AdUnitFormat format);
    Sequence Refuse(AdUnitFormat format, Handler onComplete);
    Sequence Show(AdUnitFormat format, Handler onComplete, std::string placement);
    void CountShown(AdUnitFormat format);

    std::optional<InterstitialPacing> pacing;
    std::map<AdUnitFormat, AdEventInfo> loadedAds;
    std::map<AdUnitFormat, double> lastClosedTime;
    int gamesSinceInterstitial = 0;
    Ref<PlaceholderAd> onScreen;
};

}  // namespace zolvane
