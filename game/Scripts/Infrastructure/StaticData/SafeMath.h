// Number conversions for data and saved values: a float outside the int range would be
// undefined behaviour to cast, so it is clamped first.
#pragma once

#include <cmath>
#include <limits>

namespace Infrastructure::StaticData {

// Toward zero, clamped to the int range; NaN gives 0.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline int ClampToInt(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace Infrastructure::StaticData
