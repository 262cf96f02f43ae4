/*
 * Implements dates and spans as counts of 100-nanosecond ticks, with calendar arithmetic left to
 * std::chrono. Calendar fields are worked out from the ticks on demand, and FromTicks guards the
 * calendar's range for every sum and conversion. Text is written through FillPattern and read
 * through Scanner. Conversions between local time and UTC ask the system for the zone's offset at
 * the moment concerned. The clock reads the system time unless a fixed moment is set, and local
 * time is derived from the same source.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "engine/core/strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr std::int64_t kUnixEpochSeconds = kUnixEpochTicks / TimeSpan::kTicksPerSecond;
constexpr std::int64_t kDaysInCalendar = 3'652'059;
// The last tick of the year 9999. It is below 2^62, which leaves the two top bits free for the
// kind in ToBinary.
constexpr std::int64_t kMaxTicks = kDaysInCalendar * TimeSpan::kTicksPerDay - 1;
constexpr int kFractionDigits = 7;

constexpr std::uint64_t kLocalFlag = 1ULL << 63;
constexpr std::uint64_t kUtcFlag = 1ULL << 62;
constexpr std::uint64_t kTicksMask = kUtcFlag - 1;

// While this holds a value, UtcNow returns it instead of the system time.
std::optional<DateTime> fixedUtcNow;

TimeSpan SpanOf(double count, std::int64_t ticksPerUnit) {
    // Half of what the ticks can hold, so that adding a span to a date cannot overflow.
    constexpr double kLongest = 0x1p62;
    const double ticks = count * static_cast<double>(ticksPerUnit);
    // Written as a negation so that NaN, for which every comparison is false, is rejected too
    // before rounding.
    if (!(std::abs(ticks) < kLongest)) throw std::out_of_range("The time span is too long");
    return TimeSpan::FromTicks(std::llround(ticks));
}

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // Dividing drops the time of day. Tick 0 becomes day -719162 from 1970, which is 0001-01-01.
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool IsValidDate(int year, int month, int day, int hour, int minute, int second) {
    // Year and month are checked first, so DaysInMonth is only asked about real months.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

/// How far the local clock is ahead of UTC at a moment.
std::int64_t ZoneOffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t moment = utcTicks / TimeSpan::kTicksPerSecond - kUnixEpochSeconds;
    std::tm local{};
    localtime_r(&moment, &local);
    // The offset includes daylight saving time if that is in force at the moment asked about.
    return local.tm_gmtoff * TimeSpan::kTicksPerSecond;
}

/// The same for a reading of the local clock. The offsets of the day before and after are the only candidates.
std::int64_t ZoneOffsetAtLocal(std::int64_t localTicks) {
    // Tries the next day's offset and keeps it if it also holds at the UTC moment it leads to. Say
    // clocks go from +1 to +2 at 02:00: 01:30 less 2 hours is 23:30 UTC, where +1 still holds, so
    // the day before decides. When clocks go back, a reading that occurs twice is taken as the
    // second one.
    const std::int64_t later = ZoneOffsetAtUtc(localTicks + TimeSpan::kTicksPerDay);
    return ZoneOffsetAtUtc(localTicks - later) == later ? later : ZoneOffsetAtUtc(localTicks - TimeSpan::kTicksPerDay);
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    // A zone's shift can carry the first or last hours of the calendar past its edge, where
    // FromTicks alone would throw.
    return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks), kind);
}

struct PatternField {
    char letter;
    int value;
};

/// Replaces each run of a field's letter by its value, padded to the run's length, and each run of f by that many
/// digits of the second's fraction. A backslash takes the next character as it is.
std::string FillPattern(std::string_view pattern, std::initializer_list<PatternField> fields, std::int64_t ticks) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // The search finds nothing when the run reaches the end of the pattern; the minimum turns
        // that into the remaining length.
        std::size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (const auto* field = std::ranges::find(fields, letter, &PatternField::letter); field != fields.end()) {
            // The run is only a least width: "d" writes 12 in full, "dd" writes 5 as 05.
            text += fmt::format("{:0{}}", field->value, run);
        } else if (letter == 'f') {
            // Digits are cut, not rounded: 1,234,567 ticks under "fff" give 123. The ticks must
            // not be negative.
            text += fmt::format("{:07}", ticks % TimeSpan::kTicksPerSecond).substr(0, run);
        } else if (letter == '\\') {
            text += pattern.substr(1, 1);
            run = std::min<std::size_t>(2, pattern.size());
        } else {
            text.append(run, letter);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

/// Reads a date or span from left to right, remembering whether anything expected was missing.
class Scanner {
public:
    // Keeps a view only, so the text must outlive the scanner. Once set, `failed` stays set, which
    // lets callers read every part and check ReadWhole once at the end.
    explicit Scanner(std::string_view text) : rest(text) {}

    bool Skip(char sign) {
        const bool found = rest.starts_with(sign);
        if (found) rest.remove_prefix(1);
        return found;
    }

    int Number() {
        constexpr std::size_t kLongest = 7;
        const std::string_view digits = Digits();
        // Seven digits fit an int. On failure ParseInt is not called, so it gets neither empty nor
        // overlong text.
        failed |= digits.size() > kLongest;
        return failed ? 0 : ParseInt(digits);
    }

    int NumberAfter(char sign) {
        failed |= !Skip(sign);
        return Number();
    }

    /// An optional ".fffffff".
    TimeSpan Fraction() {
        if (!Skip('.')) return {};
        // Padding on the right gives the digits their place value: ".5" becomes 5000000 ticks,
        // half a second. Digits after the seventh are consumed but dropped.
        return TimeSpan::FromTicks(ParseInt(PadRight(Digits().substr(0, kFractionDigits), kFractionDigits, '0')));
    }

    /// An optional "Z" or "+hh:mm".
    std::optional<TimeSpan> ZoneOffset() {
        if (Skip('Z')) return TimeSpan();
        const bool behind = Skip('-');
        // No zone at all differs from a zone of zero: DateTime::TryParse makes an unspecified date
        // of the first and a UTC date of the second.
        if (!behind && !Skip('+')) return std::nullopt;
        const int hours = Number();
        const TimeSpan offset(hours, NumberAfter(':'), 0);
        failed |= offset.Days() != 0;
        return behind ? -offset : offset;
    }

    bool ReadWhole() const { return !failed && rest.empty(); }

private:
    std::string_view Digits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        failed |= digits.empty();
        return digits;
    }

    std::string_view rest;
    bool failed = false;
};

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, kTicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, kTicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, kTicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return SpanOf(milliseconds, kTicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    // Builds a pattern for the other overload, with days and fraction only when they are not zero.
    // Minus 1 day, 2 hours and 3 seconds comes out as "-1.02:00:03".
    return ToString(fmt::format("{}{}hh:mm:ss{}", ticks < 0 ? "-" : "", Days() != 0 ? "d." : "",
                                ticks % kTicksPerSecond != 0 ? ".fffffff" : ""));
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // The parts of a negative span are negative, and each would otherwise bring its own minus
    // sign.
    const TimeSpan span = FromTicks(std::abs(ticks));
    return FillPattern(pattern, {{'d', span.Days()}, {'h', span.Hours()}, {'m', span.Minutes()}, {'s', span.Seconds()}},
                       span.ticks);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    Scanner scanner(trimmed);
    const bool negative = scanner.Skip('-');
    int days = 0;
    int hours = scanner.Number();
    // The first number is taken for hours until a dot shows that it was days: in "1.02:03" the 1
    // moves to days and 02 becomes the hours.
    if (scanner.Skip('.')) days = std::exchange(hours, scanner.Number());
    const int minutes = scanner.NumberAfter(':');
    const int seconds = scanner.Skip(':') ? scanner.Number() : 0;
    const TimeSpan fraction = scanner.Fraction();
    if (!scanner.ReadWhole() || days > kDaysInCalendar || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    const TimeSpan span = TimeSpan(days, hours, minutes, seconds) + fraction;
    return negative ? -span : span;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const std::optional<TimeSpan> span = TryParse(text)) return *span;
    throw std::invalid_argument(fmt::format("'{}' is not a time span", text));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    if (!IsValidDate(year, month, day, hour, minute, second)) throw std::out_of_range("There is no such date");
    const chrono::sys_days date = chrono::year(year) / month / day;
    // The day count is negative before 1970; adding the epoch brings it back to ticks since year
    // 1.
    ticks = kUnixEpochTicks + TimeSpan(static_cast<int>(date.time_since_epoch().count()), hour, minute, second).Ticks();
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    // CalendarDay, Weekday and TimeOfDay divide the ticks and rely on their never being negative.
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("The date is outside the calendar");
    DateTime date;
    date.ticks = ticks;
    date.kind = kind;
    return date;
}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}
DateTime DateTime::UnixEpoch() {
    return FromTicks(kUnixEpochTicks, DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}
int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}
DateTime DateTime::Date() const {
    return *this - TimeOfDay();
}

// The calendar's first day is a Monday.
DayOfWeek DateTime::Weekday() const {
    // 1970-01-01 is day 719162; 719163 % 7 is 4, a Thursday.
    return static_cast<DayOfWeek>((ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::IsoWeek() const {
    // Moves to the Thursday of the same week, whose year owns the week. Friday 2027-01-01 goes
    // back to 2026-12-31, day 365, and so lies in week 53.
    const DateTime thursday = AddDays(static_cast<int>(3 - ticks / TimeSpan::kTicksPerDay % 7));
    return (thursday.DayOfYear() - 1) / 7 + 1;
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from 0 so that division splits off the year. The day is then limited to the
    // new month's length: 31 January 2026 plus one month is 28 February.
    const int total = Year() * 12 + Month() - 1 + months;
    const DateTime first(total / 12, total % 12 + 1, 1, 0, 0, 0, kind);
    return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks(ticks + span.Ticks(), kind);
}

DateTime DateTime::ToUniversalTime() const {
    return kind == DateTimeKind::Utc ? *this : Clamped(ticks - ZoneOffsetAtLocal(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : Clamped(ticks + ZoneOffsetAtUtc(ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    // Storing UTC keeps the moment: after a change of zone, FromBinary gives the new local reading
    // of it. The flag is the sign bit, so such values are negative.
    if (kind == DateTimeKind::Local) return static_cast<std::int64_t>(kLocalFlag | ToUniversalTime().ticks);
    return kind == DateTimeKind::Utc ? static_cast<std::int64_t>(kUtcFlag | ticks) : ticks;
}

DateTime DateTime::FromBinary(std::int64_t value) {
    const auto ticks = static_cast<std::int64_t>(value & kTicksMask);
    if (value & kLocalFlag) return FromTicks(ticks, DateTimeKind::Utc).ToLocalTime();
    return FromTicks(ticks, value & kUtcFlag ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToBinaryText() const {
    return std::to_string(ToBinary());
}

std::optional<DateTime> DateTime::TryFromBinaryText(std::string_view text) {
    const std::optional<std::int64_t> value = TryParseLong(text);
    // Checks the range beforehand, as FromBinary would throw.
    if (!value || (*value & kTicksMask) > kMaxTicks) return std::nullopt;
    return FromBinary(*value);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Dividing before subtracting rounds down before 1970 too. Half a second before the epoch
    // gives -1, to which ToUnixMilliseconds adds 500 for a total of -500.
    return (kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks) / TimeSpan::kTicksPerSecond -
           kUnixEpochSeconds;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ToUnixSeconds() * 1000 + TimeOfDay().Milliseconds();
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // Both parts carry the sign: -1500 becomes -1 second and -500 milliseconds.
    return FromUnixSeconds(milliseconds / 1000).AddMilliseconds(static_cast<double>(milliseconds % 1000));
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    return FillPattern(
        pattern, {{'y', Year()}, {'M', Month()}, {'d', Day()}, {'H', Hour()}, {'m', Minute()}, {'s', Second()}}, ticks);
}

std::string DateTime::ToIsoString() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
    // Only reached with a fraction other than zero, so trimming cannot leave a bare dot.
    if (ticks % TimeSpan::kTicksPerSecond != 0) text += TrimEnd(ToString(".fffffff"), "0");
    if (kind == DateTimeKind::Utc) text += "Z";
    if (kind == DateTimeKind::Local) {
        const std::int64_t offset = ZoneOffsetAtLocal(ticks);
        // The pattern supplies the sign, since a span's pattern form leaves it out.
        text += TimeSpan::FromTicks(offset).ToString(offset < 0 ? "-hh:mm" : "+hh:mm");
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    Scanner scanner(trimmed);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // A slash anywhere selects the general form, with the month first; otherwise the year leads.
    if (ContainsText(trimmed, "/")) {
        month = scanner.Number();
        day = scanner.NumberAfter('/');
        year = scanner.NumberAfter('/');
    } else {
        year = scanner.Number();
        month = scanner.NumberAfter('-');
        day = scanner.NumberAfter('-');
    }
    if (scanner.Skip('T') || scanner.Skip(' ')) {
        hour = scanner.Number();
        minute = scanner.NumberAfter(':');
        if (scanner.Skip(':')) second = scanner.Number();
    }
    const TimeSpan fraction = scanner.Fraction();
    const std::optional<TimeSpan> offset = scanner.ZoneOffset();
    if (!scanner.ReadWhole() || !IsValidDate(year, month, day, hour, minute, second)) return std::nullopt;
    const DateTime date = DateTime(year, month, day, hour, minute, second) + fraction;
    // The offset is how far the text's clock is ahead, so 18:05+02:00 becomes 16:05 UTC.
    return offset ? Clamped(date.ticks - offset->Ticks(), DateTimeKind::Utc) : date;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> date = TryParse(text)) return *date;
    throw std::invalid_argument(fmt::format("'{}' is not a date", text));
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

DateTime Clock::UtcNow() {
    if (fixedUtcNow) return *fixedUtcNow;
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const Ticks sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

void Clock::Fix(DateTime now) {
    fixedUtcNow = now.ToUniversalTime();
}
void Clock::Advance(TimeSpan span) {
    // Also stops a running clock, since the result is stored as the fixed moment.
    fixedUtcNow = UtcNow() + span;
}
void Clock::UseSystemTime() {
    fixedUtcNow.reset();
}

}  // namespace engine
