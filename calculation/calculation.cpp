/*
 * Runs one calculation from the form to the texts of both pages. The Brock entries are read once,
 * then each step in kStepList gets the form and those inputs. The first error, unknown code or
 * model failure is returned in place of the pages.
 */
#include "calculation/calculation.h"

#include "calculation/brock_step.h"
#include "calculation/step_list.h"

namespace pelmira {

namespace {

void add_page(PageResult& page, Step step, StepPage&& step_page) {
    page.of(step) = std::move(step_page.lines);
    // The first inputs to arrive are taken over whole; later ones go behind them, so the record
    // follows the order of the steps.
    if (page.inputs.empty()) {
        page.inputs = std::move(step_page.inputs);
        return;
    }
    page.inputs.insert(page.inputs.end(), std::make_move_iterator(step_page.inputs.begin()),
                       std::make_move_iterator(step_page.inputs.end()));
}

}  // namespace

CalculationOutcome calculate(const FormInputs& form, const Reading<double>& size_mm) {
    std::variant<BrockInputs, InputError> brock = read_brock_inputs(form, size_mm);
    if (auto* error = std::get_if<InputError>(&brock)) {
        return std::move(*error);
    }
    const BrockInputs& brock_inputs = std::get<BrockInputs>(brock);
    CalculationResult result;
    // A failing step drops the texts gathered so far. An outcome that no branch matches, such as
    // the growth step's NotDue, leaves its lines empty.
    for (const StepDefinition& step : kStepList) {
        StepOutcome outcome = step.run(form, brock_inputs);
        if (auto* lines = std::get_if<StepResult>(&outcome)) {
            add_page(result.zh, step.step, std::move(lines->zh));
            add_page(result.en, step.step, std::move(lines->en));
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

CalculationOutcome calculate(const FormInputs& form) {
    // The size reading is passed on unchecked, so a failed one reaches read_brock_inputs too.
    return calculate(form, size_mm_from(form));
}

}  // namespace pelmira
