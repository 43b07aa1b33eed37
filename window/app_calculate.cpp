// The Calculate action: read the input state, check it, evaluate the models and publish the
// result texts of every step on both pages; and what goes from there into the record.
#include <QAccessible>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>

#include "calculation/nodule_fields.h"
#include "calculation/nodule_record.h"
#include "steps/calculation.h"
#include "text/texts.h"
#include "window/app.h"
#include "window/print_details_dialog.h"
#include "window/result_report.h"
#include "window/scroll_page.h"

namespace pelmira {

Reading<double> App::_get_size_mm() const {
    // Only the size fields are read.
    FormInputs size;
    size[field::size_mode] = state_.size_mode.get().toStdString();
    size[field::size] = state_.size_var.get().toStdString();
    size[field::size_unit] = state_.size_unit.get().toStdString();
    size[field::volume] = state_.vol_var.get().toStdString();
    size[field::volume_unit] = state_.vol_unit.get().toStdString();
    return size_mm_from(size);
}

void App::_show_result(const CalculationResult& result) {
    for (const Language language : {Language::zh, Language::en}) {
        PageResultSlots& page_slots = language == Language::zh ? _zh_vars() : _en_vars();
        const PageResult& lines = result.in(language);
        for (const Step step : kSteps) {
            ResultSlots& area = page_slots.of(step);
            area.res.set(QString::fromStdString(lines.of(step).result));
            area.prompt.set(QString::fromStdString(lines.of(step).advice));
            area.detail.set(QString::fromStdString(lines.of(step).detail));
        }
        page(language).set_recorded_inputs(lines.inputs);
    }
}

void App::on_calc() {
    const CalculationOutcome outcome = calculate(state_.inputs(), _get_size_mm());
    if (const auto* error = std::get_if<InputError>(&outcome)) {
        show_message(this, MessageKind::error, QString::fromStdString(bilingual_error_box_title()),
                     QString::fromStdString(error->message), _field_at_fault(error->field));
        _focus_field(error->field);
        return;
    }
    const auto* result = std::get_if<CalculationResult>(&outcome);
    if (result == nullptr) {
        // The model could not evaluate the size, or a choice held no code of its list: not an
        // input the user can correct, and no result to show.
        return;
    }
    _show_result(*result);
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
    // The user hears the result of the section that asked for it, in its page's language,
    // wherever the keyboard focus stays; a section without lines of its own (no PET-CT yet) has
    // the Brock estimate spoken, which every Calculate writes.
    LanguagePage* asking = calculate_origin_ ? calculate_origin_->first : _current_page();
    const Step step = calculate_origin_ ? calculate_origin_->second : kSteps.front();
    const QString spoken = asking->step_lines(step).first()->text();
    asking->announce(spoken.isEmpty() ? asking->step_lines(kSteps.front()).first()->text()
                                      : spoken);
    // Lay out the longer texts now, before the action returns, rather than on a later turn of
    // the event loop; then the section that asked for the result can show it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (calculate_origin_) {
        calculate_origin_->first->scroll_to_step(calculate_origin_->second);
    }
}

QWidget* App::_field_at_fault(InputField field) {
    QWidget* widget = _current_page()->widget_for(state_.var(*field));
    return widget != nullptr && widget->isVisibleTo(_current_page()) ? widget : nullptr;
}

void App::_focus_field(InputField field) {
    QWidget* widget = _field_at_fault(field);
    if (widget == nullptr) {
        return;
    }
    _current_page()->scroll_page()->ensureWidgetVisible(widget);
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
        entry->selectAll();
    }
}

void App::on_print(Language language) {
    if (!results_shown_ || out_of_date_) {
        return;
    }
    LanguagePage& printed = page(language);
    // One moment for the report's first line and the file name offered.
    const QDateTime now = QDateTime::currentDateTime();
    PrintDetails details = printed.print_details();
    QPrinter printer(QPrinter::HighResolution);
    ResultReport report;
    {
        // Qt's own texts of both dialogs (their buttons, the whole print dialog) in the page's
        // language, for as long as they are open.
        const QtTextsInLanguage qt_texts(language);
        if (!ask_print_details(details, language, this)) {
            return;
        }
        // Offered again next time, on either page, until Reset.
        for (LanguagePage* each : pages_) {
            each->set_print_details(details);
        }
        report = printed.report(now);
        // A printer's job name goes into the system's print queue and its logs: the chart
        // number is left out of it.
        printer.setDocName(report.title);
        offer_report_file(printer, details.chart_number, now);
        if (!choose_printer(printer, this)) {
            return;
        }
    }
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // The PDF file's own title.
        printer.setDocName(report_document_name(report.title, details.chart_number));
    }
    print_report(printer, report);
}

}  // namespace pelmira
