/*
 * Walks a section's declared rows and puts matching widgets on the form's grid, carrying the next
 * free row number along. build_section_rows() hands each declaration to build_row(), which picks
 * widgets by the row's kind and binds those that hold a value to variables in the shared input
 * state. The size row goes another way: size_row() binds fixed size and volume variables and hands
 * its controls back through the form's two lists.
 */
#include "window/step_sections.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtGlobal>
#include <array>
#include <utility>
#include <vector>

#include "calculation/form_codes.h"
#include "calculation/nodule_fields.h"
#include "text/texts.h"
#include "window/form_grid.h"
#include "window/input_state.h"

namespace pelmira {

namespace {

// The row's choices as its widget shows them: each text with its field's code in that place.
std::vector<Choice> choices_in(Language language, const SectionRow& row) {
    // std::get() throws if the row's field is not a TextField, so radios, radio_column and list
    // rows must name one.
    const std::span<const std::string_view> codes = std::get<const TextField*>(row.field)->codes;
    Q_ASSERT(codes.size() == row.choices.size());
    std::vector<Choice> shown;
    shown.reserve(codes.size());
    // Q_ASSERT does nothing in release builds, so the loop stops at the shorter of the two: three
    // codes with two texts give two choices.
    for (std::size_t i = 0; i < codes.size() && i < row.choices.size(); ++i) {
        shown.push_back({row.choices[i].text(language), codes[i]});
    }
    return shown;
}

TextVar* text_var(SectionForm& f, const SectionRow& row) {
    return &f.state.var(*std::get<const TextField*>(row.field));
}

BoolVar* flag_var(SectionForm& f, const SectionRow& row) {
    return &f.state.var(*std::get<const FlagField*>(row.field));
}

// The nodule's size: the diameter's controls, and right after them, so that keyboard focus
// visits them in that place, the volume's. Both share the size row's cells, and the volume's
// stay hidden until volume mode shows them.
void size_row(SectionForm& f, int row) {
    // The declaration has to place the size row exactly at kSizeRow; a row added or removed above
    // shifts it, and debug builds stop here.
    Q_ASSERT(row == kSizeRow);
    const PageTexts& t = texts_for(f.language).page;
    InputState& state = f.state;
    // Text and code are paired by position: mm goes with codes[0], cm with codes[1]. Reordering
    // the field's codes alone would make each choice store the other unit.
    const std::array<Choice, 2> diameter_units{
        {{t.unit_mm, field::size_unit.codes[0]}, {t.unit_cm, field::size_unit.codes[1]}}};
    const std::array<Choice, 2> volume_units{
        {{t.unit_mm3, field::volume_unit.codes[0]}, {t.unit_cm3, field::volume_unit.codes[1]}}};
    f.diameter_controls =
        f.grid.size_controls(row, t.diameter_label, &state.size_var, 10, &state.size_unit,
                             diameter_units, 5, t.size_term_note);
    f.volume_controls = f.grid.size_controls(row, t.volume_label, &state.vol_var, 12,
                                             &state.vol_unit, volume_units, 6, t.volume_hint);
    // An explicit hide() keeps these hidden when the form itself is shown; without it both sets
    // would appear in the same cells.
    for (QWidget* control : std::as_const(f.volume_controls)) {
        control->hide();
    }
}

// One row; returns the row after it.
int build_row(SectionForm& f, const SectionRow& r, int row) {
    FormGrid& g = f.grid;
    const std::string_view label = r.label(f.language);
    switch (r.kind) {
        case RowKind::heading:
            g.put(g.heading(label, r.space), row, 0);
            return row + 1;
        case RowKind::entry:
            g.put(g.label(label), row, 0);
            g.put(g.entry(text_var(f, r), r.width, label), row, 1);
            if (r.note != nullptr) {
                g.put(g.note(r.note(f.language)), row, 2, 2);
            }
            return row + 1;
        case RowKind::check:
            g.put(g.label(label), row, 0);
            g.put(g.check(flag_var(f, r), label), row, 1);
            if (r.note != nullptr) {
                g.put(g.note(r.note(f.language)), row, 2);
            }
            return row + 1;
        case RowKind::check_with_text:
            g.put_across(g.check_with_text(flag_var(f, r), label), row, 1);
            return row + 1;
        case RowKind::radios:
            g.radios(row, label, text_var(f, r), choices_in(f.language, r));
            return row + 1;
        case RowKind::radio_column:
            // The grid decides how many rows the column takes, so its result is passed on instead
            // of row + 1.
            return g.radio_column(row, label, text_var(f, r), choices_in(f.language, r));
        case RowKind::list:
            if (r.across) {
                QLabel* name = g.put(g.label(label), row, 0);
                name->setBuddy(g.put_across(
                    g.chooser(text_var(f, r), choices_in(f.language, r), r.width, label), row, 1));
            } else {
                g.unit_row(row, label, text_var(f, r), choices_in(f.language, r), r.width);
            }
            return row + 1;
        case RowKind::note:
            // From the first column, as the captions: their length fits the form's width.
            g.put_across(g.caption(label), row);
            return row + 1;
        case RowKind::size:
            size_row(f, row);
            return row + 1;
    }
    return row + 1;
}

}  // namespace

// Starting at row 3, a heading and an entry take rows 3 and 4, and the result is 5. An empty span
// returns `row` unchanged.
int build_section_rows(SectionForm& form, std::span<const SectionRow> rows, int row) {
    for (const SectionRow& r : rows) {
        row = build_row(form, r, row);
    }
    return row;
}

// `step` is read without a test, so it must not be null.
QString name_prefix(Step step) {
    return step->name.empty()
               ? QString()
               : QString::fromUtf8(step->name.data(), static_cast<qsizetype>(step->name.size())) +
                     QLatin1Char('_');
}

}  // namespace pelmira
