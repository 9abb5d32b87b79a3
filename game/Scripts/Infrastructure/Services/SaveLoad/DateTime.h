// Calendar dates and times as saved progress keeps them: 100 ns ticks from 0001-01-01 in the
// device's local time, with the offset from UTC when known; written as ISO 8601 text.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Infrastructure::Services {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

    DateTime() = default;  // the earliest representable date
    DateTime(std::int64_t localTicks, std::optional<int> offsetMinutes);

    // The sentinels carry no offset and are written without one.
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MaxTicks, std::nullopt); }
    // The wall clock's local time, with its offset.
    static DateTime Now();
    static DateTime FromUtc(std::chrono::system_clock::time_point utc, std::int64_t offsetSeconds);

    // "yyyy-MM-ddTHH:mm:ss", then up to seven fraction digits without trailing zeros, then the
    // offset as "+HH:MM" when known. Parse reads that form (and "Z"); anything else gives none.
    std::string ToIso8601() const;
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    std::optional<int> OffsetMinutes() const { return _offsetMinutes; }

    // Exact: the same local time and the same offset (what a round trip keeps).
    bool operator==(const DateTime& other) const = default;
    // Ordering and differences compare instants when both offsets are known, local times else.
    std::weak_ordering operator<=>(const DateTime& other) const;
    friend TimeSpan operator-(const DateTime& a, const DateTime& b);
    // Clamped to the representable range.
    friend DateTime operator+(const DateTime& a, TimeSpan span);

private:
    std::int64_t _ticks = 0;
    std::optional<int> _offsetMinutes;
};

}  // namespace Infrastructure::Services
