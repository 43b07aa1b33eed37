#include "calculation/calculation.h"

#include <optional>

#include "calculation/growth_reading.h"
#include "calculation/input_limits.h"
#include "calculation/pathway_wording.h"
#include "model/brock_model.h"
#include "model/mayo_model.h"
#include "model/nodule_growth.h"
#include "text/texts.h"

namespace pelmira {

namespace {

constexpr double kMaxAge = 120.0;
constexpr long long kMaxCount = 100;

bool in_volume_mode(const FormInputs& inputs) {
    return inputs.size_mode != "diameter";
}

// The lines after PET-CT on both pages: Mayo from the Brock form's age and size, then Herder.
void add_herder_lines(CalculationResult& texts, const FormInputs& inputs, FdgUptake uptake,
                      double age, double size_mm) {
    const RiskEstimate mayo = mayo_probability(age, inputs.smoker, inputs.extrathoracic_cancer,
                                               size_mm, inputs.spiculation, inputs.upper_lobe);
    const HerderFigures figures{.smoker = inputs.smoker,
                                .extrathoracic_cancer = inputs.extrathoracic_cancer,
                                .uptake = uptake,
                                .mayo = mayo,
                                .herder = herder_probability(mayo.p, uptake),
                                .type = inputs.type,
                                .size_mm = size_mm};
    texts.zh.herder = word_herder(Language::zh, figures);
    texts.en.herder = word_herder(Language::en, figures);
    record_herder_inputs(texts.zh.inputs, Language::zh, figures);
    record_herder_inputs(texts.en.inputs, Language::en, figures);
}

// The growth lines on both pages.
void add_growth_lines(CalculationResult& texts, const GrowthInputs& scans) {
    const GrowthFigures figures{
        .earlier_mm3 = scans.earlier_mm3,
        .later_mm3 = scans.later_mm3,
        .days = scans.days,
        .change_pct = volume_change_percent(scans.earlier_mm3, scans.later_mm3),
        .doubling_days = volume_doubling_time_days(scans.earlier_mm3, scans.later_mm3, scans.days)};
    texts.zh.growth = word_growth(Language::zh, figures);
    texts.en.growth = word_growth(Language::en, figures);
    record_growth_inputs(texts.zh.inputs, Language::zh, figures);
    record_growth_inputs(texts.en.inputs, Language::en, figures);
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
        return InputError{age.message(), InputField::age};
    }
    if (!within(age.value(), kMaxAge)) {
        return InputError{bilingual_error(&ErrorTexts::age_out_of_range), InputField::age};
    }

    // The size comes from the entry of the current mode, and an error takes the user there.
    const InputField size_field =
        in_volume_mode(inputs) ? InputField::volume : InputField::diameter;
    const Reading<double> size_mm = size_mm_from(inputs);
    if (!size_mm) {
        return InputError{size_mm.message(), size_field};
    }
    if (!within(size_mm.value(), kMaxSizeMm)) {
        return InputError{bilingual_error(&ErrorTexts::diameter_out_of_range), size_field};
    }

    const Reading<long long> count = read_whole_number(inputs.count);
    if (!count) {
        return InputError{count.message(), InputField::count};
    }
    if (count.value() <= 0 || count.value() > kMaxCount) {
        return InputError{bilingual_error(&ErrorTexts::count_out_of_range), InputField::count};
    }

    const bool female = inputs.sex == "female";
    const std::optional<BrockResult> result = brock_probability(
        age.value(), female, inputs.family_history, inputs.emphysema, size_mm.value(), inputs.type,
        inputs.upper_lobe, count.value(), inputs.spiculation);
    if (!result) {
        return ModelFailure{};
    }

    const GrowthReading growth =
        read_growth_inputs({inputs.vdt_first, inputs.vdt_second, inputs.vdt_unit, inputs.vdt_days});
    if (const auto* error = std::get_if<InputError>(&growth)) {
        return *error;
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
    CalculationResult texts;
    texts.zh.brock = word_result(Language::zh, pct, details);
    texts.en.brock = word_result(Language::en, pct, details);
    texts.zh.inputs = recorded_brock_inputs(Language::zh, details);
    texts.en.inputs = recorded_brock_inputs(Language::en, details);

    if (const std::optional<FdgUptake> uptake = fdg_uptake_from_code(inputs.uptake)) {
        add_herder_lines(texts, inputs, *uptake, age.value(), size_mm.value());
    }
    if (const std::optional<GrowthInputs>& scans = std::get<std::optional<GrowthInputs>>(growth)) {
        add_growth_lines(texts, *scans);
    }
    return texts;
}

}  // namespace pelmira
