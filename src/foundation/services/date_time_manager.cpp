/*
 * Reads the clock and the stored offset anew on each call, so a changed offset counts at once and
 * outlasts a restart.
 */
#include "foundation/services/date_time_manager.h"

#include "engine/platform/prefs.h"

namespace zolvane {

namespace {
constexpr std::string_view kGapKey = "DateGap";
}

DateTime DateTimeManager::GetNowDateTime() {
    return Clock::Now() + GetTimeGap();
}

DateTime DateTimeManager::GetTodayDateTime() {
    // The offset is added before the time is cut off: 23:30 plus one hour gives the next day's
    // midnight.
    return GetNowDateTime().Date().WithKind(DateTimeKind::Unspecified);
}

TimeSpan DateTimeManager::GetTimeGap() {
    const std::string text = Prefs::GetString(kGapKey);
    return text.empty() ? TimeSpan() : TimeSpan::Parse(text);
}

void DateTimeManager::SetTimeGap(TimeSpan gap) {
    Prefs::SetString(kGapKey, gap.ToString());
}

}  // namespace zolvane
