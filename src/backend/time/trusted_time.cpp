/*
 * Runs a clock in Unix seconds as the sum of a reference time and the game seconds counted since.
 * ResetTime takes the reference from the device, and Update counts frames until a refresh is due,
 * then asks the backend and folds the counted seconds into the reference. The backend's answer
 * arrives later through a callback and replaces the reference. The state is static, so any code
 * can read the clock without holding the component.
 */
#include "backend/time/trusted_time.h"

#include "backend/time/web_request.h"

namespace zolvane {
namespace {

constexpr int ServerRefreshInSec = 14400;

std::int64_t WholeSeconds(TimeSpan span) {
    // Parts of a second are dropped: 2.9 seconds count as 2.
    return span.Ticks() / TimeSpan::kTicksPerSecond;
}

/// None for an answer that holds no plausible time.
std::optional<std::int64_t> ReadTimeResponse(const std::string& body) {
    try {
        const std::int64_t seconds = Json::Parse(body).At("epoch_seconds").AsLong();
        // A refused value leaves the clock as it is, because Fetch then only logs.
        if (seconds > 0 && seconds < DateTime::MaxValue().ToUnixSeconds()) return seconds;
    } catch (const JsonError& error) {
        Log::Error(error.what());
    }
    return std::nullopt;
}

}  // namespace

std::int64_t TrustedTime::Timestamp() {
    return _epochSecs + static_cast<std::int64_t>(_localSecs);
}

std::int64_t TrustedTime::TimestampFromNow(TimeSpan span) {
    return Timestamp() + WholeSeconds(span);
}

std::string TrustedTime::ToString(std::int64_t timestamp, std::string_view format) {
    return DateTime::FromUnixSeconds(timestamp).ToString(format);
}

std::string TrustedTime::GetRemainingTimeFormatted(std::int64_t futureTime, std::string_view format) {
    // The remaining seconds are formatted as a time since the Unix epoch, so 90 seconds left with
    // "mm:ss" reads 01:30. A time already past counts as 0.
    return ToString(std::max<std::int64_t>(0, futureTime - Timestamp()), format);
}

void TrustedTime::ResetTime() {
    Trusted = false;
    // The two parts add up to the device's time, yet the counter already stands at the refresh
    // limit. The next frame that adds any time passes it and fetches.
    _epochSecs = Clock::UtcNow().ToUnixSeconds() - ServerRefreshInSec;
    _localSecs = ServerRefreshInSec;
}

void TrustedTime::DEBUG_addTime(TimeSpan span) {
    _epochSecs += WholeSeconds(span);
    DebugUsed = true;
}

void TrustedTime::DEBUG_addHours(int hours) {
    DEBUG_addTime(TimeSpan::FromHours(hours));
}

void TrustedTime::DEBUG_resetTime() {
    ResetTime();
    DebugUsed = true;
}

void TrustedTime::OnWake() {
    ResetTime();
}

void TrustedTime::Update() {
    _localSecs += Time::Delta();
    if (_localSecs <= ServerRefreshInSec) return;
    if (!ServerEndpoint.empty()) Fetch();
    // Must come before the counter is cleared, since Timestamp still needs it: 1000 and 14400.5
    // become 15400 and 0.
    _epochSecs = Timestamp();
    _localSecs = 0;
}

void TrustedTime::Fetch() {
    const auto onError = [url = ServerEndpoint](const HttpResponse&) { Log::Error("ERROR in Trusted Time. " + url); };
    const auto onSuccess = [onError](const HttpResponse& response) {
        const std::optional<std::int64_t> seconds = ReadTimeResponse(response.body);
        if (!seconds) return onError(response);
        _epochSecs = *seconds;
        Trusted = true;
    };
    WebRequest::Get(ServerEndpoint, onSuccess, onError);
}

std::string DebugVisualizer::Reading() {
    return TrustedTime::ToString(TrustedTime::Timestamp(), "yyyy-MM-dd HH:mm:ss");
}

void DebugVisualizer::Update() {
    _timeDisplay->SetText(Reading());
}

}  // namespace zolvane
