// The texts of the Lung-RADS v2022 category of a screen-detected finding: its section, its fields
// and their choices, its errors, and its result, advice and detail lines with their notes.
#pragma once

#include "text/language.h"
#include "text/step_page_texts.h"
#include "text/text_template.h"

namespace pelmira {

struct LungRadsTexts {
    StepPageTexts page;
    // The section's fields and their choices.
    Text exam_label;
    Text exam_none;
    Text exam_baseline;
    Text exam_follow_up;
    Text finding_label;
    Text finding_nodule;
    Text finding_juxtapleural;
    Text finding_benign;
    Text finding_airway_central;
    Text finding_airway_subsegmental;
    Text finding_not_evaluable;
    Text finding_prior_pending;
    Text finding_infection;
    Text change_label;
    Text change_unspecified;
    Text change_new;
    Text change_growing;
    Text change_slow;
    Text change_stable;
    Text prior_label;
    Text prior_1_or_2;
    Text prior_3;
    Text prior_4a;
    Text prior_4b_benign;
    Text prior_4b_not_benign;
    Text prior_note;
    Text solid_label;
    Text x_label;
    Text s_label;
    // This language's half of the errors: the change not chosen, and the solid component's name and
    // range error.
    Text change_not_chosen;
    Text solid_field;
    Text solid_out_of_range;
    // The result line: the category with its descriptor (by the category without S), or none.
    TextTemplate<"category", "descriptor"> result;
    Text descriptor_0;
    Text descriptor_1;
    Text descriptor_2;
    Text descriptor_3;
    Text descriptor_4a;
    Text descriptor_4b;
    Text descriptor_4x;
    Text not_classified;
    // The advice line of each management, and the second line that S adds.
    Text advice_0a;
    Text advice_0b;
    Text advice_0c;
    Text advice_annual;
    Text advice_3;
    Text advice_4a;
    Text advice_4b;
    Text advice_airway_4b;
    Text advice_not_classified;
    Text advice_s;
    // The detail line: what was read, then its notes.
    TextTemplate<"exam", "finding"> detail;
    Text read_baseline;
    Text read_follow_up;
    TextTemplate<"change"> read_follow_up_change;
    Text read_new;
    Text read_growing;
    Text read_slow;
    Text read_stable;
    TextTemplate<"prior"> read_prior;
    Text read_prior_1_or_2;
    Text read_prior_3;
    Text read_prior_4a;
    Text read_prior_4b_benign;
    Text read_prior_4b_not_benign;
    TextTemplate<"type", "s"> nodule_by_diameter;
    Text type_solid;
    Text type_part_solid;
    Text type_ground_glass;
    TextTemplate<"type", "v"> nodule_by_volume;
    TextTemplate<"c"> solid_component;
    Text juxtapleural;
    Text note_juxtapleural;
    Text note_4x;
    Text note_screening;
    // The record's words for a tick box.
    Text yes, no;
};

// The table of the language: Chinese and English side by side in lungrads_texts.cpp.
const LungRadsTexts& lungrads_texts(Language language);

}  // namespace pelmira
