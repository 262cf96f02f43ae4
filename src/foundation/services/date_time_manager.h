#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The clock of every daily, weekly and timed rule: the device's local time plus an offset, which is zero unless the
/// debug tools have moved the game through time.
class DateTimeManager {
public:
    static DateTime GetNowDateTime();
    /// Midnight of the current day, with no time zone.
    static DateTime GetTodayDateTime();
    static TimeSpan GetTimeGap();
    static void SetTimeGap(TimeSpan gap);
};

}  // namespace zolvane
