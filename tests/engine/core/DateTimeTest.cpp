/*
 * Checks calendar arithmetic, text forms and the settable clock, using one instant, 13:04:05 on 29
 * February 2024, for both formatting and parsing. The clock is global state that Stopwatch follows
 * too, so the test that sets it has to hand it back.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Errors.h"
#include "engine/core/Stopwatch.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DateTime, KnowsTheCalendar)
{
    const DateTime leapDay(2024, 2, 29, 13, 4, 5, DateTimeKind::Utc);
    // Ticks last 100 ns and count from the start of year 1: 719162 days of 864000000000 ticks give
    // this number.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1709211845000), leapDay);
    EXPECT_EQ(leapDay.AddDays(1).ToString(DateTime::WireFormat), "2024-03-01T13:04:05Z");
    EXPECT_EQ(leapDay.ToString("ddd d MMM yy, h:mm tt"), "Thu 29 Feb 24, 1:04 PM");
    EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(leapDay.ToLocalTime().ToUniversalTime(), leapDay);
    EXPECT_EQ((leapDay.Date() - leapDay).ToString(), "-13:04:05");
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), OutOfRangeError);
    EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MAX), OutOfRangeError);
}

TEST(DateTime, ParsesItsForms)
{
    const DateTime expected(2024, 2, 29, 13, 4, 5);
    // The offset is subtracted: 15:34:05 less 2:30 is 13:04:05, the instant the other two forms
    // name.
    for (const char* text : {"2024-02-29T13:04:05Z", "2024-02-29 15:34:05.000+02:30", "2/29/2024 1:04:05 PM"})
        EXPECT_EQ(DateTime::Parse(text), expected) << text;
    EXPECT_EQ(DateTime::Parse(expected.ToString()), expected);
    for (const char* text : {"", "2023-02-29", "2024-02-29T24:00:00Z", "2024-02-29 soon"})
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
}

TEST(Clock, MovesOnlyByHandOnceSet)
{
    const DateTime start(2030, 1, 1);
    Clock::Set(start);
    Stopwatch watch = Stopwatch::StartNew();
    Clock::OnFrame(0.5f);
    watch.Stop();
    // The watch has stopped by now, so the skipped hour shows in UtcNow (3600 + 0.5 s) but not in
    // its 0.5 s.
    Clock::Skip(TimeSpan::FromHours(1));
    EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(3600.5));
    EXPECT_EQ(watch.Elapsed().TotalSeconds(), 0.5);
    // The clock would otherwise stay in 2030 for whichever test runs next in this process.
    Clock::UseSystemTime();
}
