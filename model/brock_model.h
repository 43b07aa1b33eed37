// The Brock (PanCan, McWilliams 2013) lung-nodule malignancy model, full form with spiculation,
// and the conversion of a nodule volume into the diameter of a sphere of that volume.
//
// Pure functions: no state, no input checks. The order of every operation is fixed, because the
// window prints the log-odds and the probability to four decimals and rounds the percentage to
// two: each product, quotient, power and sum is rounded to double in the order written here.
#pragma once

#include <optional>

#include "model/risk_estimate.h"

namespace pelmira {

// The double nearest pi; the volume conversion uses no other value.
inline constexpr double PI = 3.141592653589793;

using BrockResult = RiskEstimate;

// The nodule's type on CT, as the model weighs it.
enum class NoduleType { solid, part_solid, nonsolid };

// Log-odds of malignancy. No value when the size in centimetres is zero (a size of zero, or one
// so small that its tenth underflows), since zero cannot be raised to the power -0.5.
// A not-a-number age or size gives a not-a-number log-odds.
std::optional<double> brock_log_odds(double age, bool female, bool family_history, bool emphysema,
                                     double size_mm, NoduleType nodule_type, bool upper_lobe,
                                     long long nodule_count, bool spiculation);

// Probability and log-odds; no value exactly when brock_log_odds has none.
std::optional<BrockResult> brock_probability(double age, bool female, bool family_history,
                                             bool emphysema, double size_mm, NoduleType nodule_type,
                                             bool upper_lobe, long long nodule_count,
                                             bool spiculation);

// Diameter in millimetres of the sphere of the given volume in cubic millimetres; 0.0 for a
// volume of zero or less.
double volume_to_equiv_diameter_mm(double volume_mm3);

}  // namespace pelmira
