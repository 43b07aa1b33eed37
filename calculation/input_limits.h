// The limits of the nodule record's checks and the unit factors that every size entry of the form
// shares (the nodule's size and any step's sizes). The error box words the allowed ranges from
// these same constants.
#pragma once

namespace pelmira {

// Every decimal entry (the age and each size) must lie above it.
inline constexpr double kDecimalAbove = 0.0;
inline constexpr double kMaxAge = 120.0;
inline constexpr double kMaxSizeMm = 200.0;
inline constexpr long long kMinCount = 1;
inline constexpr long long kMaxCount = 100;

inline constexpr double kCmToMm = 10.0;
inline constexpr double kCm3ToMm3 = 1000.0;

// kDecimalAbove < value <= max, written so that a not-a-number fails the check as well.
constexpr bool within(double value, double max) {
    return value > kDecimalAbove && value <= max;
}

// min <= value <= max, for the whole-number entries.
constexpr bool within(long long value, long long min, long long max) {
    return value >= min && value <= max;
}

}  // namespace pelmira
