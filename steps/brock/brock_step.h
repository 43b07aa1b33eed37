// The Brock step: the Brock model on the nodule record; its result, BTS advice and detail lines;
// and the record's inputs for the record of the calculation, which the Brock step lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <array>

#include "calculation/form_inputs.h"
#include "calculation/nodule_fields.h"
#include "calculation/nodule_record.h"
#include "calculation/risk_band.h"
#include "calculation/section_rows.h"
#include "calculation/step.h"
#include "model/risk_estimate.h"
#include "steps/brock/brock_texts.h"
#include "text/language.h"
#include "text/texts.h"

namespace pelmira {

namespace brock {

inline constexpr std::array kSexChoices{
    ChoiceText{code::male, page_text<&PageTexts::male>},
    ChoiceText{code::female, page_text<&PageTexts::female>},
};
inline constexpr std::array kSizeModeChoices{
    ChoiceText{code::diameter, page_text<&PageTexts::mode_diameter>},
    ChoiceText{code::volume, page_text<&PageTexts::mode_volume>},
};
inline constexpr std::array kTypeChoices{
    ChoiceText{code::solid, page_text<&PageTexts::type_solid>},
    ChoiceText{code::part_solid, page_text<&PageTexts::type_part_solid>},
    ChoiceText{code::nonsolid, page_text<&PageTexts::type_nonsolid>},
};
// The form of the nodule record, which is the Brock model's: the patient factors, then the
// nodule factors, each with its weight in the model as its note.
inline constexpr std::array kRows{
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

// The inputs as the detail line shows them, without the detail line's own labels: the record
// repeats the choices and tick boxes under the form's labels, and must not word them
// differently.
struct BrockDetailValues {
    std::string age;
    std::string sex;
    std::string family_history;
    std::string emphysema;
    std::string size;
    std::string type;
    std::string upper_lobe;
    std::string count;
    std::string spiculation;
};
BrockDetailValues brock_detail_values(Language language, const NoduleRecord& inputs);

// The diameter in millimetres as the detail line shows it and the record repeats it, where the
// size was converted: "8.0 mm".
std::string diameter_words(Language language, double size_mm);

std::string_view brock_advice_line(Language language, RiskBand band);
StepLines word_brock(Language language, const NoduleRecord& inputs, const RiskEstimate& estimate);

// The model and the lines of both pages; a model failure when the size cannot be evaluated.
StepOutcome run_brock_step(const FormInputs& form, const NoduleRecord& nodule);

// Its form is the nodule record's, which it reads whole; its headings are among its rows.
inline constexpr StepDefinition kBrockStep{
    .name = "",
    .fields = {},
    .run = run_brock_step,
    .texts = step_page_texts_of<brock_texts>,
    .rows = brock::kRows,
    .shows_heading = false,
    .advice_lines = 1,
    .detail_lines = 3,
};

}  // namespace pelmira
