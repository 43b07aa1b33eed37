// The Calculate action without widgets: from the form's values to the result, advice and detail
// lines of every step on both pages, or what stopped it (the one input error to report, a code
// outside its list, or the model's failure on a size it cannot evaluate).
#pragma once

#include <array>
#include <variant>
#include <vector>

#include "calculation/form_inputs.h"
#include "calculation/input_error.h"
#include "calculation/recorded_inputs.h"
#include "calculation/step.h"
#include "model/number_reading.h"
#include "steps/step_list.h"
#include "text/language.h"

namespace pelmira {

// The lines of one page, step by step in the page's order; a step without a result has empty
// lines, and its inputs are not among the recorded ones.
struct PageResult {
    std::array<StepLines, kStepCount> steps;
    std::vector<RecordedInput> inputs;

    const StepLines& of(Step step) const { return steps[step_index(step)]; }
    StepLines& of(Step step) { return steps[step_index(step)]; }
};

struct CalculationResult {
    PageResult zh;
    PageResult en;

    const PageResult& in(Language language) const { return language == Language::zh ? zh : en; }
};

using CalculationOutcome = std::variant<CalculationResult, InputError, UnknownCode, ModelFailure>;

// The nodule record is read first, with the size that `size_mm` holds (the reading of
// size_mm_from, which the window makes through its own size reader); then the steps run in the
// page's order, and the first that fails ends the action. Only when every step passed are the
// lines written.
CalculationOutcome calculate(const FormInputs& form, const Reading<double>& size_mm);

}  // namespace pelmira
