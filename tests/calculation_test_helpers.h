// Small helpers for the suites that run the Calculate action without widgets.
#pragma once

#include <functional>

#include "calculation/form_inputs.h"
#include "calculation/nodule_record.h"
#include "steps/calculation.h"

// The window's defaults with `change` made to them.
inline pelmira::FormInputs with(const std::function<void(pelmira::FormInputs&)>& change) {
    pelmira::FormInputs inputs;
    change(inputs);
    return inputs;
}

// The Calculate action on `form`, with the size read from the form's size fields, as the window
// reads it.
inline pelmira::CalculationOutcome calculate_form(const pelmira::FormInputs& form) {
    return pelmira::calculate(form, pelmira::size_mm_from(form));
}
