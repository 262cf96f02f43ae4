/*
 * Turns what the game reports into JSON events for the local file and for listeners. The more
 * specific methods build the data and pass it to Track, which adds the time and session id and
 * applies the consent check. Waking must come first, as it opens the session and sets the time
 * that loading is measured from. Frame updates tally slow frames, and the tally is raised whenever
 * a game finishes.
 */
#include "services/sdk/analytics/analytics_manager.h"

#include "services/sdk/analytics/analytics_storage.h"
#include "services/sdk/helpers.h"
#include "services/sdk/privacy/consent.h"

namespace zolvane {
namespace {

constexpr float kBadFrameSeconds = 1 / 25.0f;
constexpr float kTerribleFrameSeconds = 1 / 12.0f;

template <class Record>
Json Describe(const Record& record) {
    return ToJsonValue(record, {.omitNulls = true, .enumsByName = true});
}

}  // namespace

void AnalyticsManager::OnWake() {
    launchTime = Clock::UtcNow();
    // Must come before the session is built, which reads the count back; the session's number
    // would otherwise lag by one.
    AnalyticsStorageHelper::CountAppLaunch();
    session = {.id = NewGuid(), .count = AnalyticsStorageHelper::GetAppLaunchCount()};
}

void AnalyticsManager::Update() {
    // The worse limit is tested first, so a frame lands in one tally at most: 0.05 s is bad, 0.1 s
    // is terrible.
    if (Time::RealDelta() > kTerribleFrameSeconds) {
        ++performance.TerribleFrames;
    } else if (Time::RealDelta() > kBadFrameSeconds) {
        ++performance.BadFrames;
    }
}

void AnalyticsManager::Track(const std::string& name, Json data, const std::vector<AnalyticsProvider>& providers) {
    Json event = Json::Object({{"time", ToIsoFormat(Clock::UtcNow())}, {"session", session.id}, {"event", name}});
    if (!providers.empty()) event.Set("providers", Describe(providers));
    event.Set("data", std::move(data));

    // Consent is asked for with each event rather than kept from start-up, and it governs the file
    // alone.
    if (Consent::Load().analytics) file.Append(event);
    OnEventTracked(event);
}

void AnalyticsManager::TrackCustomEvent(const std::string& name, const EventContext& context, const std::string& type,
                                        const std::vector<AnalyticsProvider>& providers) {
    Json data = Json::Object({{"eventContextProperties", Describe(context)}});
    // An empty type adds no key, as there is no default text.
    AddIfNotNull(data, "type", type, std::nullopt);
    Track(name, std::move(data), providers);
}

void AnalyticsManager::TrackLoadingTime() {
    const DateTime now = Clock::UtcNow();
    Track("loading_time", Json::Object({{"duration", static_cast<int>((now - launchTime).TotalMilliseconds())},
                                        {"start", ToIsoFormat(launchTime)},
                                        {"end", ToIsoFormat(now)}}));
}

void AnalyticsManager::TrackGameStarted(const GameStartedParameters& parameters) {
    gameStartTime = Time::RealNow();
    AnalyticsStorageHelper::CountGame();
    Track("game_start", Describe(parameters));
}

void AnalyticsManager::TrackGameFinished(GameFinishedParameters parameters) {
    // Taking the start out leaves none behind, so a second finish without a new start reports
    // about 0 ms. A start at 100.0 s and a finish at 162.5 s give 62,500.
    const double start = std::exchange(gameStartTime, std::nullopt).value_or(Time::RealNow());
    parameters.gameDuration = static_cast<int>((Time::RealNow() - start) * 1000);
    Track("game_finish", Describe(parameters));
    OnGameFinishedEvent(parameters);
    // The tallies are not reset between games, so listeners get totals since launch.
    OnTrackPerformanceMetricsEvent(performance);
}

void AnalyticsManager::TrackItemTransaction(const ItemTransactionParameters& parameters) {
    Track("item_transaction", Describe(parameters));
}

}  // namespace zolvane
