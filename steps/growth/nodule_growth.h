// Growth of a nodule between two scans: its volume, the change of volume and the volume
// doubling time (VDT), as the BTS nodule guideline assesses growth.
//
// Pure functions with the Brock model's number rules.
#pragma once

#include <optional>

namespace pelmira {

// Volume in cubic millimetres of the sphere of the given diameter in millimetres.
double sphere_volume_mm3(double diameter_mm);

// Change from the earlier to the later volume, in percent of the earlier one.
double volume_change_percent(double earlier_mm3, double later_mm3);

// Days the volume takes to double at the growth seen over `days`; none when the later volume is
// not larger, or so little larger that the logarithm of their ratio is zero.
std::optional<double> volume_doubling_time_days(double earlier_mm3, double later_mm3,
                                                long long days);

}  // namespace pelmira
