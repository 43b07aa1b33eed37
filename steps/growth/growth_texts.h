// The texts of the growth between two scans: its section and fields, its input errors, the change
// of volume with the doubling time or without one, the advice of each reading, and the detail with
// both sizes as entered (each with its volume where it was converted) and the days between the
// scans.
#pragma once

#include "text/language.h"
#include "text/step_page_texts.h"
#include "text/text_template.h"

namespace pelmira {

struct GrowthTexts {
    StepPageTexts page;
    // The section's fields.
    Text earlier_size_label, later_size_label, unit_label, interval_label;
    // This language's half of the entries' errors: each entry's name, and the first line of its
    // range error.
    Text earlier_size_field, later_size_field, interval_field;
    Text earlier_size_out_of_range, later_size_out_of_range, interval_out_of_range;
    // The lines.
    TextTemplate<"vdt", "chg"> result_doubling;
    TextTemplate<"chg"> result_no_increase;
    Text advice_not_growth, advice_under_400, advice_400_to_600, advice_over_600;
    TextTemplate<"v1", "v2", "interval"> detail;
    // The interval as the detail and the record show it.
    TextTemplate<"days"> interval_days;
};

// The table of the language: Chinese and English side by side in growth_texts.cpp.
const GrowthTexts& growth_texts(Language language);

}  // namespace pelmira
