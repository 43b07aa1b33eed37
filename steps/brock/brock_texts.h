// The Brock step's texts: its place on the page, and its result line, the advice of each band and
// the detail line, which repeats every input; the size as a diameter, with the volume it came
// from in volume mode.
#pragma once

#include "text/language.h"
#include "text/step_page_texts.h"
#include "text/text_template.h"

namespace pelmira {

struct BrockTexts {
    StepPageTexts page;
    // The lines.
    TextTemplate<"pct"> result;
    Text advice_low, advice_intermediate, advice_high;
    TextTemplate<"age", "sex", "fh", "emph", "size", "type", "upper", "count", "spic", "lo", "p">
        detail;
    // The size is the diameter in millimetres as `quantity` words it.
    TextTemplate<"size"> size_diameter;
    TextTemplate<"volume", "unit"> volume_suffix;
    Text female, male;
    Text yes, no, upper_yes, upper_no;
    Text type_solid, type_part_solid, type_nonsolid;
};

// The table of the language: Chinese and English side by side in brock_texts.cpp.
const BrockTexts& brock_texts(Language language);

}  // namespace pelmira
