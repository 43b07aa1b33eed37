// A step's section as the page shows it: its rows built from the step's declaration (steps/),
// each widget bound to its field's value in the shared input state.
#pragma once

#include <QList>
#include <QString>
#include <span>

#include "calculation/section_rows.h"
#include "calculation/step.h"
#include "text/language.h"

class QWidget;

namespace pelmira {

class FormGrid;
class InputState;

// What a section's rows are built with.
struct SectionForm {
    FormGrid& grid;
    InputState& state;
    Language language;
    // The size row's two sets of controls, in column order, which the size row fills in.
    QList<QWidget*>& diameter_controls;
    QList<QWidget*>& volume_controls;
};

// Builds `rows` from form row `row` on and returns the row after them.
int build_section_rows(SectionForm& form, std::span<const SectionRow> rows, int row);

// The start of the object names of a step's widgets: "growth_", or none for the first step.
QString name_prefix(Step step);

// The form row of the size controls, whose four cells show the diameter or the volume controls.
inline constexpr int kSizeRow = 7;

}  // namespace pelmira
