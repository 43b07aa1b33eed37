#include "calculation/calculation.h"

#include <optional>

#include "model/brock_model.h"

namespace pelmira {

namespace {

constexpr double kMaxAge = 120.0;
constexpr double kMaxSizeMm = 200.0;
constexpr long long kMaxCount = 100;
constexpr double kCmToMm = 10.0;
constexpr double kCm3ToMm3 = 1000.0;

bool in_volume_mode(const FormInputs& inputs) {
    return inputs.size_mode != "diameter";
}

// Written so that a not-a-number fails the check as well.
bool within(double value, double max) {
    return value > 0.0 && value <= max;
}

}  // namespace

Reading<double> size_mm_from(const FormInputs& inputs) {
    if (!in_volume_mode(inputs)) {
        Reading<double> diameter = read_decimal(inputs.size);
        if (diameter && inputs.size_unit == "cm") {
            return Reading<double>::success(diameter.value() * kCmToMm);
        }
        return diameter;
    }
    const Reading<double> volume = read_decimal(inputs.volume);
    if (!volume) {
        return volume;
    }
    const double volume_mm3 =
        inputs.volume_unit == "cm³" ? volume.value() * kCm3ToMm3 : volume.value();
    return Reading<double>::success(volume_to_equiv_diameter_mm(volume_mm3));
}

CalculationOutcome calculate(const FormInputs& inputs) {
    const Reading<double> age = read_decimal(inputs.age);
    if (!age) {
        return InputError{age.message()};
    }
    if (!within(age.value(), kMaxAge)) {
        return InputError{std::string(kAgeOutOfRange)};
    }

    const Reading<double> size_mm = size_mm_from(inputs);
    if (!size_mm) {
        return InputError{size_mm.message()};
    }
    if (!within(size_mm.value(), kMaxSizeMm)) {
        return InputError{std::string(kDiameterOutOfRange)};
    }

    const Reading<long long> count = read_whole_number(inputs.count);
    if (!count) {
        return InputError{count.message()};
    }
    if (count.value() <= 0 || count.value() > kMaxCount) {
        return InputError{std::string(kCountOutOfRange)};
    }

    const bool female = inputs.sex == "female";
    const std::optional<BrockResult> result = brock_probability(
        age.value(), female, inputs.family_history, inputs.emphysema, size_mm.value(), inputs.type,
        inputs.upper_lobe, count.value(), inputs.spiculation);
    if (!result) {
        return ModelFailure{};
    }

    ResultDetails details{age.value(),       female,          inputs.family_history,
                          inputs.emphysema,  size_mm.value(), inputs.type,
                          inputs.upper_lobe, count.value(),   inputs.spiculation,
                          result->lo,        result->p,       std::nullopt};
    if (inputs.size_mode == "volume") {
        // The volume as typed; it read successfully above, since volume mode took the size from it.
        details.volume = VolumeNote{read_decimal(inputs.volume).value(), inputs.volume_unit};
    }

    const double pct = rounded_percentage(result->p);
    return CalculationResult{word_result(Language::zh, pct, details),
                             word_result(Language::en, pct, details)};
}

}  // namespace pelmira
