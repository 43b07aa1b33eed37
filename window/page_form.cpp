// The form of a language page: the input fields over the shared input state, the buttons, the
// result area and the disclaimer.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <limits>
#include <utility>

#include "window/bindings.h"
#include "window/input_state.h"
#include "window/language_page.h"
#include "window/page_texts.h"
#include "window/widget_style.h"
#include "window/wrap_label.h"

namespace pelmira {

namespace {

constexpr int kFormMarginY = 12;
constexpr int kHeadingPointSize = 11;
constexpr int kResultPointSize = 14;
constexpr int kWrapLength = 820;
constexpr const char* kNoteColour = "#444";

// The form's grid: every cell's widget keeps its natural size at the west edge of its cell,
// centred vertically, unless it asks to stretch.
class FormGrid {
public:
    explicit FormGrid(QWidget* form) : form_(form) {
        grid_ = new QGridLayout(form);
        grid_->setContentsMargins(kPageSideMargin, kFormMarginY, kPageSideMargin, kFormMarginY);
        grid_->setHorizontalSpacing(8);
        grid_->setVerticalSpacing(2);
        // No column or row stretches; the grid sits at the top-left corner of the form frame.
        grid_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    template <typename W>
    W* put(W* widget, int row, int column, int span = 1) {
        grid_->addWidget(widget, row, column, 1, span, Qt::AlignLeft | Qt::AlignVCenter);
        return widget;
    }
    template <typename W>
    W* put_stretched(W* widget, int row, int column, int span) {
        grid_->addWidget(widget, row, column, 1, span);
        return widget;
    }

    QLabel* label(const char* text) { return plain_label(QString::fromUtf8(text), form_); }
    QLabel* note(const char* text) {
        QLabel* note = label(text);
        set_text_colour(note, kNoteColour);
        return note;
    }
    QLabel* heading(const char* text, int above) {
        QLabel* heading = label(text);
        heading->setFont(heading_font(kHeadingPointSize));
        heading->setContentsMargins(0, above, 0, 4);
        return heading;
    }
    QLineEdit* entry(TextVar* var, int width_chars, const char* accessible_name) {
        auto* entry = new QLineEdit(form_);
        const int char_width = entry->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        const QMargins margins = entry->textMargins();
        entry->setFixedWidth(char_width * width_chars + margins.left() + margins.right() + 10);
        entry->setAccessibleName(QString::fromUtf8(accessible_name));
        // Qt would cut a pasted text at 32767 characters without a word; Calculate must see
        // all that was pasted, and report it if it is no number.
        entry->setMaxLength(std::numeric_limits<int>::max());
        bind_entry(entry, var);
        return entry;
    }
    QCheckBox* check(BoolVar* var, const char* accessible_name) {
        auto* check = new QCheckBox(form_);
        check->setAccessibleName(QString::fromUtf8(accessible_name));
        bind_check(check, var);
        return check;
    }
    // One field's radio buttons, from `first_column` on in `row`: each choice's text and value.
    void radios(int row, int first_column, TextVar* var,
                std::initializer_list<std::pair<const char*, const char*>> texts_and_values,
                std::function<void()> on_selected = {}) {
        QList<RadioChoice> choices;
        int column = first_column;
        for (const auto& [text, value] : texts_and_values) {
            auto* radio = put(new QRadioButton(QString::fromUtf8(text), form_), row, column++);
            choices.append({radio, QString::fromUtf8(value)});
        }
        bind_radio_group(choices, var, std::move(on_selected));
    }
    QComboBox* chooser(TextVar* var, const QStringList& choices, int width_chars,
                       const char* accessible_name) {
        auto* chooser = new QComboBox(form_);
        chooser->addItems(choices);
        chooser->setMinimumContentsLength(width_chars);
        chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        chooser->setAccessibleName(QString::fromUtf8(accessible_name));
        bind_chooser(chooser, var);
        return chooser;
    }

    // One size row's four controls in column order: label, entry, unit chooser, note.
    QList<QWidget*> size_controls(int row, const char* label, TextVar* value, int entry_chars,
                                  TextVar* unit, const QStringList& units, int unit_chars,
                                  const char* note_text) {
        return {put(this->label(label), row, 0), put(entry(value, entry_chars, label), row, 1),
                put(chooser(unit, units, unit_chars, label), row, 2), put(note(note_text), row, 3)};
    }

private:
    QWidget* form_;
    QGridLayout* grid_;
};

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

    auto* buttons = new QWidget(form);
    auto* button_layout = new QHBoxLayout(buttons);
    button_layout->setContentsMargins(5, 10, 5, 0);
    button_layout->setSpacing(10);
    auto* calculate = new QPushButton(QString::fromUtf8(t.calculate), buttons);
    auto* reset = new QPushButton(QString::fromUtf8(t.reset), buttons);
    auto* about = new QPushButton(QString::fromUtf8(t.about), buttons);
    for (QPushButton* button : {calculate, reset, about}) {
        button->setAutoDefault(false);
        button_layout->addWidget(button);
    }
    connect(calculate, &QPushButton::clicked, this, &LanguagePage::calculate_requested);
    connect(reset, &QPushButton::clicked, this, &LanguagePage::reset_requested);
    connect(about, &QPushButton::clicked, this, &LanguagePage::about_requested);
    g.put(buttons, 12, 0, 4);

    auto* separator_cell = new QWidget(form);
    auto* separator_layout = new QVBoxLayout(separator_cell);
    separator_layout->setContentsMargins(0, 12, 0, 8);
    auto* separator = new QFrame(separator_cell);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator_layout->addWidget(separator);
    g.put_stretched(separator_cell, 13, 0, 4);

    result_ = g.put(g.label(""), 14, 0, 4);
    result_->setObjectName(QStringLiteral("result_line"));
    result_->setFont(heading_font(kResultPointSize));
    bind_label(result_, &slots_.res);
    auto* advice = g.put(new WrapLabel(kWrapLength, form), 15, 0, 4);
    advice->setObjectName(QStringLiteral("advice_line"));
    set_text_colour(advice, "#333");
    bind_label(advice, &slots_.prompt);
    auto* detail = g.put(new WrapLabel(kWrapLength, form), 16, 0, 4);
    detail->setObjectName(QStringLiteral("detail_line"));
    set_text_colour(detail, "#555");
    bind_label(detail, &slots_.detail);
    // The result goes into the medical record: its lines can be selected and copied.
    for (QLabel* line : {result_, static_cast<QLabel*>(advice), static_cast<QLabel*>(detail)}) {
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }

    QLabel* disclaimer = g.put(g.label(t.disclaimer), 17, 0, 4);
    set_text_colour(disclaimer, "red");
    disclaimer->setContentsMargins(0, 6, 0, 0);

    // The page's fields and buttons, in creation order; Enter in any entry runs Calculate.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
            connect(entry, &QLineEdit::returnPressed, this, &LanguagePage::calculate_requested);
            fields_.append(entry);
        } else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
            fields_.append(widget);
        }
    }
    return form;
}

}  // namespace pelmira
