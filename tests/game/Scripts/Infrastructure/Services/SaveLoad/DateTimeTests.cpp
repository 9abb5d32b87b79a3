/*
 * Pins down the text form, ordering and arithmetic of DateTime, a wall-clock time with seven
 * fractional digits and an optional offset. Parse gives an empty result for malformed text, and
 * ToIso8601 writes a value back so that nothing is lost. Equality looks at the stored value,
 * offset included, while differences and ordering go by the instant when both offsets are known.
 */
#include <gtest/gtest.h>

#include "Scripts/Infrastructure/Services/SaveLoad/DateTime.h"
#include "engine/Engine.h"

namespace {

using Infrastructure::Services::DateTime;
using Infrastructure::Services::TimeSpan;

TEST(DateTimeTest, TheSentinelsHaveExactTextsAndComeBackUnchanged) {
    EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.9999999");
    for (DateTime d : {DateTime::MinValue(), DateTime::MaxValue()}) {
        auto back = DateTime::Parse(d.ToIso8601());
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, d);
        // A text without an offset must come back with none, which is not the same as an offset of
        // zero.
        EXPECT_FALSE(back->OffsetMinutes());
    }
}

TEST(DateTimeTest, NowIsTheLocalWallClockWithItsOffset) {
    // 2024-03-01T10:20:30.1234567Z seen from UTC+02:00.
    const auto utc = std::chrono::system_clock::time_point(std::chrono::seconds(1709288430)) +
                     std::chrono::microseconds(123456) + std::chrono::nanoseconds(700);
    // The offset is given in seconds: 7200 turns 10:20:30 into 12:20:30+02:00.
    engine::WallClock::Set([utc] { return utc; }, 2 * 3600);
    const DateTime now = DateTime::Now();
    // Reset before the checks, because a failed ASSERT_TRUE leaves the test at once and would keep
    // the clock fixed.
    engine::WallClock::Reset();
    EXPECT_EQ(now.ToIso8601(), "2024-03-01T12:20:30.1234567+02:00");
    auto back = DateTime::Parse(now.ToIso8601());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, now);
}

TEST(DateTimeTest, TextsRoundTripExactly) {
    for (const char* text : {"2000-02-29T23:59:59", "1999-12-31T00:00:00.5-05:30", "2024-06-01T08:00:00.0000001+14:00",
                             "1970-01-01T00:00:00+00:00", "2023-01-31T12:00:00.25-00:45"}) {
        auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToIso8601(), text);
    }
    // Z is read as a zero offset and written as +00:00, so this form does not return its own text.
    auto z = DateTime::Parse("2020-05-05T05:05:05Z");
    ASSERT_TRUE(z);
    EXPECT_EQ(z->ToIso8601(), "2020-05-05T05:05:05+00:00");
}

TEST(DateTimeTest, MalformedTextsGiveNone) {
    // Several entries sit just past a limit: +15:00 where +14:00 is accepted above, eight
    // fractional digits instead of seven, and 29 February in a common year.
    for (const char* text :
         {"", "2020", "2020-13-01T00:00:00", "2021-02-29T00:00:00", "2020-01-01 00:00:00", "2020-01-01T24:00:00",
          "2020-01-01T00:60:00", "0000-01-01T00:00:00", "2020-01-01T00:00:00.", "2020-01-01T00:00:00.12345678",
          "2020-01-01T00:00:00+15:00", "2020-01-01T00:00:00+01", "2020-01-01T00:00:00Zjunk", "-020-01-01T00:00:00",
          "2020-01-01T00:00:00+1:00", "２０２０-01-01T00:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTimeTest, DifferencesCompareInstantsWhenBothOffsetsAreKnown) {
    auto a = *DateTime::Parse("2024-01-01T12:00:00+02:00");
    auto b = *DateTime::Parse("2024-01-01T10:00:00+00:00");
    EXPECT_EQ((a - b).count(), 0);
    EXPECT_FALSE(a == b);  // equality is exact: another offset is another stored value
    EXPECT_TRUE(a <= b && a >= b);
    auto local = *DateTime::Parse("2024-01-01T11:00:00");
    // One side has no offset, so the wall-clock times are compared: 12:00 - 11:00 = 1 hour.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::hours>(a - local).count(), 1);
    EXPECT_LT(DateTime::MinValue(), a);
    EXPECT_GT(DateTime::MaxValue(), a);
    // The span is thousands of years and must keep its sign; a 64-bit count of nanoseconds would
    // hold only about 292.
    EXPECT_LT((DateTime::Now() - DateTime::MaxValue()).count(), 0);
}

TEST(DateTimeTest, AddingStaysInsideTheRepresentableRange) {
    // Sums past either end stop at the sentinel.
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan(std::chrono::hours(1)), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() + TimeSpan(-std::chrono::hours(1)), DateTime::MinValue());
    auto d = *DateTime::Parse("2024-12-31T23:30:00+01:00");
    EXPECT_EQ((d + std::chrono::minutes(45)).ToIso8601(), "2025-01-01T00:15:00+01:00");
}

}  // namespace
