// The clinical steps, in the order of the page: the one place that names them. Calculate takes
// them in this order; the form shows their sections, and the record their lines, in it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calculation/form_fields.h"
#include "calculation/step.h"
#include "steps/brock/brock_step.h"
#include "steps/fleischner/fleischner_step.h"
#include "steps/growth/growth_step.h"
#include "steps/herder/herder_step.h"
#include "steps/lungrads/lungrads_step.h"
#include "text/language.h"

namespace pelmira {

inline constexpr std::array kSteps{&kBrockStep, &kHerderStep, &kGrowthStep, &kFleischnerStep,
                                   &kLungRadsStep};
inline constexpr std::size_t kStepCount = kSteps.size();

// The place of a step in the list.
constexpr std::size_t step_index(Step step) {
    std::size_t index = 0;
    while (index < kStepCount && kSteps[index] != step) {
        ++index;
    }
    return index;
}

// Every field of the form, in form order: the nodule record's, then each step's own.
std::vector<FormField> form_fields();

// The footer's line of sources in the language: the first step's, then the further steps'.
std::string sources_line(Language language);

}  // namespace pelmira
