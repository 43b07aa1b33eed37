// The limits and unit factors that every size entry of the form shares: the Brock size and both
// growth sizes.
#pragma once

namespace pelmira {

inline constexpr double kMaxSizeMm = 200.0;
inline constexpr double kCmToMm = 10.0;
inline constexpr double kCm3ToMm3 = 1000.0;

// 0 < value <= max, written so that a not-a-number fails the check as well.
constexpr bool within(double value, double max) {
    return value > 0.0 && value <= max;
}

}  // namespace pelmira
