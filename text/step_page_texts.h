// What the page shows of every step in the same places: its heading and the caption under it,
// the screen readers' name of its Calculate button, its sources in About/Sources, and its short
// source in the footer.
#pragma once

#include <array>

#include "text/language.h"
#include "text/text_template.h"

namespace pelmira {

struct StepPageTexts {
    // Above the section (where the section shows one) and above its lines in the printed report.
    Text heading;
    Text caption;
    // The visible text of every section's button is the same ("計算" / "Calculate").
    Text calculate_name;
    // Each a bullet of About/Sources; the second may be empty.
    std::array<Text, 2> sources;
    // The footer names each step's sources briefly, in the page's order; empty for none.
    Text footer_source;
};

// The page texts of a step whose table `table` gives, as the step's definition names them:
// step_page_texts_of<growth_texts>.
template <auto table>
const StepPageTexts& step_page_texts_of(Language language) {
    return table(language).page;
}

}  // namespace pelmira
