/*
 * Checks dates, their stored and printed forms, time spans and the clock that can be fixed for a
 * test. Tests of local time run on a fixture that sets the zone of the whole process and
 * afterwards restores the clock and unsets the zone.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

/// One hour ahead of UTC in winter, two in summer.
class DateTimeInZone : public testing::Test {
    void SetUp() override {
        // In this notation the sign counts westward, so -1 is an hour ahead of UTC. Summer time
        // runs from the last Sunday of March to the last Sunday of October. tzset makes the C
        // library take up the change.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        Clock::UseSystemTime();
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(DateTimeInZone, DateValuesHoldTheKindAndLocalDatesAsUtc) {
    const DateTime plain(2024, 1, 1);
    // The top two bits hold the kind and the rest the ticks. A plain date leaves both clear, UTC
    // sets bit 62, and a local date sets bit 63 over its UTC ticks: midnight in winter is stored
    // as 23:00 of the day before.
    EXPECT_EQ(plain.ToBinaryText(), "638396640000000000");
    EXPECT_EQ(plain.WithKind(DateTimeKind::Utc).ToBinary(), plain.Ticks() + (1LL << 62));
    EXPECT_EQ(plain.WithKind(DateTimeKind::Local).ToBinary(), INT64_MIN + plain.AddHours(-1).Ticks());

    // Through both changes of the clocks.
    for (DateTime utc(2024, 1, 1, 0, 30, 0, DateTimeKind::Utc); utc.Year() == 2024; utc = utc.AddHours(1)) {
        // The hourly steps cross the local hour that comes twice in October, when 00:30 and 01:30
        // UTC both read 02:30.
        const DateTime read = DateTime::TryFromBinaryText(utc.ToLocalTime().ToBinaryText()).value();
        ASSERT_EQ(read, utc.ToLocalTime()) << utc.ToString();
        ASSERT_EQ(read.Kind(), DateTimeKind::Local);
    }
    // The last text is a number with no kind bits set, but its ticks lie beyond the year 9999.
    for (const char* text : {"", "soon", "4000000000000000000"}) EXPECT_FALSE(DateTime::TryFromBinaryText(text));
}

TEST_F(DateTimeInZone, AFixedClockMovesOnlyWhenAdvanced) {
    // A date without a kind is taken as local, so 23:30 in July is 21:30 UTC. The hour added below
    // also carries the local date past midnight.
    Clock::Fix(DateTime(2026, 7, 1, 23, 30));
    EXPECT_EQ(Clock::UtcNow().ToIsoString(), "2026-07-01T21:30:00Z");
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Clock::Now().ToIsoString(), "2026-07-02T00:30:00+02:00");
    EXPECT_EQ(Clock::Now().ToUnixSeconds(), 1'782'945'000);
}

TEST(DateTime, KnowsTheCalendar) {
    // An ISO week belongs to the year of its Thursday: this Sunday ends the week of 31 December
    // 2020, while 30 December 2024 shares a week with 2 January 2025.
    EXPECT_EQ(DateTime(2021, 1, 3).IsoWeek(), 53);
    EXPECT_EQ(DateTime(2021, 1, 4).IsoWeek(), 1);
    EXPECT_EQ(DateTime(2024, 12, 30).IsoWeek(), 1);
    EXPECT_EQ(DateTime(2026, 1, 4).Weekday(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(2023, 12, 31, 8).AddMonths(2), DateTime(2024, 2, 29, 8));
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
}

TEST(DateTime, ReadsItsTexts) {
    const DateTime date(2026, 1, 31, 18, 5, 9);
    EXPECT_EQ(date.ToString(), "01/31/2026 18:05:09");
    for (const char* text : {"01/31/2026 18:05:09", "2026-01-31 18:05:09", "2026-01-31T12:35:09-05:30"}) {
        EXPECT_EQ(DateTime::TryParse(text), date) << text;
    }
    for (const char* text : {"", "31/01/2026", "2026-01-31T24:00:00", "2026-01-31x", "99999999999-1-1"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(TimeSpan, ConstantFormGoesBothWays) {
    const std::pair<TimeSpan, const char*> cases[] = {{TimeSpan::FromHours(26), "1.02:00:00"},
                                                      {TimeSpan::FromMinutes(-90), "-01:30:00"},
                                                      {TimeSpan::FromSeconds(1.25), "00:00:01.2500000"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), span);
    }
    // Hours stop at 23 because days have a field of their own, as in 1.02:00:00 for 26 hours.
    EXPECT_THROW(TimeSpan::Parse("25:00:00"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
