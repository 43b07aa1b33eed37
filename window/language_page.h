// One language page of the window: the header with the logo and the title, the usage line, the
// form over the shared input state with one section and result area for each step of the list,
// and the footer, all in a scroll container.
// Both pages are built by this class from their language's text table, so a field and its twin
// on the other page stand at the same place in `fields()`.
#pragma once

#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>

#include "steps/calculation.h"
#include "text/language.h"
#include "window/observable_value.h"
#include "window/result_report.h"
#include "window/step_sections.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace pelmira {

class Announcer;
class FormGrid;
class InputState;
class TextVar;
class ScrollPage;

// The pictures of the page headers and footers, loaded while the pages are built and held for
// the window's whole life: each page's logo, the face picture that every footer shares, and each
// header's fallback picture when the logo is missing.
struct PagePictures {
    QList<QPixmap> logos;
    QPixmap face;
    QList<QPixmap> fallbacks;
};

// One step's result area on a page: the result line, the advice and the detail line.
struct ResultSlots {
    TextVar res;
    TextVar prompt;
    TextVar detail;
};

// A page's result slots: each step's result area, in the page's order.
struct PageResultSlots {
    std::array<ResultSlots, kStepCount> steps;

    ResultSlots& of(Step step) { return steps[step_index(step)]; }
    const ResultSlots& of(Step step) const { return steps[step_index(step)]; }
};

class LanguagePage : public QWidget {
    Q_OBJECT
public:
    LanguagePage(Language language, InputState& state, PagePictures& pictures,
                 QWidget* parent = nullptr);

    Language language() const { return language_; }
    const PageTexts& texts() const;

    // Each step's result area, which the labels of its lines follow.
    PageResultSlots& result_slots() { return slots_; }
    const PageResultSlots& result_slots() const { return slots_; }
    // The inputs of the result shown, as they go into the record; none while no result is shown.
    void set_recorded_inputs(std::vector<RecordedInput> inputs) {
        recorded_inputs_ = std::move(inputs);
    }
    // Every non-empty result line of the page, step by step in the page's order; and the same
    // joined one per line.
    QStringList result_lines() const;
    QString result_text() const;
    // The first line of what goes into the record: the program, its version, the local date
    // and time.
    QString record_first_line() const;
    QString record_first_line(const QDateTime& when) const;
    // What Copy puts on the clipboard: the first line, every result line, the disclaimer.
    QString record_text() const;
    // What Print prints: the title, the first line (at `when`), the patient fields given, the
    // inputs of the result shown, each step's lines under its heading, the disclaimer and the
    // sources of those steps and of the footer.
    ResultReport report(const QDateTime& when = QDateTime::currentDateTime()) const;
    // The patient fields given before printing: App gives both pages the same, held in memory
    // only, and forgets them at Reset.
    const PrintDetails& print_details() const { return print_details_; }
    void set_print_details(const PrintDetails& details) { print_details_ = details; }
    // Marks every result line as no longer belonging to the inputs, with the notice above
    // them, or takes the mark away.
    void show_out_of_date(bool out_of_date);
    // Copy and Print are offered only while the page shows results of the current inputs.
    void enable_record(bool enabled);
    // Scrolls as little as needed to show the step's three lines whole, or, where they do not
    // fit, its result line at the top.
    void scroll_to_step(Step step);
    // The widget that holds `var`: its entry, or of its radio group the button selected (the
    // first where none is); null when the page has none.
    QWidget* widget_for(const TextVar& var) const;

    // The fields and buttons of the form in creation order, which is the Tab order.
    const QList<QWidget*>& fields() const { return fields_; }
    // The size row's controls in column order: label, entry, unit chooser, note or hint.
    const QList<QWidget*>& diameter_controls() const { return diameter_controls_; }
    const QList<QWidget*>& volume_controls() const { return volume_controls_; }
    ScrollPage* scroll_page() const { return scroll_; }
    QLabel* usage_label() const { return usage_; }
    // Each step's result, advice and detail line.
    const QList<QLabel*>& step_lines(Step step) const { return step_lines_[step_index(step)]; }
    // The notice that stands above a step's lines while they no longer belong to the inputs.
    QLabel* out_of_date_notice(Step step = kSteps.front()) const {
        return notices_[step_index(step)];
    }
    // Screen readers speak `text` at once, in this page's language, wherever the focus is.
    void announce(const QString& text);
    Announcer* announcer() const { return announcer_; }
    QAction* copy_action() const { return copy_action_; }
    QAction* print_action() const { return print_action_; }
    // "已複製" / "Copied" beside Copy, shown after it copied until its timer runs out.
    QLabel* copied_notice() const { return copied_notice_; }
    QTimer* copied_notice_timer() const { return copied_notice_timer_; }

signals:
    // A Calculate button, or Enter in an entry, of the section of `step`.
    void calculate_requested(pelmira::Step step);
    void reset_requested();
    void about_requested();
    void open_folder_requested();
    void open_credit_requested();
    void print_requested();

private:
    void _build_header(QWidget* inner, PagePictures& pictures);
    QWidget* _build_form(QWidget* inner, InputState& state);
    // One step's section from form row `row` on; returns the row after it.
    int _build_section(SectionForm& form, Step step, int row);
    // The notice that the results no longer belong to the inputs, above the lines of `step`,
    // hidden until they do not.
    void _add_out_of_date_notice(FormGrid& g, int row, Step step);
    // Enter in each entry, check box and radio button of `form` not yet taken by a section
    // calculates for `step`.
    void _calculate_on_enter(QWidget* form, Step step);
    void _build_footer(QWidget* inner, PagePictures& pictures);
    // Copy and Print: the buttons, the shortcuts and the result area's context menu, and the
    // notice beside Copy.
    void _add_record_actions(QPushButton* copy, QPushButton* print);
    // Copy's action: the record on the clipboard, and the notice shown and spoken.
    void _copy_record();

    const Language language_;
    PageResultSlots slots_;
    // The inputs of the result shown, as they go into the record.
    std::vector<RecordedInput> recorded_inputs_;
    ScrollPage* scroll_ = nullptr;
    QLabel* usage_ = nullptr;
    std::array<QLabel*, kStepCount> notices_{};
    Announcer* announcer_ = nullptr;
    std::array<QList<QLabel*>, kStepCount> step_lines_;
    QAction* copy_action_ = nullptr;
    QAction* print_action_ = nullptr;
    QLabel* copied_notice_ = nullptr;
    QTimer* copied_notice_timer_ = nullptr;
    PrintDetails print_details_;
    QList<QWidget*> fields_;
    QList<QWidget*> diameter_controls_;
    QList<QWidget*> volume_controls_;
};

}  // namespace pelmira
