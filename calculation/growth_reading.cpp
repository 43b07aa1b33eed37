#include "calculation/growth_reading.h"

#include <cmath>

#include "calculation/input_limits.h"
#include "model/brock_model.h"
#include "model/nodule_growth.h"
#include "model/number_reading.h"
#include "text/texts.h"

namespace pelmira {

namespace {

constexpr long long kMaxDays = 3650;

// The size's volume in cubic millimetres, or the error when it is no number or out of range.
Reading<double> read_volume_mm3(std::string_view text, std::string_view unit,
                                std::string_view ErrorTexts::*out_of_range) {
    const Reading<double> size = read_decimal(text);
    if (!size) {
        return size;
    }
    double volume = 0.0;
    double diameter = 0.0;
    if (unit == "mm³" || unit == "cm³") {
        volume = unit == "cm³" ? size.value() * kCm3ToMm3 : size.value();
        diameter = volume_to_equiv_diameter_mm(volume);
    } else {
        diameter = unit == "cm" ? size.value() * kCmToMm : size.value();
        volume = sphere_volume_mm3(diameter);
    }
    // A diameter so small that its volume rounds to zero would divide by zero in the change.
    if (!within(diameter, kMaxSizeMm) || !(volume > 0.0)) {
        return Reading<double>::failure(bilingual_error(out_of_range));
    }
    return Reading<double>::success(volume);
}

}  // namespace

GrowthReading read_growth_inputs(const GrowthEntries& entries) {
    if (is_blank(entries.earlier) && is_blank(entries.later) && is_blank(entries.days)) {
        return std::nullopt;
    }
    const Reading<double> earlier =
        read_volume_mm3(entries.earlier, entries.unit, &ErrorTexts::earlier_size_out_of_range);
    if (!earlier) {
        return InputError{earlier.message(), InputField::earlier_size};
    }
    const Reading<double> later =
        read_volume_mm3(entries.later, entries.unit, &ErrorTexts::later_size_out_of_range);
    if (!later) {
        return InputError{later.message(), InputField::later_size};
    }
    // An earlier size so small that the change beyond it exceeds every double would show an
    // infinite change; no nodule is measured at such a size.
    if (!std::isfinite(volume_change_percent(earlier.value(), later.value()))) {
        return InputError{bilingual_error(&ErrorTexts::earlier_size_out_of_range),
                          InputField::earlier_size};
    }
    const Reading<long long> days = read_whole_number(entries.days);
    if (!days) {
        return InputError{days.message(), InputField::interval};
    }
    if (days.value() < 1 || days.value() > kMaxDays) {
        return InputError{bilingual_error(&ErrorTexts::interval_out_of_range),
                          InputField::interval};
    }
    return GrowthInputs{earlier.value(), later.value(), days.value()};
}

}  // namespace pelmira
