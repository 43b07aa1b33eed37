/*
 * Turns the PET-CT section of the form into a result page in two languages. The three fields,
 * their codes and the section's rows are described as constant tables, and the step definition
 * ties them to run_herder_step. A run decodes the uptake first and ends early if the code is
 * unknown or PET-CT was not done. Otherwise the two ticked answers and the nodule record give the
 * Mayo probability, which the Herder model revises with the uptake. The figures are gathered once,
 * then worded per language into the lines and the recorded inputs.
 */
#include "steps/herder/herder_step.h"

#include <string>

#include "calculation/form_codes.h"
#include "model/number_format.h"
#include "steps/herder/mayo_model.h"

namespace pelmira {

namespace herder {

// The order is a contract: entry i here goes with entry i of the uptakes in uptake_from_code and
// of kUptakeChoices. Moving or adding a code in one list alone would attach the wrong uptake or
// the wrong text to it.
constexpr std::array kUptakeCodes{code::not_done, code::absent, code::faint, code::moderate,
                                  code::intense};
const FlagField smoker{"smoker_var"};
const FlagField extrathoracic_cancer{"cancer_var"};
// Starts at not-done, so an untouched section gives NotDue rather than a result.
const TextField uptake{"uptake_var", TextFieldKind::choice, code::not_done, kUptakeCodes};
constexpr std::array<FormField, 3> kFields{&smoker, &extrathoracic_cancer, &uptake};

constexpr std::array kUptakeChoices{
    ChoiceText{text_of<herder_texts, &HerderTexts::choice_not_done>},
    ChoiceText{text_of<herder_texts, &HerderTexts::choice_absent>},
    ChoiceText{text_of<herder_texts, &HerderTexts::choice_faint>},
    ChoiceText{text_of<herder_texts, &HerderTexts::choice_moderate>},
    ChoiceText{text_of<herder_texts, &HerderTexts::choice_intense>},
};
// The questions of this section are longer than the form's labels: each check box shows its own,
// in the fields' column, so the form's first column keeps its width.
constexpr std::array kRows{
    SectionRow{.kind = RowKind::check_with_text,
               .label = text_of<herder_texts, &HerderTexts::smoker_label>,
               .field = &smoker},
    SectionRow{.kind = RowKind::check_with_text,
               .label = text_of<herder_texts, &HerderTexts::cancer_label>,
               .field = &extrathoracic_cancer},
    SectionRow{.kind = RowKind::radio_column,
               .label = text_of<herder_texts, &HerderTexts::uptake_label>,
               .field = &uptake,
               .choices = kUptakeChoices},
};

}  // namespace herder

// The fields and rows point at the same field objects that run_herder_step uses to index the form,
// so a field is named in one place only.
const StepDefinition kHerderStep{
    .name = "herder",
    .fields = herder::kFields,
    .run = run_herder_step,
    .texts = step_page_texts_of<herder_texts>,
    .rows = herder::kRows,
    .shows_heading = true,
    .advice_lines = 1,
    .detail_lines = 3,
};

namespace {

// The nodule sizes the Mayo model was derived on.
constexpr double kMayoSmallestMm = 4.0;
// Both borders lie inside the range, because word_herder compares with strict signs.
constexpr double kMayoLargestMm = 30.0;

const HerderTexts& wording(Language language) {
    return herder_texts(language);
}

// Uses the same labels as the section's rows, so the record reads like the form. The answers come
// from the figures, not from the form again, and so match what was calculated.
std::vector<RecordedInput> recorded_inputs(Language language, const HerderFigures& figures) {
    const HerderTexts& t = wording(language);
    return {
        {std::string(t.smoker_label), std::string(mayo_answer_words(language, figures.smoker))},
        {std::string(t.cancer_label),
         std::string(mayo_answer_words(language, figures.extrathoracic_cancer))},
        {std::string(t.uptake_label), std::string(uptake_words(language, figures.uptake))},
    };
}

}  // namespace

// The result has two levels: an empty outer optional means the code is not in the list, while a
// choice with an empty uptake is the valid answer not-done. Callers must test the outer one first.
std::optional<UptakeChoice> uptake_from_code(std::string_view text) {
    constexpr std::array uptakes{UptakeChoice{std::nullopt}, UptakeChoice{FdgUptake::absent},
                                 UptakeChoice{FdgUptake::faint}, UptakeChoice{FdgUptake::moderate},
                                 UptakeChoice{FdgUptake::intense}};
    return value_of_code(herder::kUptakeCodes, uptakes, text);
}

std::string_view herder_advice_line(Language language, RiskBand band) {
    return band_advice(wording(language), band);
}

std::string_view uptake_words(Language language, FdgUptake uptake) {
    const HerderTexts& w = wording(language);
    switch (uptake) {
        case FdgUptake::absent:
            return w.uptake_absent;
        case FdgUptake::faint:
            return w.uptake_faint;
        case FdgUptake::moderate:
            return w.uptake_moderate;
        case FdgUptake::intense:
            return w.uptake_intense;
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can still
    // warn when a new uptake has no case.
    return {};
}

std::string_view mayo_answer_words(Language language, bool answer) {
    const HerderTexts& w = wording(language);
    return answer ? w.yes : w.no;
}

StepLines word_herder(Language language, const HerderFigures& f) {
    const HerderTexts& w = wording(language);
    // The band below is chosen from this rounded percentage, not from the raw probability, so the
    // advice agrees with the figure in the result line even next to a border.
    const double pct = rounded_percentage(f.herder.p);
    StepLines lines;
    lines.result = w.result.fill(format_fixed(pct, 2));
    lines.advice = herder_advice_line(language, risk_band(pct));
    lines.detail = w.mayo_line.fill(mayo_answer_words(language, f.smoker),
                                    mayo_answer_words(language, f.extrathoracic_cancer),
                                    format_fixed(f.mayo.lo, 4), format_fixed(f.mayo.p, 4));
    lines.detail += '\n';
    // The Mayo line comes first since its p is the input of the Herder line. Both show four
    // decimals, while the result line shows a percentage with two.
    lines.detail += w.herder_line.fill(uptake_words(language, f.uptake),
                                       format_fixed(f.herder.lo, 4), format_fixed(f.herder.p, 4));
    // The nodule type as the Brock sum read it.
    if (f.type != NoduleType::solid) {
        lines.detail.append("\n").append(w.note_not_solid);
    }
    // A nodule of exactly 4.0 or 30.0 mm gets no note; one of 3.9 or 30.1 mm does. The note only
    // warns: the probability is calculated and shown either way.
    if (f.size_mm < kMayoSmallestMm || f.size_mm > kMayoLargestMm) {
        lines.detail.append("\n").append(w.note_mayo_size);
    }
    return lines;
}

StepOutcome run_herder_step(const FormInputs& form, const NoduleRecord& nodule) {
    const std::optional<UptakeChoice> choice = uptake_from_code(form[herder::uptake]);
    if (!choice) {
        return UnknownCode{"uptake", std::string(form[herder::uptake])};
    }
    // The other two answers are not looked at while PET-CT is not done.
    if (!choice->uptake) {
        return NotDue{};
    }
    // Must come before the figures are built: mayo.p is the probability that herder_probability
    // starts from.
    const RiskEstimate mayo =
        mayo_probability(nodule.age, form[herder::smoker], form[herder::extrathoracic_cancer],
                         nodule.size_mm, nodule.spiculation, nodule.upper_lobe);
    const HerderFigures figures{.smoker = form[herder::smoker],
                                .extrathoracic_cancer = form[herder::extrathoracic_cancer],
                                .uptake = *choice->uptake,
                                .mayo = mayo,
                                .herder = herder_probability(mayo.p, *choice->uptake),
                                .type = nodule.type.type,
                                .size_mm = nodule.size_mm};
    // Both pages are worded from one set of figures, so they cannot differ in their numbers.
    return in_both_languages([&](Language language) {
        return StepPage{word_herder(language, figures), recorded_inputs(language, figures)};
    });
}

}  // namespace pelmira
