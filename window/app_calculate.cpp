// The Calculate action: read the input state, check it, evaluate the models and publish the
// result texts of every step on both pages.
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>

#include "calculation/calculation.h"
#include "text/texts.h"
#include "window/app.h"

namespace pelmira {

Reading<double> App::_get_size_mm() const {
    return size_mm_from(state_.inputs());
}

void App::on_calc() {
    const CalculationOutcome outcome = calculate(state_.inputs());
    if (const auto* error = std::get_if<InputError>(&outcome)) {
        show_message(this, MessageKind::error, QString::fromStdString(bilingual_error_box_title()),
                     QString::fromStdString(error->message));
        return;
    }
    const auto* result = std::get_if<CalculationResult>(&outcome);
    if (result == nullptr) {
        return;  // the model could not evaluate the size: not an input error, nothing to show
    }
    for (LanguagePage* page : pages_) {
        page->show_result(result->in(page->language()));
        // Screen readers announce each step's result line, also when a new calculation gives
        // the same text; a step without a result has nothing to announce.
        for (QLabel* line : page->result_labels()) {
            if (line->text().isEmpty()) {
                continue;
            }
            QAccessibleEvent changed(line, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    // Lay out the longer texts now, before the action returns, rather than on a later turn of
    // the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace pelmira
