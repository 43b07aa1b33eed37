// The clinical steps that Calculate takes, in the order of the page, and what one step gives:
// its lines in each language with its inputs for the record, nothing when it is not due, or what
// stopped it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "calculation/input_error.h"
#include "calculation/recorded_inputs.h"
#include "text/language.h"

namespace pelmira {

enum class Step { brock, herder, growth, fleischner };
inline constexpr std::array kSteps{Step::brock, Step::herder, Step::growth, Step::fleischner};
inline constexpr std::size_t kStepCount = kSteps.size();

constexpr std::size_t step_index(Step step) {
    return static_cast<std::size_t>(step);
}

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

// The step's inputs are not filled in (no PET-CT, no growth entries): it has no lines.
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

}  // namespace pelmira
