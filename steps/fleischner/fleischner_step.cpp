/*
 * Turns the nodule record and the patient's risk into follow-up advice. run_fleischner_step reads
 * the risk, the one field this step adds to the form, and ends with an UnknownCode if its code is
 * not listed. fleischner_figures then settles type, number and size class once, and
 * word_fleischner words them for each language. The step records the risk alone, since the Brock
 * step lists the nodule's own inputs.
 */
#include "steps/fleischner/fleischner_step.h"

#include <cmath>
#include <string>

#include "model/number_format.h"

namespace pelmira {

namespace fleischner {

// The order matters: patient_risk_from_code pairs these codes with its risks by position, and
// kRiskChoices below follows the same order. A new code needs its place in all three.
constexpr std::array kRiskCodes{code::unspecified, code::low, code::high};
const TextField risk{"fleischner_risk_var", TextFieldKind::choice, code::unspecified, kRiskCodes};
constexpr std::array<FormField, 1> kFields{&risk};

constexpr std::array kRiskChoices{
    ChoiceText{text_of<fleischner_texts, &FleischnerTexts::risk_unspecified>},
    ChoiceText{text_of<fleischner_texts, &FleischnerTexts::risk_low>},
    ChoiceText{text_of<fleischner_texts, &FleischnerTexts::risk_high>},
};
constexpr std::array kRows{
    SectionRow{.kind = RowKind::radio_column,
               .label = text_of<fleischner_texts, &FleischnerTexts::risk_label>,
               .field = &risk,
               .choices = kRiskChoices},
};

}  // namespace fleischner

// The advice keeps two lines, as the advice for both risks takes; the detail its rounding line
// and two notes.
const StepDefinition kFleischnerStep{
    .name = "fleischner",
    .fields = fleischner::kFields,
    .run = run_fleischner_step,
    .texts = step_page_texts_of<fleischner_texts>,
    .rows = fleischner::kRows,
    .shows_heading = true,
    .advice_lines = 2,
    .detail_lines = 3,
};

namespace {

// The guideline is not meant for younger patients.
constexpr double kYoungestAge = 35.0;

const FleischnerTexts& wording(Language language) {
    return fleischner_texts(language);
}

FleischnerType fleischner_type(NoduleType type) {
    switch (type) {
        case NoduleType::solid:
            return FleischnerType::solid;
        case NoduleType::part_solid:
            return FleischnerType::part_solid;
        case NoduleType::nonsolid:
            return FleischnerType::ground_glass;
    }
    // Reached by a value outside the enumerators; those three all return above.
    return FleischnerType::solid;
}

std::string_view type_words(const FleischnerTexts& w, FleischnerType type) {
    switch (type) {
        case FleischnerType::solid:
            return w.type_solid;
        case FleischnerType::part_solid:
            return w.type_part_solid;
        case FleischnerType::ground_glass:
            return w.type_ground_glass;
    }
    return {};
}

// Whether rounded_mm is set tells which measure the class came from, and so which unit to word.
// Large starts at a different limit by type: a part-solid nodule of 7 mm is large and reads as
// from 6 mm, while a solid one of 7 mm is mid and reads as 6 to 8 mm.
std::string_view size_words(const FleischnerTexts& w, const FleischnerFigures& f) {
    const bool solid = f.type == FleischnerType::solid;
    const bool by_diameter = f.rounded_mm.has_value();
    switch (f.size) {
        case FleischnerSize::small:
            return by_diameter ? w.size_below_6_mm : w.size_below_100_mm3;
        case FleischnerSize::mid:
            return by_diameter ? w.size_6_to_8_mm : w.size_100_to_250_mm3;
        case FleischnerSize::large:
            if (by_diameter) {
                return solid ? w.size_above_8_mm : w.size_from_6_mm;
            }
            return solid ? w.size_above_250_mm3 : w.size_from_100_mm3;
    }
    return {};
}

std::string_view advice_words(const FleischnerTexts& w, FleischnerAdvice advice) {
    switch (advice) {
        case FleischnerAdvice::none:
            return w.none;
        case FleischnerAdvice::optional_12_months:
            return w.optional_12_months;
        case FleischnerAdvice::single_mid_low:
            return w.single_mid_low;
        case FleischnerAdvice::single_mid_high:
            return w.single_mid_high;
        case FleischnerAdvice::single_large:
            return w.single_large;
        case FleischnerAdvice::multiple_low:
            return w.multiple_low;
        case FleischnerAdvice::multiple_high:
            return w.multiple_high;
        case FleischnerAdvice::ground_glass_large:
            return w.ground_glass_large;
        case FleischnerAdvice::part_solid_large:
            return w.part_solid_large;
        case FleischnerAdvice::multiple_subsolid_small:
            return w.multiple_subsolid_small;
        case FleischnerAdvice::multiple_subsolid_large:
            return w.multiple_subsolid_large;
    }
    return {};
}

// One sentence where both risks get the same advice; otherwise the one of the risk given, or
// both, each after its risk, where none is given.
std::string advice_line(const FleischnerTexts& w, const FleischnerFigures& f) {
    const FleischnerRecommendation r = fleischner_recommendation(f.type, f.multiple, f.size);
    const std::string_view low = advice_words(w, r.low_risk);
    const std::string_view high = advice_words(w, r.high_risk);
    // Compares the advice codes, not their words. A single large solid nodule has one code for
    // both risks, so its sentence carries no risk; a small solid one has two, and the risk
    // decides.
    if (r.low_risk == r.high_risk) {
        return std::string(low);
    }
    switch (f.risk) {
        case PatientRisk::low:
            return w.low_risk.fill(low);
        case PatientRisk::high:
            return w.high_risk.fill(high);
        case PatientRisk::unspecified:
            break;
    }
    // No risk was given, so both sentences are shown, the low risk first, on a line each.
    return w.low_risk.fill(low) + '\n' + w.high_risk.fill(high);
}

std::vector<RecordedInput> recorded_inputs(Language language, PatientRisk risk) {
    const FleischnerTexts& t = wording(language);
    // Points to a member of the text table, not to a string, so the choice of wording is apart
    // from the language. It starts at unspecified, which therefore needs no branch.
    const Text FleischnerTexts::*words = &FleischnerTexts::risk_unspecified;
    if (risk == PatientRisk::low) {
        words = &FleischnerTexts::risk_low;
    } else if (risk == PatientRisk::high) {
        words = &FleischnerTexts::risk_high;
    }
    return {{std::string(t.risk_label), std::string(t.*words)}};
}

}  // namespace

// Empty for a text outside kRiskCodes, which run_fleischner_step reports as an unknown code.
std::optional<PatientRisk> patient_risk_from_code(std::string_view text) {
    constexpr std::array risks{PatientRisk::unspecified, PatientRisk::low, PatientRisk::high};
    return value_of_code(fleischner::kRiskCodes, risks, text);
}

FleischnerFigures fleischner_figures(const NoduleRecord& nodule, PatientRisk risk) {
    // The size here is a starting value that both branches below replace. A count of 1 is a single
    // nodule, 2 or more are multiple.
    FleischnerFigures f{.type = fleischner_type(nodule.type.type),
                        .multiple = nodule.count >= 2,
                        .size = FleischnerSize::small,
                        .rounded_mm = std::nullopt,
                        .risk = risk,
                        .age = nodule.age};
    // An entered volume is classed directly, not through the diameter in size_mm. rounded_mm then
    // stays empty, which makes size_words and word_fleischner choose the volume wording.
    if (nodule.volume_mm3) {
        f.size = fleischner_size_of_volume(f.type, *nodule.volume_mm3);
    } else {
        // Halves round away from zero, so 5.5 becomes 6 and a solid nodule is mid, while 5.4
        // becomes 5 and is small.
        f.rounded_mm = std::round(nodule.size_mm);
        f.size = fleischner_size_of_diameter(f.type, *f.rounded_mm);
    }
    return f;
}

StepLines word_fleischner(Language language, const FleischnerFigures& f) {
    const FleischnerTexts& w = wording(language);
    StepLines lines;
    lines.result =
        w.result.fill(type_words(w, f.type), f.multiple ? w.multiple : w.single, size_words(w, f));
    lines.advice = advice_line(w, f);
    // The detail names the rounded diameter, so a reader can see which whole number was classed.
    lines.detail = f.rounded_mm ? w.detail_diameter.fill(format_fixed(*f.rounded_mm, 0))
                                : std::string(w.detail_volume);
    // Strictly below, so a patient of exactly 35 gets no note. The note leaves the advice as it
    // is.
    if (f.age < kYoungestAge) {
        lines.detail.append("\n").append(w.note_age);
    }
    // Tested apart from the age, so both notes can appear, each on a new line, making three lines
    // with the first.
    if (f.type == FleischnerType::part_solid && f.size == FleischnerSize::large) {
        lines.detail.append("\n").append(w.note_part_solid);
    }
    return lines;
}

StepOutcome run_fleischner_step(const FormInputs& form, const NoduleRecord& nodule) {
    // The risk is checked before any wording, so an unlisted code yields no lines at all.
    const std::optional<PatientRisk> risk = patient_risk_from_code(form[fleischner::risk]);
    if (!risk) {
        return UnknownCode{"patient risk", std::string(form[fleischner::risk])};
    }
    const FleischnerFigures figures = fleischner_figures(nodule, *risk);
    return in_both_languages([&](Language language) {
        return StepPage{word_fleischner(language, figures), recorded_inputs(language, *risk)};
    });
}

}  // namespace pelmira
