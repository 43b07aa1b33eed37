// The Calculate action: read the input state, check it, evaluate the models and publish the
// result texts of every step on both pages; and what goes from there into the record.
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>

#include "calculation/brock_step.h"
#include "calculation/calculation.h"
#include "text/texts.h"
#include "window/app.h"
#include "window/result_report.h"
#include "window/scroll_page.h"

namespace pelmira {

Reading<double> App::_get_size_mm() const {
    // Only the size fields are read.
    FormInputs size;
    size.size_mode = state_.size_mode.get().toStdString();
    size.size = state_.size_var.get().toStdString();
    size.size_unit = state_.size_unit.get().toStdString();
    size.volume = state_.vol_var.get().toStdString();
    size.volume_unit = state_.vol_unit.get().toStdString();
    return size_mm_from(size);
}

void App::on_calc() {
    const CalculationOutcome outcome = calculate(state_.inputs(), _get_size_mm());
    if (const auto* error = std::get_if<InputError>(&outcome)) {
        show_message(this, MessageKind::error, QString::fromStdString(bilingual_error_box_title()),
                     QString::fromStdString(error->message));
        _focus_entry(error->field);
        return;
    }
    const auto* result = std::get_if<CalculationResult>(&outcome);
    if (result == nullptr) {
        // The model could not evaluate the size, or a choice held no code of its list: not an
        // input the user can correct, and no result to show.
        return;
    }
    for (LanguagePage* page : pages_) {
        page->show_result(result->in(page->language()));
    }
    _results_current(true);
    for (LanguagePage* page : pages_) {
        // Screen readers announce each step's result line, also when a new calculation gives
        // the same text; a step without a result has nothing to announce.
        for (const Step step : kSteps) {
            QLabel* line = page->step_lines(step).first();
            if (line->text().isEmpty()) {
                continue;
            }
            QAccessibleEvent changed(line, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    // Lay out the longer texts now, before the action returns, rather than on a later turn of
    // the event loop; then the section that asked for the result can show it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (calculate_origin_) {
        calculate_origin_->first->scroll_to_step(calculate_origin_->second);
    }
}

void App::_focus_entry(InputField field) {
    QLineEdit* entry = _current_page()->entry_for(state_.var_of(field));
    if (entry == nullptr || !entry->isVisibleTo(_current_page())) {
        return;
    }
    _current_page()->scroll_page()->ensureWidgetVisible(entry);
    entry->setFocus(Qt::OtherFocusReason);
    entry->selectAll();
}

void App::on_print(Language language) {
    if (!results_shown_ || out_of_date_) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (choose_printer(printer, this)) {
        print_report(printer, page(language).report());
    }
}

}  // namespace pelmira
