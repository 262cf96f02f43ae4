#pragma once

#include "foundation/prelude.h"

namespace zolvane {

struct ProductReceivedInfo;

struct OstrelSignalsConstants {
    /// The most ads in either list, and the most purchases.
    static constexpr int SESSION_CAPACITY = 20;
    static constexpr int MILLIS_PER_SECOND = 1000;
    static constexpr const char* kEngineVersionKey = "engine_version";
};

/// One ad, from its load to its close. "fs" is an interstitial and "rv" a rewarded video.
struct OstrelAdData {
    std::string Id;
    std::string Placement;
    std::optional<std::string> AdNetwork;
    std::optional<double> Cpm;
    std::optional<std::string> CreativeId;
    std::optional<std::string> ReviewCreativeId;
    bool IsShown = false;
    std::optional<bool> IsClicked;
    /// Seconds on screen.
    std::optional<int> Duration;
    std::optional<bool> IsSkipped;
    /// Of the last change.
    std::string Date;
    std::optional<std::string> PromotedAppId;

    /// Fills what is still unknown from a later record of the same ad.
    void Merge(const OstrelAdData& later);
    Json ToSignals() const;

    JSON_FIELDS(Id, Placement, AdNetwork, Cpm, CreativeId, ReviewCreativeId, IsShown, IsClicked, Duration, IsSkipped,
                Date, PromotedAppId);
};

struct OstrelAdsAmount {
    double FsAmount = 0;
    double RvAmount = 0;

    JSON_FIELDS(FsAmount, RvAmount);
};

/// Where the player came from.
struct OstrelAttributionData {
    std::optional<std::string> Network;
    std::optional<std::string> Campaign;
    std::optional<std::string> CostType;
    std::optional<double> CostAmount;
    std::optional<std::string> CostCurrency;

    Json ToSignals() const;

    JSON_FIELDS(Network, Campaign, CostType, CostAmount, CostCurrency);
};

/// What the signals remember between launches, in the key-value store. What is absent or damaged reads as empty.
class OstrelSignalsHelper {
public:
    static std::vector<OstrelAdData> GetAdsSession(const std::string& key);
    static void SaveAdsSession(const std::string& key, const std::vector<OstrelAdData>& ads);
    static OstrelAdsAmount GetAdsRevenue();
    static void SaveAdsRevenue(const OstrelAdsAmount& revenue);
    static int GetAdsCount(const std::string& key);
    static void SaveAdsCount(const std::string& key, int count);
    static OstrelAttributionData GetAttributionData();
    static void SaveAttributionData(const OstrelAttributionData& data);
    /// Stores this launch's date, and gives the last one's.
    static std::string GetAndUpdateSessionDate(const std::string& date);

    static Json ToDictionaryList(const std::vector<OstrelAdData>& ads);
    static Json GetUserPurchases(const std::vector<ProductReceivedInfo>& products);
};

/// Sets a member unless its text is empty.
void AddIfPresent(Json& object, std::string_view key, const std::optional<std::string>& text);

}  // namespace zolvane
