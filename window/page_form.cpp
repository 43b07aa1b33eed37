// The form of a language page: one section per step, each from its description (heading,
// caption, fields, Calculate button and result lines), and the disclaimer after them.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "steps/step_list.h"
#include "text/texts.h"
#include "window/form_grid.h"
#include "window/input_state.h"
#include "window/keyboard_actions.h"
#include "window/language_page.h"
#include "window/notice_slot.h"
#include "window/qt_text.h"
#include "window/step_sections.h"
#include "window/widget_style.h"

namespace pelmira {

QWidget* LanguagePage::_build_form(QWidget* inner, InputState& state) {
    auto* form = new QWidget(inner);
    FormGrid g(form);
    SectionForm section_form{g, state, language_, diameter_controls_, volume_controls_};
    int row = 0;
    for (const Step step : kSteps) {
        row = _build_section(section_form, step, row);
        _calculate_on_enter(form, step);
    }

    QLabel* disclaimer = g.put_across(g.label(texts().disclaimer), row);
    set_text_colour(disclaimer, "red");
    disclaimer->setContentsMargins(0, 6, 0, 0);

    // The page's fields and buttons, in creation order.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QComboBox*>(widget)) {
            fields_.append(widget);
        }
    }
    return form;
}

int LanguagePage::_build_section(SectionForm& form, Step step, int row) {
    FormGrid& g = form.grid;
    const PageTexts& t = texts();
    const StepPageTexts& step_texts = step->texts(language_);
    if (step->shows_heading) {
        g.separator(row++);
        g.put_across(g.heading(step_texts.heading, 0), row++);
        g.put_across(g.caption(step_texts.caption), row++);
    }
    row = build_section_rows(form, step->rows, row);

    // The page's own actions sit with the first section.
    const bool page_actions = step == kSteps.front();
    const QList<QPushButton*> buttons =
        page_actions
            ? g.buttons(row++, {t.calculate, t.reset, t.about, t.copy_result, t.print_button})
            : g.buttons(row++, {t.calculate});
    // Every section's button reads "計算" / "Calculate"; screen readers tell which it is.
    buttons[0]->setAccessibleName(qtext(step_texts.calculate_name));
    buttons[0]->setObjectName(name_prefix(step) + QStringLiteral("calculate"));
    connect(buttons[0], &QPushButton::clicked, this,
            [this, step] { emit calculate_requested(step); });
    if (page_actions) {
        buttons[1]->setObjectName(QStringLiteral("reset"));
        buttons[2]->setObjectName(QStringLiteral("about"));
        buttons[3]->setObjectName(QStringLiteral("copy"));
        buttons[4]->setObjectName(QStringLiteral("print"));
        connect(buttons[1], &QPushButton::clicked, this, &LanguagePage::reset_requested);
        connect(buttons[2], &QPushButton::clicked, this, &LanguagePage::about_requested);
        _add_record_actions(buttons[3], buttons[4]);
        g.separator(row++);
    }
    _add_out_of_date_notice(g, row++, step);
    step_lines_[step_index(step)] = g.result_area(row, slots_.of(step), name_prefix(step),
                                                  step->advice_lines, step->detail_lines);
    return row + FormGrid::kResultAreaRows;
}

void LanguagePage::_add_out_of_date_notice(FormGrid& g, int row, Step step) {
    QLabel* notice = g.label(texts().out_of_date_notice);
    notices_[step_index(step)] = notice;
    notice->setObjectName(name_prefix(step) + QStringLiteral("out_of_date_notice"));
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    notice->hide();
    // Hidden, it keeps its room: the result lines below do not move when it comes and goes.
    g.put_across(new NoticeSlot(notice, notice->parentWidget()), row);
}

void LanguagePage::_calculate_on_enter(QWidget* form, Step step) {
    // Enter in an entry, or on a check box or radio button, calculates for the section that
    // holds it; each is taken once, by the section built last before the call.
    for (QWidget* field : form->findChildren<QWidget*>()) {
        auto* entry = qobject_cast<QLineEdit*>(field);
        const bool choice = qobject_cast<QCheckBox*>(field) || qobject_cast<QRadioButton*>(field);
        if ((entry == nullptr && !choice) || field->property("calculates").toBool()) {
            continue;
        }
        field->setProperty("calculates", true);
        const auto calculate = [this, step] { emit calculate_requested(step); };
        if (entry != nullptr) {
            connect(entry, &QLineEdit::returnPressed, this, calculate);
        } else {
            on_enter_key(field, calculate);
        }
    }
}

}  // namespace pelmira
