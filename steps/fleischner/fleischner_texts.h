// The texts of the follow-up of an incidental nodule: its section, the patient's risk and its
// choices, the result line with the nodule's type, number and size class, each recommendation,
// the advice for one risk, and the detail with its notes.
#pragma once

#include "text/language.h"
#include "text/step_page_texts.h"
#include "text/text_template.h"

namespace pelmira {

struct FleischnerTexts {
    StepPageTexts page;
    // The section's field and its choices.
    Text risk_label, risk_unspecified, risk_low, risk_high;
    // The lines.
    TextTemplate<"type", "number", "size"> result;
    Text type_solid, type_part_solid, type_ground_glass;
    Text single, multiple;
    Text size_below_6_mm, size_6_to_8_mm, size_above_8_mm, size_from_6_mm;
    Text size_below_100_mm3, size_100_to_250_mm3, size_above_250_mm3, size_from_100_mm3;
    Text none, optional_12_months, single_mid_low, single_mid_high, single_large, multiple_low,
        multiple_high, ground_glass_large, part_solid_large, multiple_subsolid_small,
        multiple_subsolid_large;
    TextTemplate<"advice"> low_risk, high_risk;
    TextTemplate<"r"> detail_diameter;
    Text detail_volume;
    Text note_age, note_part_solid;
};

// The table of the language: Chinese and English side by side in fleischner_texts.cpp.
const FleischnerTexts& fleischner_texts(Language language);

}  // namespace pelmira
