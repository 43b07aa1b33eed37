// The grid of a page's form: places the form's labels, fields, buttons and result lines in rows
// and columns, and binds each field to its value in the shared input state.
#pragma once

#include <QList>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <string_view>

class QCheckBox;
class QObject;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPalette;
class QPushButton;
class QWidget;

namespace pelmira {

class BoolVar;
class TextVar;
struct ResultSlots;

// One choice of a radio group or a unit list: the text it shows and the code it sets.
struct Choice {
    std::string_view text;
    std::string_view code;
};

// The most characters an entry of the form takes.
inline constexpr int kEntryMaxLength = 1000;

// A widget bound to a value takes the value's object name, its field's name ("age_var"); a radio
// button the name of its choice, the field's name and its code ("sex_var:female"). Tests and
// automation tools find the form's widgets by these names, whatever their wording.
QString choice_name(const QObject& var, std::string_view code);

// A result line in its own colour, or, while it no longer belongs to the inputs, in the disabled
// text colour of the page's palette.
void set_line_colour(QLabel* line, const char* colour);
void show_line_out_of_date(QLabel* line, bool out_of_date, const QPalette& page_palette);

// Every cell's widget keeps its natural size at the west edge of its cell, centred vertically,
// unless it asks to stretch. The fields take columns 0 to 3; the rows that run across the form
// (buttons, separators, headings, captions, result lines) reach into one more column after
// them, which alone grows to fit what is wider than the fields. So no text that comes or goes
// widens the fields' columns and moves them.
class FormGrid {
public:
    explicit FormGrid(QWidget* form);

    template <typename W>
    W* put(W* widget, int row, int column, int span = 1) {
        add(widget, row, column, span, false);
        return widget;
    }
    // From `column` to the end of the row, past the fields' columns.
    template <typename W>
    W* put_across(W* widget, int row, int column = 0) {
        add(widget, row, column, kColumns + 1 - column, false);
        return widget;
    }

    QLabel* label(std::string_view text);
    QLabel* note(std::string_view text);
    QLabel* heading(std::string_view text, int above);
    // A section's explanation under its heading, in the notes' colour, wrapped like the result
    // lines.
    QLabel* caption(std::string_view text);
    QLineEdit* entry(TextVar* var, int width_chars, std::string_view accessible_name);
    QCheckBox* check(BoolVar* var, std::string_view accessible_name);
    // A check box that shows its own text, which is also its name for screen readers.
    QCheckBox* check_with_text(BoolVar* var, std::string_view text);
    // One field's radio buttons in `row`, from column 1 on, after their label in column 0,
    // which screen readers announce as the group's name.
    void radios(int row, std::string_view label, TextVar* var, std::span<const Choice> choices);
    // One field's radio buttons one under another, labelled `label` in column 0 of the first
    // row and held from column 1 on by one frame that bears the label's name for screen readers.
    // Returns the row after the buttons.
    int radio_column(int row, std::string_view label, TextVar* var,
                     std::span<const Choice> choices);
    // A read-only unit list, each item with its code as its data.
    QComboBox* chooser(TextVar* var, std::span<const Choice> choices, int width_chars,
                       std::string_view accessible_name);
    // A row of a label and its unit chooser, the label naming the chooser for screen readers.
    QComboBox* unit_row(int row, std::string_view label, TextVar* var,
                        std::span<const Choice> choices, int width_chars);
    // One size row's four controls in column order: label, entry, unit chooser, note. The label
    // names the unit chooser for screen readers (the entry bears its own name).
    QList<QWidget*> size_controls(int row, std::string_view label, TextVar* value, int entry_chars,
                                  TextVar* unit, std::span<const Choice> units, int unit_chars,
                                  std::string_view note_text);
    // A row of push buttons across the form, in the given order; Enter on one presses it.
    QList<QPushButton*> buttons(int row, std::initializer_list<std::string_view> texts);
    // A sunken line across the form.
    void separator(int row);
    // A result line, its advice and its detail in three rows from `row` on, bound to `area`,
    // selectable so they can be copied into the record. Their object names are `name_prefix`
    // followed by "result_line", "advice_line" and "detail_line". Each keeps its room, the
    // advice and the detail that of `advice_lines` and `detail_lines` lines, with or without
    // text, so that the form below does not move when results come. Returns the three lines.
    QList<QLabel*> result_area(int row, ResultSlots& area, const QString& name_prefix,
                               int advice_lines, int detail_lines);

    // The number of the fields' columns, and the rows a result area takes.
    static constexpr int kColumns = 4;
    static constexpr int kResultAreaRows = 3;

private:
    void add(QWidget* widget, int row, int column, int span, bool stretched);
    QWidget* form_;

    QGridLayout* grid_;
};

}  // namespace pelmira
