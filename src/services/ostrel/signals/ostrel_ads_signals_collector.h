#pragma once

#include <mutex>

#include "foundation/prelude.h"
#include "services/ostrel/ostrel_context_sdk.h"
#include "services/ostrel/signals/ostrel_signal_records.h"
#include "services/sdk/ads/ad_events.h"

namespace zolvane {

/// The signals about ads and purchases: what was loaded, shown and clicked in this launch and since the install, and
/// what it earned. One lock guards all of it, since an impression may be reported from the plugin's thread.
class OstrelAdsSignalsCollector {
public:
    OstrelAdsSignalsCollector();

    void OnLoadRequest(const AdEventInfo& ad, OstrelAdFormat format);
    void OnLoaded(const AdEventInfo& ad, OstrelAdFormat format);
    void OnShown(OstrelAdFormat format);
    void OnClicked(OstrelAdFormat format);
    void OnReview(const std::string& reviewCreativeId, OstrelAdFormat format);
    void OnClosed(const AdEventInfo& ad, OstrelAdFormat format);
    void OnImpression(const AdImpression& impression);
    void OnIncident(const AdIncident& incident);

    void AddTo(Json& signals) const;

private:
    /// What is kept for each of the two formats.
    struct Placement {
        std::string name;
        std::string clickCountKey;
        double OstrelAdsAmount::* amount;

        int loadIndex = 1;
        std::string impressionId;
        int clickCount = 0;
        // Of its last ad.
        bool isClicked = false;
        double cpm = 0;
        std::optional<std::string> reviewCreativeId;
        std::optional<std::string> promotedAppId;
    };

    Placement& Of(OstrelAdFormat format) { return format == OstrelAdFormat::Interstitial ? fs : rv; }
    static OstrelAdData RecordOf(const AdEventInfo& ad, const Placement& placement);
    void Remember(const OstrelAdData& record);
    void RefreshPurchases();

    mutable std::mutex syncRoot;
    Placement fs{"fs", "fs_click_count_key", &OstrelAdsAmount::FsAmount};
    Placement rv{"rv", "rv_click_count_key", &OstrelAdsAmount::RvAmount};
    int LoadRequestCount = 0;
    std::string CurrentAdId;
    bool IsRvSkipped = false;
    OstrelAdsAmount sessionRevenue;
    OstrelAdsAmount totalRevenue;

    std::vector<OstrelAdData> firstSessionAdsList;
    /// This launch's latest ads, oldest first.
    std::vector<OstrelAdData> activeSessionAdsQueue;
    Json prevSessionAdsList;
    bool isPremiumUser = false;
    Json userPurchase;
};

}  // namespace zolvane
