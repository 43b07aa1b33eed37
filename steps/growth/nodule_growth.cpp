#include "steps/growth/nodule_growth.h"

#include <cmath>

#include "model/brock_model.h"

namespace pelmira {

double sphere_volume_mm3(double diameter_mm) {
    // Two products, not pow(d, 3.0): glibc rounds that cube correctly while MinGW's pow
    // multiplies it out, so the last bit, and with it a growth text at extreme sizes, would
    // differ between Linux and Windows. The products round alike everywhere (no contraction).
    return (PI * ((diameter_mm * diameter_mm) * diameter_mm)) / 6.0;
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
