// The Calculate action: read the input state, check it, evaluate the model and publish the
// result texts on both pages.
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>

#include "calculation/calculation.h"
#include "window/app.h"
#include "window/page_texts.h"

namespace pelmira {

FormInputs App::_form_inputs() const {
    return FormInputs{age_var->get().toStdString(),
                      sex_var->get().toStdString(),
                      fh_var->get(),
                      emph_var->get(),
                      size_mode->get().toStdString(),
                      size_var->get().toStdString(),
                      size_unit->get().toStdString(),
                      vol_var->get().toStdString(),
                      vol_unit->get().toStdString(),
                      type_var->get().toStdString(),
                      upper_var->get(),
                      count_var->get().toStdString(),
                      spic_var->get()};
}

Reading<double> App::_get_size_mm() const {
    return size_mm_from(_form_inputs());
}

void App::on_calc() {
    const CalculationOutcome outcome = calculate(_form_inputs());
    if (const auto* error = std::get_if<InputError>(&outcome)) {
        show_message(this, MessageKind::error, QString::fromUtf8(kErrorBoxTitle),
                     QString::fromStdString(error->message));
        return;
    }
    const auto* result = std::get_if<CalculationResult>(&outcome);
    if (result == nullptr) {
        return;  // the model could not evaluate the size: not an input error, nothing to show
    }
    const auto publish = [](const ResultSlots& page_slots, const ResultTexts& texts) {
        if (page_slots.isEmpty()) {
            return;
        }
        page_slots.value(QStringLiteral("res"))->set(QString::fromStdString(texts.res));
        page_slots.value(QStringLiteral("prompt"))->set(QString::fromStdString(texts.prompt));
        page_slots.value(QStringLiteral("detail"))->set(QString::fromStdString(texts.detail));
    };
    publish(_zh_vars, result->zh);
    publish(_en_vars, result->en);
    // Screen readers announce the result line, also when a new calculation gives the same text.
    for (QLabel* line : std::as_const(_result_labels)) {
        QAccessibleEvent changed(line, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    // Lay out the longer texts now, before the action returns, rather than on a later turn of
    // the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace pelmira
