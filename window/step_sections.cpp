#include "window/step_sections.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtGlobal>
#include <utility>

#include "calculation/form_codes.h"
#include "window/form_grid.h"
#include "window/input_state.h"

namespace pelmira {

namespace {

int brock_fields(SectionForm& f, int row) {
    FormGrid& g = f.grid;
    InputState& state = f.state;
    const PageTexts& t = f.texts;
    g.put(g.heading(t.heading_patient, 0), row, 0);

    g.put(g.label(t.age_label), ++row, 0);
    g.put(g.entry(&state.age_var, 10, t.age_label), row, 1);
    g.put(g.note(t.age_note), row, 2, 2);

    g.radios(++row, t.sex_label, &state.sex_var, {{t.male, code::male}, {t.female, code::female}});

    g.put(g.label(t.family_history_label), ++row, 0);
    g.put(g.check(&state.fh_var, t.family_history_label), row, 1);
    g.put(g.note(t.family_history_note), row, 2);

    g.put(g.label(t.emphysema_label), ++row, 0);
    g.put(g.check(&state.emph_var, t.emphysema_label), row, 1);
    g.put(g.note(t.emphysema_note), row, 2);

    g.put(g.heading(t.heading_nodule, 10), ++row, 0);

    g.radios(++row, t.size_mode_label, &state.size_mode,
             {{t.mode_diameter, code::diameter}, {t.mode_volume, code::volume}},
             f.size_mode_selected);

    // The size row is the form's row kSizeRow: the Brock form is the first section.
    ++row;
    Q_ASSERT(row == kSizeRow);
    f.diameter_controls =
        g.size_controls(row, t.diameter_label, &state.size_var, 10, &state.size_unit,
                        {{t.unit_mm, code::mm}, {t.unit_cm, code::cm}}, 5, t.size_term_note);
    // Created right after the diameter controls, so keyboard focus visits them in that place.
    // They share the size row's cells and stay hidden until volume mode shows them.
    f.volume_controls =
        g.size_controls(row, t.volume_label, &state.vol_var, 12, &state.vol_unit,
                        {{t.unit_mm3, code::mm3}, {t.unit_cm3, code::cm3}}, 6, t.volume_hint);
    for (QWidget* control : std::as_const(f.volume_controls)) {
        control->hide();
    }

    g.radios(++row, t.type_label, &state.type_var,
             {{t.type_solid, code::solid},
              {t.type_part_solid, code::part_solid},
              {t.type_nonsolid, code::nonsolid}});

    g.put(g.label(t.upper_lobe_label), ++row, 0);
    g.put(g.check(&state.upper_var, t.upper_lobe_label), row, 1);
    g.put(g.note(t.upper_lobe_note), row, 2);

    g.put(g.label(t.count_label), ++row, 0);
    g.put(g.entry(&state.count_var, 10, t.count_label), row, 1);
    g.put(g.note(t.count_note), row, 2, 2);

    g.put(g.label(t.spiculation_label), ++row, 0);
    g.put(g.check(&state.spic_var, t.spiculation_label), row, 1);
    g.put(g.note(t.spiculation_note), row, 2);
    return row + 1;
}

int herder_fields(SectionForm& f, int row) {
    FormGrid& g = f.grid;
    const PageTexts& t = f.texts;
    // The questions of this section are longer than the form's labels: each check box shows its
    // own, in the fields' column, so the form's first column keeps its width.
    g.put_across(g.check_with_text(&f.state.smoker_var, t.smoker_label), row++, 1);
    g.put_across(g.check_with_text(&f.state.cancer_var, t.cancer_label), row++, 1);
    return g.radio_column(row, t.uptake_label, &f.state.uptake_var,
                          {{t.uptake_not_done, code::not_done},
                           {t.uptake_absent, code::absent},
                           {t.uptake_faint, code::faint},
                           {t.uptake_moderate, code::moderate},
                           {t.uptake_intense, code::intense}});
}

int growth_fields(SectionForm& f, int row) {
    FormGrid& g = f.grid;
    InputState& state = f.state;
    const PageTexts& t = f.texts;
    g.put(g.label(t.earlier_size_label), row, 0);
    g.put(g.entry(&state.vdt_first_var, 10, t.earlier_size_label), row++, 1);
    g.put(g.label(t.later_size_label), row, 0);
    g.put(g.entry(&state.vdt_second_var, 10, t.later_size_label), row++, 1);
    // One unit for both sizes, on a row of its own after them.
    g.unit_row(row++, t.growth_unit_label, &state.vdt_unit,
               {{t.unit_mm, code::mm},
                {t.unit_cm, code::cm},
                {t.unit_mm3, code::mm3},
                {t.unit_cm3, code::cm3}},
               6);
    g.put(g.label(t.interval_label), row, 0);
    g.put(g.entry(&state.vdt_days_var, 10, t.interval_label), row++, 1);
    return row;
}

int fleischner_fields(SectionForm& f, int row) {
    const PageTexts& t = f.texts;
    return f.grid.radio_column(row, t.fleischner_risk_label, &f.state.fleischner_risk_var,
                               {{t.risk_unspecified, code::unspecified},
                                {t.risk_low, code::low},
                                {t.risk_high, code::high}});
}

}  // namespace

const std::array<StepSection, kStepCount> kStepSections{{
    {.step = Step::brock,
     .heading = nullptr,
     .caption = nullptr,
     .calculate_name = &PageTexts::calculate_brock_name,
     .sources = {{&PageTexts::source_brock, &PageTexts::source_bts}},
     .fields = brock_fields,
     .advice_lines = 1,
     .detail_lines = 3,
     .name_prefix = "",
     .page_actions = true},
    {.step = Step::herder,
     .heading = &PageTexts::heading_herder,
     .caption = &PageTexts::herder_caption,
     .calculate_name = &PageTexts::calculate_herder_name,
     .sources = {{&PageTexts::source_mayo, &PageTexts::source_herder}},
     .fields = herder_fields,
     .advice_lines = 1,
     .detail_lines = 3,
     .name_prefix = "herder_",
     .page_actions = false},
    {.step = Step::growth,
     .heading = &PageTexts::heading_growth,
     .caption = &PageTexts::growth_caption,
     .calculate_name = &PageTexts::calculate_growth_name,
     .sources = {{&PageTexts::source_growth, nullptr}},
     .fields = growth_fields,
     .advice_lines = 1,
     .detail_lines = 1,
     .name_prefix = "growth_",
     .page_actions = false},
    // The advice keeps two lines, as the advice for both risks takes; the detail its rounding
    // line and two notes.
    {.step = Step::fleischner,
     .heading = &PageTexts::heading_fleischner,
     .caption = &PageTexts::fleischner_caption,
     .calculate_name = &PageTexts::calculate_fleischner_name,
     .sources = {{&PageTexts::source_fleischner, nullptr}},
     .fields = fleischner_fields,
     .advice_lines = 2,
     .detail_lines = 3,
     .name_prefix = "fleischner_",
     .page_actions = false},
}};

const StepSection& section_of(Step step) {
    const StepSection& section = kStepSections[step_index(step)];
    Q_ASSERT(section.step == step);
    return section;
}

}  // namespace pelmira
