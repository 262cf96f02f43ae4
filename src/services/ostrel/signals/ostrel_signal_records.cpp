/*
 * Defines how ad, attribution and revenue records are merged, stored and turned into signals.
 * Records go to the key-value store as JSON text under fixed keys and are parsed back at the next
 * launch. The outgoing signals use a separate JSON form with other names, in which unknown values
 * are left out. The ads and app collectors do the calling; nothing is cached here.
 */
#include "services/ostrel/signals/ostrel_signal_records.h"

#include "engine/platform/prefs.h"
#include "services/sdk/helpers.h"
#include "services/sdk/purchases/purchase_records.h"

namespace zolvane {
namespace {

constexpr const char* kRevenueKey = "total_ads_revenue_key";
constexpr const char* kAttributionKey = "attribution_data_key";
constexpr const char* kSessionDateKey = "session_start_date_key";

template <class T>
T ReadStored(const std::string& key) {
    // Text that does not parse gives a value-initialized result: an empty list, zero amounts or
    // unset fields. Damaged data thus costs the history but not the launch. Other exceptions pass
    // through.
    try {
        return FromJson<T>(Prefs::GetString(key));
    } catch (const JsonError&) {
        return {};
    }
}

template <class T>
void FillIfAbsent(std::optional<T>& value, const std::optional<T>& later) {
    if (!value) value = later;
}

// Chosen over the template for text, where an empty string counts as unknown too: an empty network
// name from the first record is replaced by the later one.
void FillIfAbsent(std::optional<std::string>& text, const std::optional<std::string>& later) {
    if (!text || text->empty()) text = later;
}

}  // namespace

// Plain strings convert to the optional, so callers with either type use the same function.
void AddIfPresent(Json& object, std::string_view key, const std::optional<std::string>& text) {
    AddIfNotNull(object, key, text.value_or(""), std::nullopt);
}

// The first known value wins, so a Cpm of 2.5 from the load stays even if the close brings 0.01. A
// stored false is known as well and is not replaced. The caller must have matched the ids, which
// are not compared here.
void OstrelAdData::Merge(const OstrelAdData& later) {
    FillIfAbsent(AdNetwork, later.AdNetwork);
    FillIfAbsent(Cpm, later.Cpm);
    FillIfAbsent(CreativeId, later.CreativeId);
    FillIfAbsent(ReviewCreativeId, later.ReviewCreativeId);
    FillIfAbsent(IsClicked, later.IsClicked);
    FillIfAbsent(Duration, later.Duration);
    FillIfAbsent(IsSkipped, later.IsSkipped);
    FillIfAbsent(PromotedAppId, later.PromotedAppId);
    // These two follow the later record without a check. That is how an ad stored as not shown at
    // its load becomes shown at its close.
    Date = later.Date;
    IsShown = later.IsShown;
}

// The id is not sent; it serves to match records. An ad that has loaded but not closed appears
// with is_shown 0 and without a duration.
Json OstrelAdData::ToSignals() const {
    Json ad = Json::Object({{"placement", Placement}});
    AddIfPresent(ad, "crea_id", CreativeId);
    AddIfPresent(ad, "review_crea_id", ReviewCreativeId);
    AddIfPresent(ad, "ad_network", AdNetwork);
    AddIfNotNull(ad, "cpm", Cpm);
    AddIfPresent(ad, "date", Date);
    AddIfNotNull(ad, "duration", Duration);
    ad.Set("is_shown", ToInt(IsShown));
    AddIfNotNull(ad, "is_clicked", ToInt(IsClicked));
    AddIfNotNull(ad, "is_skipped", ToInt(IsSkipped));
    AddIfPresent(ad, "promoted_app_id", PromotedAppId);
    return ad;
}

Json OstrelAttributionData::ToSignals() const {
    Json attribution = Json::Object();
    AddIfPresent(attribution, "network", Network);
    AddIfPresent(attribution, "campaign", Campaign);
    AddIfPresent(attribution, "cost_type", CostType);
    AddIfNotNull(attribution, "cost_amount", CostAmount);
    AddIfPresent(attribution, "cost_currency", CostCurrency);
    return attribution;
}

std::vector<OstrelAdData> OstrelSignalsHelper::GetAdsSession(const std::string& key) {
    return ReadStored<std::vector<OstrelAdData>>(key);
}
void OstrelSignalsHelper::SaveAdsSession(const std::string& key, const std::vector<OstrelAdData>& ads) {
    Prefs::SetString(key, ToJson(ads));
}
OstrelAdsAmount OstrelSignalsHelper::GetAdsRevenue() {
    return ReadStored<OstrelAdsAmount>(kRevenueKey);
}
void OstrelSignalsHelper::SaveAdsRevenue(const OstrelAdsAmount& revenue) {
    Prefs::SetString(kRevenueKey, ToJson(revenue));
}
// A key that was never stored counts as 0.
int OstrelSignalsHelper::GetAdsCount(const std::string& key) {
    return Prefs::GetInt(key, 0);
}
void OstrelSignalsHelper::SaveAdsCount(const std::string& key, int count) {
    Prefs::SetInt(key, count);
}
OstrelAttributionData OstrelSignalsHelper::GetAttributionData() {
    return ReadStored<OstrelAttributionData>(kAttributionKey);
}
void OstrelSignalsHelper::SaveAttributionData(const OstrelAttributionData& data) {
    Prefs::SetString(kAttributionKey, ToJson(data));
}

std::string OstrelSignalsHelper::GetAndUpdateSessionDate(const std::string& date) {
    // Read before the write below, which replaces it. Call it once per launch, or the second call
    // returns the date that the first one stored.
    std::string previous = Prefs::GetString(kSessionDateKey);
    Prefs::SetString(kSessionDateKey, date);
    return previous;
}

Json OstrelSignalsHelper::ToDictionaryList(const std::vector<OstrelAdData>& ads) {
    Json list = Json::Array();
    for (const OstrelAdData& ad : ads) list.Add(ad.ToSignals());
    return list;
}

// Takes products from the front in the order given. No products give an empty array.
Json OstrelSignalsHelper::GetUserPurchases(const std::vector<ProductReceivedInfo>& products) {
    Json list = Json::Array();
    // With 25 products, indexes 0 to 19 are used and the last five are left out.
    for (int index = 0; index < std::min(Count(products), OstrelSignalsConstants::SESSION_CAPACITY); ++index) {
        const ProductReceivedInfo& product = products.at(index);
        Json purchase = Json::Object();
        AddIfPresent(purchase, "id", product.ProductId);
        purchase.Set("type", EnumName(product.type));
        // Without price information the purchase is still listed, with neither price nor currency.
        if (product.priceInfo) {
            purchase.Set("price", product.priceInfo->price);
            AddIfPresent(purchase, "currency", product.priceInfo->isoCurrencyCode);
        }
        list.Add(purchase);
    }
    return list;
}

}  // namespace zolvane
