// The texts of the step after PET-CT: its section, its fields and their choices, and its result
// line, the advice of each band, and the detail's Mayo and Herder lines with the notes on the
// models' validity.
#pragma once

#include "text/language.h"
#include "text/step_page_texts.h"
#include "text/text_template.h"

namespace pelmira {

struct HerderTexts {
    StepPageTexts page;
    // The section's fields and the uptake's choices.
    Text smoker_label, cancer_label, uptake_label;
    Text choice_not_done, choice_absent, choice_faint, choice_moderate, choice_intense;
    // The lines.
    TextTemplate<"pct"> result;
    Text advice_low, advice_intermediate, advice_high;
    TextTemplate<"smoker", "cancer", "lo", "p"> mayo_line;
    TextTemplate<"uptake", "lo", "p"> herder_line;
    Text yes, no;
    Text uptake_absent, uptake_faint, uptake_moderate, uptake_intense;
    Text note_not_solid, note_mayo_size;
};

// The table of the language: Chinese and English side by side in herder_texts.cpp.
const HerderTexts& herder_texts(Language language);

}  // namespace pelmira
