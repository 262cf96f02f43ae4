/*
 * Gathers facts about the app, the launch and the player, and writes them into the JSON object on
 * request. The constructor fixes the starting point: the start time, the game count so far and the
 * stored attribution. Game and attribution events then update the fields, and the writer combines
 * them with counters read afresh from the analytics storage.
 */
#include "services/ostrel/signals/ostrel_app_signals_collector.h"

#include "engine/platform/device.h"
#include "services/ostrel/ostrel_sdk.h"
#include "services/sdk/analytics/analytics_storage.h"
#include "services/sdk/helpers.h"

namespace zolvane {

// The initializers rely on the order of the fields: the start time comes first, then its text,
// then the swap that stores this text and returns the previous one. A second construction in the
// same launch would get this launch's own date as the previous.
OstrelAppSignalsCollector::OstrelAppSignalsCollector(Ref<AnalyticsManager> analytics)
    : analytics(analytics),
      SessionStartDate(ToIsoFormat(startTime)),
      PreviousSessionStartDate(OstrelSignalsHelper::GetAndUpdateSessionDate(SessionStartDate)),
      initialGameCount(AnalyticsStorageHelper::GetGameCount()),
      attributionData(OstrelSignalsHelper::GetAttributionData()) {}

void OstrelAppSignalsCollector::OnGameFinished(const GameFinishedParameters& game) {
    if (game.status) ++GameWonCount;
    // The sum is kept in whole seconds, so fractions are lost game by game: two games of 1900 ms
    // add 2, not 3.
    PlayTime += game.gameDuration / OstrelSignalsConstants::MILLIS_PER_SECOND;
}

void OstrelAppSignalsCollector::OnAttributionChanged(const AttributionInfo& attribution) {
    attributionData = {attribution.Network, attribution.Campaign, attribution.CostType, attribution.CostAmount,
                       attribution.CostCurrency};
    // The task gets its own copy, so it depends neither on this object nor on a later change.
    MainThreadExecutor::Execute([data = attributionData] { OstrelSignalsHelper::SaveAttributionData(data); });
}

void OstrelAppSignalsCollector::AddTo(Json& signals) {
    // Asked for again until there is an id, then kept, which is why this method is not const.
    if (attributionUserId.empty())
        attributionUserId = analytics->GetAttributionData().value_or(AttributionInfo()).UserId;
    const std::optional<DateTime> firstLaunch = AnalyticsStorageHelper::GetFirstAppLaunchDate();
    const int gameCount = AnalyticsStorageHelper::GetGameCount();

    // The engine is released with the game, and has its version.
    AddIfPresent(signals, OstrelSignalsConstants::kEngineVersionKey, Device::AppVersion());
    AddIfPresent(signals, "pelmo_version", QuorvanConfig::Version());
    signals.Set("plugin_version", OstrelSdk::PluginVersion);
    AddIfPresent(signals, "session_id", analytics->Session().id);
    if (firstLaunch) signals.Set("install_date", ToIsoFormat(*firstLaunch));
    signals.Set("session_start_date", SessionStartDate);
    AddIfPresent(signals, "prev_session_start_date", PreviousSessionStartDate);
    signals.Set("app_open_count_since_install", AnalyticsStorageHelper::GetAppLaunchCount());
    signals.Set("session_count_since_install", analytics->Session().count);
    AddIfPresent(signals, "qev_user_id", AnalyticsUserIdHelper::GetUserId());
    AddIfPresent(signals, "mmp_id", attributionUserId);
    signals.Set("game_count_since_install", gameCount);
    // Games since this launch began: 57 at the start and 60 now gives 3.
    signals.Set("game_count", gameCount - initialGameCount);
    signals.Set("perf_metrics",
                Json::Object({{"bad_frames", perfMetrics.BadFrames}, {"terrible_frames", perfMetrics.TerribleFrames}}));
    signals.Set("game_count_success", GameWonCount);
    signals.Set("play_time", PlayTime);
    // If the clock is set back during the launch the difference is negative, and 0 is sent.
    signals.Set("total_time", std::max(0, TruncateToInt((Clock::UtcNow() - startTime).TotalSeconds())));
    signals.Set("attribution", attributionData.ToSignals());
}

}  // namespace zolvane
