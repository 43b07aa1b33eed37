// The steps that Calculate takes, in the order of the page: each with the function that reads its
// own inputs from the form (besides the nodule record, which every step takes), runs its model
// and words its lines.
#pragma once

#include <array>

#include "calculation/brock_step.h"
#include "calculation/fleischner_step.h"
#include "calculation/form_inputs.h"
#include "calculation/growth_step.h"
#include "calculation/herder_step.h"
#include "calculation/step.h"

namespace pelmira {

struct StepDefinition {
    Step step;
    StepOutcome (*run)(const FormInputs& form, const NoduleRecord& nodule);
};

inline constexpr std::array<StepDefinition, kStepCount> kStepList{{
    {Step::brock, run_brock_step},
    {Step::herder, run_herder_step},
    {Step::growth, run_growth_step},
    {Step::fleischner, run_fleischner_step},
}};

// Every step once, in the page's order.
static_assert([] {
    for (std::size_t i = 0; i < kStepCount; ++i) {
        if (kStepList[i].step != kSteps[i]) {
            return false;
        }
    }
    return true;
}());

}  // namespace pelmira
