// A clinical step as the rest of the program sees it: its fields, its reading and model, its
// texts on the page and its section, all declared in the step's own files (steps/<name>/) and
// listed once, in the page's order (steps/step_list.h). What one step gives: its lines in each
// language with its inputs for the record, nothing when it is not due, or what stopped it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculation/form_fields.h"
#include "calculation/form_inputs.h"
#include "calculation/input_error.h"
#include "calculation/nodule_record.h"
#include "calculation/recorded_inputs.h"
#include "calculation/section_rows.h"
#include "text/language.h"
#include "text/step_page_texts.h"

namespace pelmira {

// One step's three lines; all empty while the step has no result.
struct StepLines {
    std::string result;
    std::string advice;
    std::string detail;
};

// A step's lines on one page, and its inputs as they go into the record.
struct StepPage {
    StepLines lines;
    std::vector<RecordedInput> inputs;
};

// A step with a result: its page in each language.
struct StepResult {
    StepPage zh;
    StepPage en;
};

// The step's inputs are not filled in (such as no growth entries): it has no lines.
struct NotDue {};

// The model could not evaluate the size (its tenth underflows to zero). Not an input error:
// the action ends quietly.
struct ModelFailure {};

using StepOutcome = std::variant<NotDue, StepResult, InputError, UnknownCode, ModelFailure>;

// The step's page in both languages, from `page(language)`.
template <typename PageInLanguage>
StepResult in_both_languages(PageInLanguage page) {
    return {page(Language::zh), page(Language::en)};
}

struct StepDefinition {
    // The start of the object names of its section's widgets: "growth" gives "growth_calculate"
    // and "growth_result_line"; empty for the first step, whose names have none.
    std::string_view name;
    // Its own fields, in form order, besides the nodule record's.
    std::span<const FormField> fields;
    // Reads and checks its fields, runs its model and words its lines.
    StepOutcome (*run)(const FormInputs& form, const NoduleRecord& nodule);
    // Its heading, caption, button name and sources.
    const StepPageTexts& (*texts)(Language language);
    // Its section's rows; the heading and caption above them are shown unless the rows begin
    // with headings of their own.
    std::span<const SectionRow> rows;
    bool shows_heading;
    // The lines each keep the room of, with or without text.
    int advice_lines;
    int detail_lines;
};

// A step, by its definition.
using Step = const StepDefinition*;

}  // namespace pelmira
