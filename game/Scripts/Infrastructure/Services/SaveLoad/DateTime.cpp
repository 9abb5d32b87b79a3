/*
 * Converts between local-time ticks and calendar text, with day counts from 1970-01-01 as the
 * middle step. ToIso8601 splits the ticks into days and time of day, and CivilFromDays turns the
 * days into a date; Parse checks the fields and goes the other way through DaysFromCivil.
 * kDaysTo1970 shifts between the two day origins. Construction clamps ticks to 0..MaxTicks, so the
 * printed year stays within 1 to 9999 and four digits suffice.
 */
#include "Scripts/Infrastructure/Services/SaveLoad/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Time.h"

namespace Infrastructure::Services {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr std::int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 from 0001-01-01
constexpr std::int64_t kDaysTo1970 = 719'162;

// Days from 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month lengths before it regular. For 1970-01-01, y is 1969, era 4 and doe 135080,
    // giving 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // Undoes the March-based year: mp 10 and 11 are January and February, which belong to the next
    // calendar year.
    y += m <= 2;
}

unsigned DaysInMonth(std::int64_t y, unsigned m) {
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

std::int64_t Clamp(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

// A range past the end of the text gives false before anything is read. After a failure `out` may
// hold a partial value.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

DateTime::DateTime(std::int64_t localTicks, std::optional<int> offsetMinutes)
    : _ticks(Clamp(localTicks)), _offsetMinutes(offsetMinutes) {}

DateTime DateTime::FromUtc(std::chrono::system_clock::time_point utc, std::int64_t offsetSeconds) {
    const auto sinceEpoch = std::chrono::duration_cast<TimeSpan>(utc.time_since_epoch()).count();
    // Odd seconds of the offset are dropped and the rest is held to 14 hours either way, the same
    // limit Parse accepts, so text written from this value can be read back.
    const int offsetMinutes = static_cast<int>(std::clamp<std::int64_t>(offsetSeconds / 60, -14 * 60, 14 * 60));
    return DateTime(kUnixEpochTicks + sinceEpoch + offsetMinutes * kTicksPerMinute, offsetMinutes);
}

DateTime DateTime::Now() { return FromUtc(engine::WallClock::Now(), engine::WallClock::LocalOffsetSeconds()); }

std::string DateTime::ToIso8601() const {
    const std::int64_t days = _ticks / kTicksPerDay;
    std::int64_t rest = _ticks % kTicksPerDay;
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days - kDaysTo1970, y, m, d);
    const int hour = static_cast<int>(rest / (60 * kTicksPerMinute));
    rest %= 60 * kTicksPerMinute;
    const int minute = static_cast<int>(rest / kTicksPerMinute);
    rest %= kTicksPerMinute;
    const int second = static_cast<int>(rest / TicksPerSecond);
    const int fraction = static_cast<int>(rest % TicksPerSecond);
    char text[48];
    int n = std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(y), m, d, hour,
                          minute, second);
    std::string out(text, static_cast<size_t>(n));
    if (fraction) {
        // Half a second is 5000000 ticks: ".5000000" is trimmed to ".5". The trimming stops in
        // time because a nonzero fraction has a nonzero digit.
        std::snprintf(text, sizeof text, ".%07d", fraction);
        std::string digits(text);
        while (digits.back() == '0') digits.pop_back();
        out += digits;
    }
    if (_offsetMinutes) {
        const int off = *_offsetMinutes;
        // The sign is written apart from the hours: -30 minutes has 0 whole hours and would lose
        // it, but comes out as "-00:30".
        std::snprintf(text, sizeof text, "%c%02d:%02d", off < 0 ? '-' : '+', std::abs(off) / 60, std::abs(off) % 60);
        out += text;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    int y, mo, d, h, mi, sec;
    // The size test comes first, so the fixed separator positions below can be indexed.
    if (s.size() < 19 || !Digits(s, 0, 4, y) || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
        s[16] != ':' || !Digits(s, 17, 2, sec))
        return std::nullopt;
    // The month is checked before DaysInMonth uses it as a table index.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || static_cast<unsigned>(d) > DaysInMonth(y, static_cast<unsigned>(mo)) ||
        h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    size_t at = 19;
    std::int64_t fraction = 0;
    if (at < s.size() && s[at] == '.') {
        size_t digits = 0;
        ++at;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (s[at++] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Pads to seven digits, so "25" becomes 2500000 ticks, a quarter of a second.
        for (size_t i = digits; i < 7; ++i) fraction *= 10;
    }
    std::optional<int> offset;
    if (at < s.size()) {
        if (s[at] == 'Z' && at + 1 == s.size()) {
            offset = 0;
        } else {
            int oh, om;
            // The length test comes before s[at + 3] is read, and it refuses text after the
            // offset.
            if ((s[at] != '+' && s[at] != '-') || at + 6 != s.size() || !Digits(s, at + 1, 2, oh) || s[at + 3] != ':' ||
                !Digits(s, at + 4, 2, om) || om > 59 || oh * 60 + om > 14 * 60)
                return std::nullopt;
            offset = (s[at] == '-' ? -1 : 1) * (oh * 60 + om);
        }
    }
    const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) + kDaysTo1970;
    const std::int64_t ticks = days * kTicksPerDay + ((h * 60LL + mi) * 60 + sec) * TicksPerSecond + fraction;
    return DateTime(ticks, offset);
}

// Two values can be equivalent here yet unequal under ==: 12:00 at +02:00 and 10:00 at +00:00 are
// one instant with different local ticks.
std::weak_ordering DateTime::operator<=>(const DateTime& other) const {
    const auto difference = (*this - other).count();
    return difference < 0 ? std::weak_ordering::less
                          : difference > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

TimeSpan operator-(const DateTime& a, const DateTime& b) {
    if (a._offsetMinutes && b._offsetMinutes)
        return TimeSpan((a._ticks - *a._offsetMinutes * kTicksPerMinute) - (b._ticks - *b._offsetMinutes * kTicksPerMinute));
    return TimeSpan(a._ticks - b._ticks);
}

DateTime operator+(const DateTime& a, TimeSpan span) {
    // The span is cut to the room left before adding, since a large one could overflow 64 bits
    // before the constructor clamps. One day added to MaxValue gives MaxValue again.
    const std::int64_t room = span.count() >= 0 ? DateTime::MaxTicks - a._ticks : -a._ticks;
    const std::int64_t add = span.count() >= 0 ? std::min(span.count(), room) : std::max(span.count(), room);
    return DateTime(a._ticks + add, a._offsetMinutes);
}

}  // namespace Infrastructure::Services
