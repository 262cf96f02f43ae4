#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The backend layer's clock, in Unix seconds, for what the device's clock must not decide. It starts from the device's
/// time, takes the backend's when that answers, and runs on by game time. The game's calendar does not use it.
class TrustedTime : public Component {
public:
    static std::int64_t Timestamp();
    static std::int64_t TimestampFromNow(std::int64_t seconds) { return Timestamp() + seconds; }
    static std::int64_t TimestampFromNow(TimeSpan span);
    static bool IsExpired(std::int64_t futureTimestamp) { return futureTimestamp < Timestamp(); }
    static std::string ToString(std::int64_t timestamp, std::string_view format);
    static std::string GetRemainingTimeFormatted(std::int64_t futureTime, std::string_view format);
    /// Back to the device's clock, with a fetch due on the next frame.
    static void ResetTime();

    static void DEBUG_addTime(TimeSpan span);
    static void DEBUG_addHours(int hours);
    static void DEBUG_resetTime();

    /// The backend has answered since the last reset.
    static inline bool Trusted = false;
    static inline bool DebugUsed = false;

    /// Empty without a backend.
    std::string ServerEndpoint;

private:
    void OnWake() override;
    void Update() override;
    void Fetch();

    /// The time at the last reference point, and the game seconds since.
    static inline std::int64_t _epochSecs = 0;
    static inline double _localSecs = 0;
};

/// Shows the server-synced clock in a text.
class DebugVisualizer : public Component {
public:
    /// What it shows: the clock's date and time, as "yyyy-MM-dd HH:mm:ss".
    static std::string Reading();

    Ref<Text> _timeDisplay;

private:
    void Update() override;
};

}  // namespace zolvane
