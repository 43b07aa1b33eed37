/*
 * Reads the nodule record once, runs the steps of kSteps on it in order, and gathers their lines
 * and inputs into a Chinese and an English page, returning early at the first failure.
 */
#include "steps/calculation.h"

#include "calculation/nodule_record.h"
#include "steps/step_list.h"

namespace pelmira {

namespace {

// Stores the step's lines in its own slot and appends its inputs after those of earlier steps, so
// the recorded order follows kSteps.
void add_page(PageResult& page, Step step, StepPage&& step_page) {
    page.of(step) = std::move(step_page.lines);
    if (page.inputs.empty()) {
        page.inputs = std::move(step_page.inputs);
        return;
    }
    page.inputs.insert(page.inputs.end(), std::make_move_iterator(step_page.inputs.begin()),
                       std::make_move_iterator(step_page.inputs.end()));
}

}  // namespace

CalculationOutcome calculate(const FormInputs& form, const Reading<double>& size_mm) {
    std::variant<NoduleRecord, InputError> record = read_nodule_record(form, size_mm);
    if (auto* error = std::get_if<InputError>(&record)) {
        return std::move(*error);
    }
    const NoduleRecord& nodule = std::get<NoduleRecord>(record);
    CalculationResult result;
    for (const Step step : kSteps) {
        // An outcome that matches none of the branches below adds nothing, and the loop goes on.
        StepOutcome outcome = step->run(form, nodule);
        if (auto* lines = std::get_if<StepResult>(&outcome)) {
            add_page(result.zh, step, std::move(lines->zh));
            add_page(result.en, step, std::move(lines->en));
        } else if (auto* error = std::get_if<InputError>(&outcome)) {
            return std::move(*error);
        } else if (auto* unknown = std::get_if<UnknownCode>(&outcome)) {
            return std::move(*unknown);
        } else if (std::holds_alternative<ModelFailure>(outcome)) {
            return ModelFailure{};
        }
    }
    return result;
}

}  // namespace pelmira
