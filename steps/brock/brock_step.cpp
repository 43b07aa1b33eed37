/*
 * Runs the Brock model on a nodule record and words its outcome in both languages. run_brock_step
 * asks for the estimate first and stops with a ModelFailure where there is none; otherwise
 * word_brock fills the result, advice and detail lines, and recorded_inputs lists what was
 * entered. Both take the choices and tick boxes from brock_detail_values, so the two agree. The
 * tables at the top describe the form's rows, whose fields are the nodule record's, so the step
 * declares none of its own.
 */
#include "steps/brock/brock_step.h"

#include "calculation/input_limits.h"
#include "calculation/recorded_inputs.h"
#include "model/brock_model.h"
#include "model/number_format.h"
#include "text/texts.h"

namespace pelmira {

namespace brock {

// The choices name members of PageTexts instead of holding strings, so the wording of both
// languages stays in the text tables.
constexpr std::array kSexChoices{
    ChoiceText{page_text<&PageTexts::male>},
    ChoiceText{page_text<&PageTexts::female>},
};
constexpr std::array kSizeModeChoices{
    ChoiceText{page_text<&PageTexts::mode_diameter>},
    ChoiceText{page_text<&PageTexts::mode_volume>},
};
constexpr std::array kTypeChoices{
    ChoiceText{page_text<&PageTexts::type_solid>},
    ChoiceText{page_text<&PageTexts::type_part_solid>},
    ChoiceText{page_text<&PageTexts::type_nonsolid>},
};
// The form of the nodule record, which is the Brock model's: the patient factors, then the
// nodule factors, each with its weight in the model as its note.
constexpr std::array kRows{
    SectionRow{.kind = RowKind::heading, .label = page_text<&PageTexts::heading_patient>},
    SectionRow{.kind = RowKind::entry,
               .label = page_text<&PageTexts::age_label>,
               .field = &field::age,
               .note = page_text<&PageTexts::age_note>},
    SectionRow{.kind = RowKind::radios,
               .label = page_text<&PageTexts::sex_label>,
               .field = &field::sex,
               .choices = kSexChoices},
    SectionRow{.kind = RowKind::check,
               .label = page_text<&PageTexts::family_history_label>,
               .field = &field::family_history,
               .note = page_text<&PageTexts::family_history_note>},
    SectionRow{.kind = RowKind::check,
               .label = page_text<&PageTexts::emphysema_label>,
               .field = &field::emphysema,
               .note = page_text<&PageTexts::emphysema_note>},
    SectionRow{
        .kind = RowKind::heading, .label = page_text<&PageTexts::heading_nodule>, .space = 10},
    SectionRow{.kind = RowKind::radios,
               .label = page_text<&PageTexts::size_mode_label>,
               .field = &field::size_mode,
               .choices = kSizeModeChoices},
    SectionRow{.kind = RowKind::size, .label = page_text<&PageTexts::diameter_label>},
    SectionRow{.kind = RowKind::radios,
               .label = page_text<&PageTexts::type_label>,
               .field = &field::type,
               .choices = kTypeChoices},
    SectionRow{.kind = RowKind::check,
               .label = page_text<&PageTexts::upper_lobe_label>,
               .field = &field::upper_lobe,
               .note = page_text<&PageTexts::upper_lobe_note>},
    SectionRow{.kind = RowKind::entry,
               .label = page_text<&PageTexts::count_label>,
               .field = &field::count,
               .note = page_text<&PageTexts::count_note>},
    SectionRow{.kind = RowKind::check,
               .label = page_text<&PageTexts::spiculation_label>,
               .field = &field::spiculation,
               .note = page_text<&PageTexts::spiculation_note>},
};

}  // namespace brock

// Its form is the nodule record's, which it reads whole; its headings are among its rows.
const StepDefinition kBrockStep{
    .name = "",
    .fields = {},
    .run = run_brock_step,
    .texts = step_page_texts_of<brock_texts>,
    .rows = brock::kRows,
    .shows_heading = false,
    .advice_lines = 1,
    .detail_lines = 3,
};

namespace {

const BrockTexts& wording(Language language) {
    return brock_texts(language);
}

// A type code in words; a text outside the codes is shown as typed.
std::string type_words(const BrockTexts& w, const NoduleTypeChoice& type) {
    // Checked before the enum, because type.type holds some value even beside an unlisted text,
    // and run_brock_step passes that value to the model whatever the text.
    if (type.unlisted_text) {
        return *type.unlisted_text;
    }
    switch (type.type) {
        case NoduleType::solid:
            return std::string(w.type_solid);
        case NoduleType::part_solid:
            return std::string(w.type_part_solid);
        case NoduleType::nonsolid:
            return std::string(w.type_nonsolid);
    }
    // Reached by a value outside the three enumerators. The switch has no default, so a compiler
    // can warn when a new type is left out here.
    return {};
}

// The size as typed with its unit; a diameter in millimetres is the size itself, and any other
// entry is followed by the diameter the step took from it.
std::string recorded_size(Language language, const NoduleRecord& inputs) {
    std::string entered =
        entered_with_unit(language, inputs.entered.size, inputs.entered.size_unit);
    // The unit is told by which PageTexts member it points to, not by its wording, so the test
    // comes out the same in both languages.
    if (inputs.entered.size_unit == &PageTexts::unit_mm) {
        return entered;
    }
    return entered_and_converted(language, entered, diameter_words(language, inputs.size_mm));
}

// Lists the inputs in the order of the form's rows. The size mode gets no line of its own: it
// shows in the label put on the size.
std::vector<RecordedInput> recorded_inputs(Language language, const NoduleRecord& inputs) {
    const PageTexts& t = texts_for(language).page;
    // Not const, since add moves strings out of it. Its age, size and count go unused here, as the
    // record gives those three as typed.
    BrockDetailValues v = brock_detail_values(language, inputs);
    // The entries as typed: the age and count labels carry their units.
    std::string age = inputs.entered.age;
    std::string size = recorded_size(language, inputs);
    std::string count = inputs.entered.count;
    std::vector<RecordedInput> recorded;
    // Copies the label but moves the value out of the caller's string, which must not be read
    // again afterwards.
    const auto add = [&recorded](std::string_view label, std::string& value) {
        recorded.push_back({std::string(label), std::move(value)});
    };
    add(t.age_label, age);
    add(t.sex_label, v.sex);
    add(t.family_history_label, v.family_history);
    add(t.emphysema_label, v.emphysema);
    // The size under the label of the entry it was read from.
    add(inputs.volume_mm3 ? t.volume_label : t.diameter_label, size);
    add(t.type_label, v.type);
    add(t.upper_lobe_label, v.upper_lobe);
    add(t.count_label, count);
    add(t.spiculation_label, v.spiculation);
    return recorded;
}

}  // namespace

std::string diameter_words(Language language, double size_mm) {
    return quantity(language, format_fixed(size_mm, 1), &PageTexts::unit_mm);
}

BrockDetailValues brock_detail_values(Language language, const NoduleRecord& in) {
    const BrockTexts& w = wording(language);
    const auto flag = [&w](bool value) { return std::string(value ? w.yes : w.no); };
    BrockDetailValues v;
    v.age = format_fixed(in.age, 0);
    v.sex = in.sex == Sex::female ? w.female : w.male;
    v.family_history = flag(in.family_history);
    v.emphysema = flag(in.emphysema);
    v.size = w.size_diameter.fill(diameter_words(language, in.size_mm));
    // The suffix is joined straight onto the diameter, so any space between them has to come from
    // the text itself. In English a size_mm of 8 gives "8.0 mm diameter", and a volume adds "
    // (from volume ...)" with its number and unit.
    if (in.volume) {
        v.size += w.volume_suffix.fill(format_general6(in.volume->volume), in.volume->unit);
    }
    v.type = type_words(w, in.type);
    v.upper_lobe = in.upper_lobe ? w.upper_yes : w.upper_no;
    v.count = std::to_string(in.count);
    v.spiculation = flag(in.spiculation);
    return v;
}

std::string_view brock_advice_line(Language language, RiskBand band) {
    return band_advice(wording(language), band);
}

StepLines word_brock(Language language, const NoduleRecord& inputs, const RiskEstimate& estimate) {
    const BrockTexts& w = wording(language);
    // One rounded figure serves both the printed percentage and the band. Were the band taken from
    // estimate.p, a risk close to a limit could print on one side of it and be advised on the
    // other.
    const double pct = rounded_percentage(estimate.p);
    const BrockDetailValues v = brock_detail_values(language, inputs);
    // The arguments of fill go by position and must keep the order of the template's names in
    // brock_texts.h; two strings swapped here would still compile. A p of 0.1234 prints as 12.34
    // in the result and as 0.1234 in the detail.
    return {.result = w.result.fill(format_fixed(pct, 2)),
            .advice = std::string(brock_advice_line(language, risk_band(pct))),
            .detail = w.detail.fill(v.age, v.sex, v.family_history, v.emphysema, v.size, v.type,
                                    v.upper_lobe, v.count, v.spiculation,
                                    format_fixed(estimate.lo, 4), format_fixed(estimate.p, 4))};
}

// The form goes unnamed because all the model needs is already in the record; the parameter stays
// so that the function fits StepDefinition's run.
StepOutcome run_brock_step(const FormInputs&, const NoduleRecord& nodule) {
    const std::optional<RiskEstimate> estimate = brock_probability(
        nodule.age, nodule.sex == Sex::female, nodule.family_history, nodule.emphysema,
        nodule.size_mm, nodule.type.type, nodule.upper_lobe, nodule.count, nodule.spiculation);
    if (!estimate) {
        return ModelFailure{};
    }
    // The estimate is computed once, outside the lambda, so both pages word the same numbers.
    return in_both_languages([&](Language language) {
        return StepPage{word_brock(language, nodule, *estimate), recorded_inputs(language, nodule)};
    });
}

}  // namespace pelmira
