#include "window/form_grid.h"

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
#include <limits>

#include "window/bindings.h"
#include "window/language_page.h"
#include "window/observable_value.h"
#include "window/widget_style.h"
#include "window/wrap_label.h"

namespace pelmira {

namespace {
constexpr int kFormMarginY = 12;
constexpr int kHeadingPointSize = 11;
constexpr int kResultPointSize = 14;
constexpr int kWrapLength = 820;
constexpr const char* kNoteColour = "#444";
}  // namespace

FormGrid::FormGrid(QWidget* form) : form_(form) {
    grid_ = new QGridLayout(form);
    grid_->setContentsMargins(kPageSideMargin, kFormMarginY, kPageSideMargin, kFormMarginY);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(2);
    // No column or row stretches; the grid sits at the top-left corner of the form frame.
    grid_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FormGrid::add(QWidget* widget, int row, int column, int span, bool stretched) {
    if (stretched) {
        grid_->addWidget(widget, row, column, 1, span);
    } else {
        grid_->addWidget(widget, row, column, 1, span, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

QLabel* FormGrid::label(const char* text) {
    return plain_label(QString::fromUtf8(text), form_);
}

QLabel* FormGrid::note(const char* text) {
    QLabel* note = label(text);
    set_text_colour(note, kNoteColour);
    return note;
}

QLabel* FormGrid::heading(const char* text, int above) {
    QLabel* heading = label(text);
    heading->setFont(heading_font(kHeadingPointSize));
    heading->setContentsMargins(0, above, 0, 4);
    return heading;
}

QLineEdit* FormGrid::entry(TextVar* var, int width_chars, const char* accessible_name) {
    auto* entry = new QLineEdit(form_);
    const int char_width = entry->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const QMargins margins = entry->textMargins();
    entry->setFixedWidth(char_width * width_chars + margins.left() + margins.right() + 10);
    entry->setAccessibleName(QString::fromUtf8(accessible_name));
    // Qt would cut a pasted text at 32767 characters without a word; Calculate must see all that
    // was pasted, and report it if it is no number.
    entry->setMaxLength(std::numeric_limits<int>::max());
    bind_entry(entry, var);
    return entry;
}

QCheckBox* FormGrid::check(BoolVar* var, const char* accessible_name) {
    auto* check = new QCheckBox(form_);
    check->setAccessibleName(QString::fromUtf8(accessible_name));
    bind_check(check, var);
    return check;
}

QCheckBox* FormGrid::check_with_text(BoolVar* var, const char* text) {
    QCheckBox* check = this->check(var, text);
    check->setText(QString::fromUtf8(text));
    return check;
}

void FormGrid::radios(int row, int first_column, TextVar* var,
                      std::initializer_list<std::pair<const char*, const char*>> texts_and_values,
                      std::function<void()> on_selected) {
    QList<RadioChoice> choices;
    int column = first_column;
    for (const auto& [text, value] : texts_and_values) {
        auto* radio = put(new QRadioButton(QString::fromUtf8(text), form_), row, column++);
        choices.append({radio, QString::fromUtf8(value)});
    }
    bind_radio_group(choices, var, std::move(on_selected));
}

int FormGrid::radio_column(
    int first_row, int column, int span, TextVar* var,
    std::initializer_list<std::pair<const char*, const char*>> texts_and_values) {
    QList<RadioChoice> choices;
    int row = first_row;
    for (const auto& [text, value] : texts_and_values) {
        auto* radio = put(new QRadioButton(QString::fromUtf8(text), form_), row++, column, span);
        choices.append({radio, QString::fromUtf8(value)});
    }
    bind_radio_group(choices, var);
    return row;
}

QComboBox* FormGrid::chooser(TextVar* var, const QStringList& choices, int width_chars,
                             const QString& accessible_name) {
    auto* chooser = new QComboBox(form_);
    chooser->addItems(choices);
    chooser->setMinimumContentsLength(width_chars);
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser->setAccessibleName(accessible_name);
    bind_chooser(chooser, var);
    return chooser;
}

QList<QWidget*> FormGrid::size_controls(int row, const char* label, TextVar* value, int entry_chars,
                                        TextVar* unit, const QStringList& units, int unit_chars,
                                        const char* note_text) {
    return {put(this->label(label), row, 0), put(entry(value, entry_chars, label), row, 1),
            put(chooser(unit, units, unit_chars, QString::fromUtf8(label)), row, 2),
            put(note(note_text), row, 3)};
}

QList<QPushButton*> FormGrid::buttons(int row, std::initializer_list<const char*> texts) {
    auto* cell = new QWidget(form_);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(5, 10, 5, 0);
    layout->setSpacing(10);
    QList<QPushButton*> buttons;
    for (const char* text : texts) {
        auto* button = new QPushButton(QString::fromUtf8(text), cell);
        button->setAutoDefault(false);
        layout->addWidget(button);
        buttons.append(button);
    }
    put(cell, row, 0, kColumns);
    return buttons;
}

void FormGrid::separator(int row) {
    auto* cell = new QWidget(form_);
    auto* layout = new QVBoxLayout(cell);
    layout->setContentsMargins(0, 12, 0, 8);
    auto* line = new QFrame(cell);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    put_stretched(cell, row, 0, kColumns);
}

QLabel* FormGrid::result_area(int row, ResultSlots& area, const QString& name_prefix,
                              bool hidden_while_empty) {
    QLabel* result = put(label(""), row, 0, kColumns);
    result->setObjectName(name_prefix + QStringLiteral("result_line"));
    result->setFont(heading_font(kResultPointSize));
    bind_label(result, &area.res);
    auto* advice = put(new WrapLabel(kWrapLength, form_), row + 1, 0, kColumns);
    advice->setObjectName(name_prefix + QStringLiteral("advice_line"));
    set_text_colour(advice, "#333");
    bind_label(advice, &area.prompt);
    auto* detail = put(new WrapLabel(kWrapLength, form_), row + 2, 0, kColumns);
    detail->setObjectName(name_prefix + QStringLiteral("detail_line"));
    set_text_colour(detail, "#555");
    bind_label(detail, &area.detail);
    // The result goes into the medical record: its lines can be selected and copied.
    for (QLabel* line : {result, static_cast<QLabel*>(advice), static_cast<QLabel*>(detail)}) {
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    if (hidden_while_empty) {
        const std::pair<QLabel*, TextVar*> lines[] = {
            {result, &area.res}, {advice, &area.prompt}, {detail, &area.detail}};
        for (const auto& [line, var] : lines) {
            line->setVisible(!var->get().isEmpty());
            QObject::connect(var, &TextVar::changed, line,
                             [line](const QString& text) { line->setVisible(!text.isEmpty()); });
        }
    }
    return result;
}

}  // namespace pelmira
