// What the form shows of each step, in the page's order: its heading and caption, its fields,
// and the room its lines keep. A language page builds one section per step from these
// descriptions, each with its Calculate button and its result, advice and detail lines.
#pragma once

#include <QList>
#include <array>
#include <functional>

#include "calculation/step.h"
#include "text/texts.h"

class QWidget;

namespace pelmira {

class FormGrid;
class InputState;

// What a section's fields are built with.
struct SectionForm {
    FormGrid& grid;
    InputState& state;
    const PageTexts& texts;
    // The size row's two sets of controls, in column order, and what a size-mode radio button
    // does once selected: the Brock form fills in the first two and calls the third.
    QList<QWidget*>& diameter_controls;
    QList<QWidget*>& volume_controls;
    std::function<void()> size_mode_selected;
};

struct StepSection {
    Step step;
    // The heading and the caption under it, after a separator; none for the first section,
    // whose headings are among its fields.
    Text PageTexts::*heading;
    Text PageTexts::*caption;
    // What screen readers call its Calculate button.
    Text PageTexts::*calculate_name;
    // The sources of its lines, as the About box and the printed report list them; the second
    // may be none.
    std::array<Text PageTexts::*, 2> sources;
    // Builds the section's fields from `row` on and returns the row after them.
    int (*fields)(SectionForm& form, int row);
    // The lines each keep the room of, with or without text.
    int advice_lines;
    int detail_lines;
    // The start of its lines' object names ("herder_" gives "herder_result_line").
    const char* name_prefix;
    // Its button row also holds the page's Reset, About, Copy and Print, and the notice that the
    // results are out of date stands between that row and its lines.
    bool page_actions;
};

extern const std::array<StepSection, kStepCount> kStepSections;

const StepSection& section_of(Step step);

// The form row of the size controls, whose four cells show the diameter or the volume controls.
inline constexpr int kSizeRow = 7;

}  // namespace pelmira
