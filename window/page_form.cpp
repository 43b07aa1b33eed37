// The form of a language page: the Brock form over the shared input state, its buttons and
// result area, the sections of the steps after the Brock estimate, and the disclaimer.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "text/texts.h"
#include "window/form_grid.h"
#include "window/input_state.h"
#include "window/language_page.h"
#include "window/widget_style.h"

namespace pelmira {

namespace {
// The rows of the Brock form's buttons, the out-of-date notice and the Brock result area.
constexpr int kButtonRow = 12;
constexpr int kNoticeRow = 14;
constexpr int kBrockResultRow = 15;
}  // namespace

QWidget* LanguagePage::_build_form(QWidget* inner, InputState& state) {
    const PageTexts& t = texts();
    auto* form = new QWidget(inner);
    FormGrid g(form);

    g.put(g.heading(t.heading_patient, 0), 0, 0);

    g.put(g.label(t.age_label), 1, 0);
    g.put(g.entry(&state.age_var, 10, t.age_label), 1, 1);
    g.put(g.note(t.age_note), 1, 2, 2);

    g.put(g.label(t.sex_label), 2, 0);
    g.radios(2, 1, &state.sex_var, {{t.male, "male"}, {t.female, "female"}});

    g.put(g.label(t.family_history_label), 3, 0);
    g.put(g.check(&state.fh_var, t.family_history_label), 3, 1);
    g.put(g.note(t.family_history_note), 3, 2);

    g.put(g.label(t.emphysema_label), 4, 0);
    g.put(g.check(&state.emph_var, t.emphysema_label), 4, 1);
    g.put(g.note(t.emphysema_note), 4, 2);

    g.put(g.heading(t.heading_nodule, 10), 5, 0);

    g.put(g.label(t.size_mode_label), 6, 0);
    g.radios(6, 1, &state.size_mode, {{t.mode_diameter, "diameter"}, {t.mode_volume, "volume"}},
             [this] { emit size_mode_selected(); });

    diameter_controls_ =
        g.size_controls(kSizeRow, t.diameter_label, &state.size_var, 10, &state.size_unit,
                        {QStringLiteral("mm"), QStringLiteral("cm")}, 5, t.size_term_note);
    // Created right after the diameter controls, so keyboard focus visits them in that place.
    // They share the size row's cells and stay hidden until volume mode shows them.
    volume_controls_ =
        g.size_controls(kSizeRow, t.volume_label, &state.vol_var, 12, &state.vol_unit,
                        {QStringLiteral("mm³"), QStringLiteral("cm³")}, 6, t.volume_hint);
    for (QWidget* control : std::as_const(volume_controls_)) {
        control->hide();
    }

    g.put(g.label(t.type_label), 8, 0);
    g.radios(8, 1, &state.type_var,
             {{t.type_solid, "solid"},
              {t.type_part_solid, "part-solid"},
              {t.type_nonsolid, "nonsolid"}});

    g.put(g.label(t.upper_lobe_label), 9, 0);
    g.put(g.check(&state.upper_var, t.upper_lobe_label), 9, 1);
    g.put(g.note(t.upper_lobe_note), 9, 2);

    g.put(g.label(t.count_label), 10, 0);
    g.put(g.entry(&state.count_var, 10, t.count_label), 10, 1);
    g.put(g.note(t.count_note), 10, 2, 2);

    g.put(g.label(t.spiculation_label), 11, 0);
    g.put(g.check(&state.spic_var, t.spiculation_label), 11, 1);
    g.put(g.note(t.spiculation_note), 11, 2);

    const QList<QPushButton*> buttons =
        g.buttons(kButtonRow, {t.calculate, t.reset, t.about, t.copy_result, t.print_button});
    connect(buttons[0], &QPushButton::clicked, this,
            [this] { emit calculate_requested(Step::brock); });
    connect(buttons[1], &QPushButton::clicked, this, &LanguagePage::reset_requested);
    connect(buttons[2], &QPushButton::clicked, this, &LanguagePage::about_requested);
    _add_record_actions(buttons[3], buttons[4]);
    _calculate_on_enter(form, Step::brock);

    g.separator(kButtonRow + 1);
    notice_ = g.put_across(g.label(t.out_of_date_notice), kNoticeRow);
    notice_->setObjectName(QStringLiteral("out_of_date_notice"));
    QFont bold = notice_->font();
    bold.setBold(true);
    notice_->setFont(bold);
    // Hidden, it keeps its room: the result lines below do not move when it comes and goes.
    QSizePolicy keeps_room = notice_->sizePolicy();
    keeps_room.setRetainSizeWhenHidden(true);
    notice_->setSizePolicy(keeps_room);
    notice_->hide();
    step_lines_[static_cast<int>(Step::brock)] =
        g.result_area(kBrockResultRow, brock_slots_, QString(), 1, 3);

    int row = _build_herder_section(g, state, kBrockResultRow + FormGrid::kResultAreaRows);
    row = _build_growth_section(g, state, row);
    _calculate_on_enter(form, Step::growth);

    QLabel* disclaimer = g.put_across(g.label(t.disclaimer), row);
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

void LanguagePage::_calculate_on_enter(QWidget* form, Step step) {
    // Enter in an entry calculates for the section that holds it; each entry is taken once, by
    // the section built last before the call.
    for (QLineEdit* entry : form->findChildren<QLineEdit*>()) {
        if (entry->property("calculates").toBool()) {
            continue;
        }
        entry->setProperty("calculates", true);
        connect(entry, &QLineEdit::returnPressed, this,
                [this, step] { emit calculate_requested(step); });
    }
}

int LanguagePage::_build_herder_section(FormGrid& g, InputState& state, int row) {
    const PageTexts& t = texts();
    g.separator(row++);
    g.put_across(g.heading(t.heading_herder, 0), row++);
    g.put_across(g.caption(t.herder_caption), row++);

    // The questions of this section are longer than the form's labels: each check box shows its
    // own, in the fields' column, so the form's first column keeps its width.
    g.put_across(g.check_with_text(&state.smoker_var, t.smoker_label), row++, 1);
    g.put_across(g.check_with_text(&state.cancer_var, t.cancer_label), row++, 1);

    row = g.radio_column(row, t.uptake_label, &state.uptake_var,
                         {{t.uptake_not_done, "not-done"},
                          {t.uptake_absent, "absent"},
                          {t.uptake_faint, "faint"},
                          {t.uptake_moderate, "moderate"},
                          {t.uptake_intense, "intense"}});

    _finish_section(g, row, Step::herder, herder_slots_, QStringLiteral("herder_"), 1, 3);
    return row;
}

int LanguagePage::_build_growth_section(FormGrid& g, InputState& state, int row) {
    const PageTexts& t = texts();
    g.separator(row++);
    g.put_across(g.heading(t.heading_growth, 0), row++);
    g.put_across(g.caption(t.growth_caption), row++);

    g.put(g.label(t.earlier_size_label), row, 0);
    g.put(g.entry(&state.vdt_first_var, 10, t.earlier_size_label), row++, 1);
    g.put(g.label(t.later_size_label), row, 0);
    g.put(g.entry(&state.vdt_second_var, 10, t.later_size_label), row++, 1);
    // One unit for both sizes, on a row of its own after them.
    g.unit_row(
        row++, t.growth_unit_label, &state.vdt_unit,
        {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("mm³"), QStringLiteral("cm³")},
        6);
    g.put(g.label(t.interval_label), row, 0);
    g.put(g.entry(&state.vdt_days_var, 10, t.interval_label), row++, 1);

    _finish_section(g, row, Step::growth, growth_slots_, QStringLiteral("growth_"), 1, 1);
    return row;
}

void LanguagePage::_finish_section(FormGrid& g, int& row, Step step, ResultSlots& area,
                                   const QString& name_prefix, int advice_lines, int detail_lines) {
    connect(g.buttons(row++, {texts().calculate}).value(0), &QPushButton::clicked, this,
            [this, step] { emit calculate_requested(step); });
    step_lines_[static_cast<int>(step)] =
        g.result_area(row, area, name_prefix, advice_lines, detail_lines);
    row += FormGrid::kResultAreaRows;
}

}  // namespace pelmira
