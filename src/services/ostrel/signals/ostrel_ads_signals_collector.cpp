/*
 * Turns ad events into records and running totals, keeps part of them in the key-value store, and
 * writes them all into one JSON object on request. An ad is identified by its impression id: its
 * load creates a record, and its close completes that record and books the revenue. The show,
 * click, review, impression and incident handlers in between just park values in the format's
 * placement, and the close collects them. The handlers and the JSON writer take the same lock,
 * while the private helpers that touch records expect it to be held already.
 */
#include "services/ostrel/signals/ostrel_ads_signals_collector.h"

#include "services/ostrel/ostrel_logger.h"
#include "services/sdk/analytics/analytics_storage.h"
#include "services/sdk/helpers.h"
#include "services/sdk/pelmora_runtime.h"
#include "services/sdk/purchases/purchase_service_handler.h"

namespace zolvane {
namespace {

// Read back at each launch and added to until full, so it covers the first ads since the install
// rather than one session.
constexpr const char* kFirstAdsKey = "first_ad_sessions_key";
/// Written as this launch goes on, and read by the next.
constexpr const char* kPreviousAdsKey = "prev_ad_session_key";

// Returns false when no record has this id, and leaves the adding to the caller, because the two
// lists treat a full list differently.
bool MergeInto(std::vector<OstrelAdData>& ads, const OstrelAdData& record) {
    const auto known = std::ranges::find(ads, record.Id, &OstrelAdData::Id);
    if (known != ads.end()) known->Merge(record);
    return known != ads.end();
}

Json ByFormat(Json fs, Json rv) {
    return Json::Object({{"fs", std::move(fs)}, {"rv", std::move(rv)}});
}

}  // namespace

// The previous launch's list must be read here: the first ad remembered in this launch overwrites
// its key. It is turned into JSON at once, as it does not change afterwards.
OstrelAdsSignalsCollector::OstrelAdsSignalsCollector()
    : totalRevenue(OstrelSignalsHelper::GetAdsRevenue()),
      firstSessionAdsList(OstrelSignalsHelper::GetAdsSession(kFirstAdsKey)),
      prevSessionAdsList(OstrelSignalsHelper::ToDictionaryList(OstrelSignalsHelper::GetAdsSession(kPreviousAdsKey))) {
    for (Placement* placement : {&fs, &rv})
        placement->clickCount = OstrelSignalsHelper::GetAdsCount(placement->clickCountKey);
    RefreshPurchases();
}

// Runs on the main thread and takes the lock inside the task. The mutex is not recursive, so a
// caller must not hold the lock in case the task runs at once.
void OstrelAdsSignalsCollector::RefreshPurchases() {
    MainThreadExecutor::Execute([this] {
        const std::scoped_lock lock(syncRoot);
        isPremiumUser = Pelmora::IsPremium();
        userPurchase = OstrelSignalsHelper::GetUserPurchases(PelmoraRuntime::Get()->purchases->UserPurchasedProducts());
    });
}

void OstrelAdsSignalsCollector::OnLoadRequest(const AdEventInfo& ad, OstrelAdFormat format) {
    const std::scoped_lock lock(syncRoot);
    ++LoadRequestCount;
    // The newest request of either format also becomes the current ad, so after an interstitial
    // and then a rewarded request this equals the rewarded id.
    CurrentAdId = Of(format).impressionId = ad.ImpressionId;
}

OstrelAdData OstrelAdsSignalsCollector::RecordOf(const AdEventInfo& ad, const Placement& placement) {
    return {.Id = ad.ImpressionId,
            .Placement = placement.name,
            .AdNetwork = ad.AdNetworkName,
            .CreativeId = ad.Creative,
            .Date = ToIsoFormat(Clock::UtcNow())};
}

void OstrelAdsSignalsCollector::OnLoaded(const AdEventInfo& ad, OstrelAdFormat format) {
    const std::scoped_lock lock(syncRoot);
    OstrelAdData record = RecordOf(ad, Of(format));
    record.Cpm = ad.Cpm;
    // Starts at 1 and so gives the number of the next load: after two loads it is 3.
    ++Of(format).loadIndex;
    Remember(record);
}

void OstrelAdsSignalsCollector::OnShown(OstrelAdFormat format) {
    const std::scoped_lock lock(syncRoot);
    // Click and review belong to the last ad shown. They are cleared here and not at the close, so
    // that a click can still be reported after the ad has gone.
    Of(format).isClicked = false;
    Of(format).reviewCreativeId.reset();
    if (format == OstrelAdFormat::RewardedVideo) IsRvSkipped = false;
}

void OstrelAdsSignalsCollector::OnClicked(OstrelAdFormat format) {
    const std::scoped_lock lock(syncRoot);
    Of(format).isClicked = true;
    ++Of(format).clickCount;
}

void OstrelAdsSignalsCollector::OnReview(const std::string& reviewCreativeId, OstrelAdFormat format) {
    const std::scoped_lock lock(syncRoot);
    Of(format).reviewCreativeId = reviewCreativeId;
}

void OstrelAdsSignalsCollector::OnImpression(const AdImpression& impression) {
    // An impression without revenue leaves the last known amount in place.
    if (!impression.Revenue) return;
    const std::scoped_lock lock(syncRoot);
    if (impression.format == AdUnitFormat::Interstitial) fs.cpm = *impression.Revenue;
    if (impression.format == AdUnitFormat::RewardedVideo) rv.cpm = *impression.Revenue;
}

void OstrelAdsSignalsCollector::OnIncident(const AdIncident& incident) {
    const std::string& app = incident.userDefinedApplication;
    OstrelLogger::LogDebug("AdIncident Info: reason='" + incident.reportReasons + "', promotedApp='" + app +
                           "', creativeId='" + incident.creativeId + "'");
    // The app name counts only if the report gives that reason and the name is neither empty nor
    // "Unknown" in any letter case.
    if (!ContainsText(incident.reportReasons, "USER_DEFINED_APP") || app.empty() || EqualsIgnoreCase(app, "Unknown"))
        return;
    const std::scoped_lock lock(syncRoot);
    if (incident.adFormat == "Interstitial") fs.promotedAppId = app;
    if (incident.adFormat == "Rewarded") rv.promotedAppId = app;
}

void OstrelAdsSignalsCollector::OnClosed(const AdEventInfo& ad, OstrelAdFormat format) {
    {
        // The inner block ends the lock before RefreshPurchases, which takes it again.
        const std::scoped_lock lock(syncRoot);
        Placement& placement = Of(format);
        // An interstitial has no reward, so its close sets this too; the ad network has always been told so.
        IsRvSkipped = !ad.AdReward.value_or(false);

        OstrelAdData record = RecordOf(ad, placement);
        record.IsShown = true;
        // Whole seconds, rounded down: 12900 ms becomes 12.
        record.Duration = ad.AdDuration / OstrelSignalsConstants::MILLIS_PER_SECOND;
        // Tests the format again, so that an interstitial's record says false even though the
        // shared flag was just set.
        record.IsSkipped = format == OstrelAdFormat::RewardedVideo && IsRvSkipped;
        record.IsClicked = placement.isClicked;
        record.Cpm = placement.cpm;
        record.ReviewCreativeId = placement.reviewCreativeId;
        // Takes the app and leaves the placement empty, so the next ad does not inherit it.
        record.PromotedAppId = std::exchange(placement.promotedAppId, {});
        Remember(record);

        // The placement points at its own field of the amounts, so one line serves both formats.
        // The session sum starts at zero in each launch; the total continues from the stored one.
        sessionRevenue.*placement.amount += placement.cpm;
        totalRevenue.*placement.amount += placement.cpm;
        OstrelSignalsHelper::SaveAdsRevenue(totalRevenue);
        OstrelSignalsHelper::SaveAdsCount(placement.clickCountKey, placement.clickCount);
    }
    RefreshPurchases();
}

// Called with the lock held, at the load and again at the close of an ad. The second call finds
// the first record by its id and merges into it, so an ad takes one place in a list.
void OstrelAdsSignalsCollector::Remember(const OstrelAdData& record) {
    constexpr int kCapacity = OstrelSignalsConstants::SESSION_CAPACITY;
    if (!MergeInto(activeSessionAdsQueue, record)) {
        // Drops the oldest: with 20 ads held, a new one pushes out the first and the list stays at
        // 20.
        if (Count(activeSessionAdsQueue) >= kCapacity) RemoveAt(activeSessionAdsQueue, 0);
        activeSessionAdsQueue.push_back(record);
    }
    OstrelSignalsHelper::SaveAdsSession(kPreviousAdsKey, activeSessionAdsQueue);

    if (!MergeInto(firstSessionAdsList, record)) {
        // A full list takes no new ads, and nothing has changed that would need saving. Ads
        // already in it are still completed by the merge above.
        if (Count(firstSessionAdsList) >= kCapacity) return;
        firstSessionAdsList.push_back(record);
    }
    OstrelSignalsHelper::SaveAdsSession(kFirstAdsKey, firstSessionAdsList);
}

void OstrelAdsSignalsCollector::AddTo(Json& signals) const {
    const std::scoped_lock lock(syncRoot);
    signals.Set("fs_load_index", fs.loadIndex);
    signals.Set("rv_load_index", rv.loadIndex);
    signals.Set("fs_count_since_install", AnalyticsStorageHelper::GetShowInterstitialCount());
    signals.Set("rv_count_since_install", AnalyticsStorageHelper::GetShowRewardedVideoCount());
    signals.Set("fs_click_count_since_install", fs.clickCount);
    signals.Set("rv_click_count_since_install", rv.clickCount);
    signals.Set("rev_gen", ByFormat(sessionRevenue.FsAmount, sessionRevenue.RvAmount));
    signals.Set("rev_gen_since_install", ByFormat(totalRevenue.FsAmount, totalRevenue.RvAmount));
    AddIfPresent(signals, "qev_impression_id", CurrentAdId);
    AddIfPresent(signals, "qev_fs_impression_id", fs.impressionId);
    AddIfPresent(signals, "qev_rv_impression_id", rv.impressionId);
    signals.Set("count_req", LoadRequestCount);
    // Sent as 0 or 1 for each format, like the other flags here.
    signals.Set("has_last_click", ByFormat(ToInt(fs.isClicked), ToInt(rv.isClicked)));
    signals.Set("last_x_session_desc", OstrelSignalsHelper::ToDictionaryList(activeSessionAdsQueue));
    signals.Set("prev_x_session_desc", prevSessionAdsList);
    signals.Set("first_x_session_desc", OstrelSignalsHelper::ToDictionaryList(firstSessionAdsList));
    signals.Set("has_skip_prior_rv", ToInt(IsRvSkipped));
    AddIfNotNull(signals, "purchase_since_install", userPurchase);
    signals.Set("is_premium", ToInt(isPremiumUser));
}

}  // namespace zolvane
