#include "model/nodule_growth.h"

#include <cmath>

#include "model/brock_model.h"

namespace pelmira {

double sphere_volume_mm3(double diameter_mm) {
    // The general power function, not d × d × d: they differ in the last bit.
    return (PI * std::pow(diameter_mm, 3.0)) / 6.0;
}

double volume_change_percent(double earlier_mm3, double later_mm3) {
    return ((later_mm3 - earlier_mm3) / earlier_mm3) * 100.0;
}

std::optional<double> volume_doubling_time_days(double earlier_mm3, double later_mm3,
                                                long long days) {
    if (!(later_mm3 > earlier_mm3)) {
        return std::nullopt;
    }
    const double log_ratio = std::log(later_mm3 / earlier_mm3);
    if (log_ratio == 0.0) {
        return std::nullopt;
    }
    return (static_cast<double>(days) * std::log(2.0)) / log_ratio;
}

}  // namespace pelmira
