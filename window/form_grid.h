// The grid of a page's form: places the form's labels, fields, buttons and result lines in rows
// and columns, and binds each field to its value in the shared input state.
#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pelmira {

class BoolVar;
class TextVar;
struct ResultSlots;

// Every cell's widget keeps its natural size at the west edge of its cell, centred vertically,
// unless it asks to stretch.
class FormGrid {
public:
    explicit FormGrid(QWidget* form);

    template <typename W>
    W* put(W* widget, int row, int column, int span = 1) {
        add(widget, row, column, span, false);
        return widget;
    }
    template <typename W>
    W* put_stretched(W* widget, int row, int column, int span) {
        add(widget, row, column, span, true);
        return widget;
    }

    QLabel* label(const char* text);
    QLabel* note(const char* text);
    QLabel* heading(const char* text, int above);
    QLineEdit* entry(TextVar* var, int width_chars, const char* accessible_name);
    QCheckBox* check(BoolVar* var, const char* accessible_name);
    // A check box that shows its own text, which is also its name for screen readers.
    QCheckBox* check_with_text(BoolVar* var, const char* text);
    // One field's radio buttons in `row`, from `first_column` on: each choice's text and value.
    void radios(int row, int first_column, TextVar* var,
                std::initializer_list<std::pair<const char*, const char*>> texts_and_values,
                std::function<void()> on_selected = {});
    // One field's radio buttons in `column`, one row each from `first_row` on, each spanning
    // `span` columns. Returns the row after the last button.
    int radio_column(int first_row, int column, int span, TextVar* var,
                     std::initializer_list<std::pair<const char*, const char*>> texts_and_values);
    QComboBox* chooser(TextVar* var, const QStringList& choices, int width_chars,
                       const QString& accessible_name);
    // One size row's four controls in column order: label, entry, unit chooser, note.
    QList<QWidget*> size_controls(int row, const char* label, TextVar* value, int entry_chars,
                                  TextVar* unit, const QStringList& units, int unit_chars,
                                  const char* note_text);
    // A row of push buttons across the whole form, in the given order.
    QList<QPushButton*> buttons(int row, std::initializer_list<const char*> texts);
    // A sunken line across the whole form.
    void separator(int row);
    // A result line, its advice and its detail in three rows from `row` on, bound to `area`,
    // selectable so they can be copied into the record. Their object names are `name_prefix`
    // followed by "result_line", "advice_line" and "detail_line". With `hidden_while_empty`, a
    // line without text takes no room. Returns the result line.
    QLabel* result_area(int row, ResultSlots& area, const QString& name_prefix,
                        bool hidden_while_empty = false);

    // The number of columns the form uses, and the rows a result area takes.
    static constexpr int kColumns = 4;
    static constexpr int kResultAreaRows = 3;

private:
    void add(QWidget* widget, int row, int column, int span, bool stretched);

    QWidget* form_;
    QGridLayout* grid_;
};

}  // namespace pelmira
