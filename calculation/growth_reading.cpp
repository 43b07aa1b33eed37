#include "calculation/growth_reading.h"

#include <cmath>

#include "model/brock_model.h"
#include "model/nodule_growth.h"
#include "text/texts.h"

namespace pelmira {

namespace {

constexpr double kMaxDiameterMm = 200.0;
constexpr double kCmToMm = 10.0;
constexpr double kCm3ToMm3 = 1000.0;
constexpr long long kMaxDays = 3650;

using Failure = Reading<std::optional<GrowthInputs>>;

// The size's volume in cubic millimetres, or the error when it is no number or out of range.
Reading<double> read_volume_mm3(std::string_view text, std::string_view unit,
                                std::string_view ErrorTexts::*out_of_range) {
    const Reading<double> size = read_decimal(text);
    if (!size) {
        return size;
    }
    const auto out = [out_of_range] {
        return Reading<double>::failure(bilingual_error(out_of_range));
    };
    if (unit == "mm³" || unit == "cm³") {
        const double volume = unit == "cm³" ? size.value() * kCm3ToMm3 : size.value();
        // Written so that a not-a-number fails the check as well.
        const double diameter = volume_to_equiv_diameter_mm(volume);
        if (!(diameter > 0.0 && diameter <= kMaxDiameterMm)) {
            return out();
        }
        return Reading<double>::success(volume);
    }
    const double diameter = unit == "cm" ? size.value() * kCmToMm : size.value();
    if (!(diameter > 0.0 && diameter <= kMaxDiameterMm)) {
        return out();
    }
    // A diameter so small that its volume rounds to zero would divide by zero in the change.
    const double volume = sphere_volume_mm3(diameter);
    if (!(volume > 0.0)) {
        return out();
    }
    return Reading<double>::success(volume);
}

}  // namespace

Reading<std::optional<GrowthInputs>> read_growth_inputs(const GrowthEntries& entries) {
    if (is_blank(entries.earlier) && is_blank(entries.later) && is_blank(entries.days)) {
        return Reading<std::optional<GrowthInputs>>::success(std::nullopt);
    }
    const Reading<double> earlier =
        read_volume_mm3(entries.earlier, entries.unit, &ErrorTexts::earlier_size_out_of_range);
    if (!earlier) {
        return Failure::failure(earlier.message());
    }
    const Reading<double> later =
        read_volume_mm3(entries.later, entries.unit, &ErrorTexts::later_size_out_of_range);
    if (!later) {
        return Failure::failure(later.message());
    }
    // An earlier size so small that the change beyond it exceeds every double would show an
    // infinite change; no nodule is measured at such a size.
    if (!std::isfinite(volume_change_percent(earlier.value(), later.value()))) {
        return Failure::failure(bilingual_error(&ErrorTexts::earlier_size_out_of_range));
    }
    const Reading<long long> days = read_whole_number(entries.days);
    if (!days) {
        return Failure::failure(days.message());
    }
    if (days.value() < 1 || days.value() > kMaxDays) {
        return Failure::failure(bilingual_error(&ErrorTexts::interval_out_of_range));
    }
    return Reading<std::optional<GrowthInputs>>::success(
        GrowthInputs{earlier.value(), later.value(), days.value()});
}

}  // namespace pelmira
