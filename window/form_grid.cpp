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
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <cmath>

#include "window/bindings.h"
#include "window/grouped_radio_button.h"
#include "window/keyboard_actions.h"
#include "window/label_hint_cache.h"
#include "window/language_page.h"
#include "window/observable_value.h"
#include "window/qt_text.h"
#include "window/widget_style.h"
#include "window/wrap_label.h"

namespace pelmira {

namespace {
constexpr int kFormMarginY = 12;
constexpr int kHeadingPointSize = 11;
constexpr int kResultPointSize = 14;
constexpr int kWrapLength = 820;
// A choice one under another stands from the fields' column on: what the captions' length leaves
// after the form's first column.
constexpr int kChoiceWrapLength = 520;
constexpr const char* kNoteColour = "#444";

// A label of the form that shows its text on one line where its column has the room, and
// breaks it between words where the window is too narrow for the form (a larger system font,
// a small screen), rather than being cut. A word-wrapping QLabel alone would ask for a narrow,
// several-line shape even where one line fits.
class FieldLabel : public QLabel {
public:
    FieldLabel(const QString& text, QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setText(text);
        setWordWrap(true);
    }
    QSize sizeHint() const override {
        const QMargins margins = contentsMargins();
        const QSize line(fontMetrics().horizontalAdvance(text()) + 1, fontMetrics().height());
        return line.grownBy(margins);
    }
    // As narrow as its widest word and as tall as its text on one line, as QLabel reckons them;
    // QLabel lays the text out five times over for that, this label once, broken twice.
    QSize minimumSizeHint() const override {
        return minimum_.get(*this, [this] {
            if (text().isEmpty()) {
                const int line = static_cast<int>(std::ceil(QFontMetricsF(font()).height()));
                return QSize(0, line).grownBy(contentsMargins());
            }
            QString shown = text();
            shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
            QTextLayout layout(shown, font(), this);
            layout.setCacheEnabled(true);
            QTextOption option(Qt::AlignLeft);
            option.setWrapMode(QTextOption::WordWrap);
            option.setTextDirection(layoutDirection());
            layout.setTextOption(option);
            const QSize widest_word = text_box(layout, 0);
            const QSize one_line = text_box(layout, kOneLine);
            return QSize(widest_word.width(), one_line.height()).grownBy(contentsMargins());
        });
    }

private:
    // Wider than any text of the form: the whole text on one line.
    static constexpr qreal kOneLine = 0x01000000;
    // The box of `layout` broken into lines `line_width` wide, in whole pixels, each line placed
    // on a whole pixel below the leading, as QPainter places them.
    static QSize text_box(QTextLayout& layout, qreal line_width) {
        const qreal leading = QFontMetricsF(layout.font()).leading();
        qreal height = -leading;
        qreal width = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(line_width);
            height = std::ceil(height + leading);
            line.setPosition(QPointF(0, height));
            height += line.height();
            width = std::max(width, line.naturalTextWidth());
        }
        layout.endLayout();
        return QRectF(0, 0, width, height).toAlignedRect().size();
    }

    LabelHintCache minimum_;
};
// A result line: one line that never wraps, as tall with or without text, and never given less
// than it asks for.
class ResultLine : public QLabel {
public:
    explicit ResultLine(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        // Laid out as a selectable label lays out its text: no margin, no wrapping.
        measure_.setDocumentMargin(0);
        QTextOption option = measure_.defaultTextOption();
        option.setWrapMode(QTextOption::ManualWrap);
        measure_.setDefaultTextOption(option);
    }
    QSize sizeHint() const override {
        return hint_.get(*this, [this] {
            const int line = static_cast<int>(std::ceil(text_line_height(font())));
            return text_size()
                .grownBy(contentsMargins())
                .expandedTo(QSize(0, line + contentsMargins().top() + contentsMargins().bottom()));
        });
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    // The size of the text as the label draws it. QLabel's own hint of a selectable text lays
    // the text out six times over, at each of three widths and back, and a Calculate asks
    // again of every line whose text changed: one layout is enough for a line that never wraps.
    QSize text_size() const {
        measure_.setDefaultFont(font());
        measure_.setPlainText(text());
        const QSizeF size = measure_.size();
        return {static_cast<int>(std::ceil(size.width())),
                static_cast<int>(std::ceil(size.height()))};
    }

    LabelHintCache hint_;
    mutable QTextDocument measure_;
};
}  // namespace

FormGrid::FormGrid(QWidget* form) : form_(form) {
    grid_ = new QGridLayout(form);
    grid_->setContentsMargins(kPageSideMargin, kFormMarginY, kPageSideMargin, kFormMarginY);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(2);
    // The grid sits at the top-left corner of the form frame, at its natural size; only the
    // column after the fields takes what the rows across the form need beyond them.
    grid_->setAlignment(Qt::AlignLeft);
    grid_->setColumnStretch(kColumns, 1);
}

void FormGrid::add(QWidget* widget, int row, int column, int span, bool stretched) {
    if (stretched) {
        grid_->addWidget(widget, row, column, 1, span);
    } else {
        grid_->addWidget(widget, row, column, 1, span, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

QLabel* FormGrid::label(std::string_view text) {
    return new FieldLabel(qtext(text), form_);
}

QLabel* FormGrid::note(std::string_view text) {
    QLabel* note = label(text);
    set_text_colour(note, kNoteColour);
    return note;
}

QLabel* FormGrid::heading(std::string_view text, int above) {
    QLabel* heading = label(text);
    heading->setFont(heading_font(kHeadingPointSize));
    heading->setContentsMargins(0, above, 0, 4);
    return heading;
}

namespace {

// A choice's text in lines no longer than kChoiceWrapLength pixels of `font`, broken where the
// text may break (between words, or between Chinese characters): a radio button never wraps its
// text itself, and one long choice would widen the whole form.
QString wrapped_choice(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kChoiceWrapLength);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString choice_name(const QObject& var, std::string_view code) {
    return var.objectName() + QLatin1Char(':') + qtext(code);
}

void set_line_colour(QLabel* line, const char* colour) {
    line->setProperty("line_colour", QString::fromLatin1(colour));
    set_text_colour(line, colour);
}

void show_line_out_of_date(QLabel* line, bool out_of_date, const QPalette& page_palette) {
    const QString colour = line->property("line_colour").toString();
    if (out_of_date) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText,
                         page_palette.color(QPalette::Disabled, QPalette::WindowText));
        line->setPalette(palette);
    } else if (colour.isEmpty()) {
        line->setPalette(QPalette());  // the page's own text colour again
    } else {
        set_text_colour(line, colour.toLatin1().constData());
    }
}

QLabel* FormGrid::caption(std::string_view text) {
    auto* caption = new WrapLabel(kWrapLength, form_);
    caption->setText(qtext(text));
    set_text_colour(caption, kNoteColour);
    return caption;
}

QLineEdit* FormGrid::entry(TextVar* var, int width_chars, std::string_view accessible_name) {
    auto* entry = new QLineEdit(form_);
    const int char_width = entry->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const QMargins margins = entry->textMargins();
    entry->setFixedWidth(char_width * width_chars + margins.left() + margins.right() + 10);
    entry->setAccessibleName(qtext(accessible_name));
    // No value of the form is anywhere near this long, and a paste of megabytes would freeze the
    // window while the entry lays it out: a longer paste is cut here.
    entry->setMaxLength(kEntryMaxLength);
    entry->setObjectName(var->objectName());
    bind_entry(entry, var);
    return entry;
}

QCheckBox* FormGrid::check(BoolVar* var, std::string_view accessible_name) {
    auto* check = new QCheckBox(form_);
    check->setObjectName(var->objectName());
    check->setAccessibleName(qtext(accessible_name));
    bind_check(check, var);
    return check;
}

QCheckBox* FormGrid::check_with_text(BoolVar* var, std::string_view text) {
    QCheckBox* check = this->check(var, text);
    check->setText(qtext(text));
    return check;
}

void FormGrid::radios(int row, std::string_view label, TextVar* var,
                      std::span<const Choice> choices) {
    QLabel* name = put(this->label(label), row, 0);
    QList<RadioChoice> buttons;
    int column = 1;
    for (const Choice& choice : choices) {
        auto* radio = put(new GroupedRadioButton(qtext(choice.text), name, form_), row, column++);
        radio->setObjectName(choice_name(*var, choice.code));
        buttons.append({radio, qtext(choice.code)});
    }
    bind_radio_group(buttons, var);
}

int FormGrid::radio_column(int row, std::string_view label, TextVar* var,
                           std::span<const Choice> choices) {
    QLabel* name = this->label(label);
    auto* group = new QWidget(form_);
    group->setAccessibleName(qtext(label));
    // Never shorter than its buttons: a narrow window must not squeeze them.
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    name->setBuddy(group);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(grid_->verticalSpacing());
    QList<RadioChoice> buttons;
    for (const Choice& choice : choices) {
        auto* radio = new GroupedRadioButton(qtext(choice.text), name, group);
        radio->setObjectName(choice_name(*var, choice.code));
        const QString lines = wrapped_choice(radio->text(), radio->font());
        if (lines != radio->text()) {
            // Screen readers hear the choice as one sentence.
            radio->setAccessibleName(radio->text());
            radio->setText(lines);
        }
        layout->addWidget(radio);
        buttons.append({radio, qtext(choice.code)});
    }
    bind_radio_group(buttons, var);
    // The label stands beside the first button.
    grid_->addWidget(name, row, 0, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    put_across(group, row, 1);
    return row + 1;
}

QComboBox* FormGrid::chooser(TextVar* var, std::span<const Choice> choices, int width_chars,
                             std::string_view accessible_name) {
    auto* chooser = new QComboBox(form_);
    chooser->setObjectName(var->objectName());
    for (const Choice& choice : choices) {
        chooser->addItem(qtext(choice.text), qtext(choice.code));
    }
    chooser->setMinimumContentsLength(width_chars);
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser->setAccessibleName(qtext(accessible_name));
    bind_chooser(chooser, var);
    return chooser;
}

QComboBox* FormGrid::unit_row(int row, std::string_view label, TextVar* var,
                              std::span<const Choice> choices, int width_chars) {
    QLabel* name = put(this->label(label), row, 0);
    QComboBox* unit = put(chooser(var, choices, width_chars, label), row, 1);
    name->setBuddy(unit);
    return unit;
}

QList<QWidget*> FormGrid::size_controls(int row, std::string_view label, TextVar* value,
                                        int entry_chars, TextVar* unit,
                                        std::span<const Choice> units, int unit_chars,
                                        std::string_view note_text) {
    // Created in column order, which is the order of keyboard focus.
    QLabel* name = put(this->label(label), row, 0);
    QLineEdit* field = put(entry(value, entry_chars, label), row, 1);
    QComboBox* chooser = put(this->chooser(unit, units, unit_chars, label), row, 2);
    // On Linux a combo box is announced by its current value, not by its accessible name; the
    // label it is the buddy of gives it its field's name (a labelled-by relation).
    name->setBuddy(chooser);
    return {name, field, chooser, put(note(note_text), row, 3)};
}

QList<QPushButton*> FormGrid::buttons(int row, std::initializer_list<std::string_view> texts) {
    auto* cell = new QWidget(form_);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(5, 10, 5, 0);
    layout->setSpacing(10);
    QList<QPushButton*> buttons;
    for (const std::string_view text : texts) {
        auto* button = new QPushButton(qtext(text), cell);
        // Outside a dialog Qt presses a button by Space only; users press it by Enter too. The
        // button stays no default button, which would draw itself larger in some styles.
        button->setAutoDefault(false);
        on_enter_key(button, [button] {
            if (button->isEnabled()) {
                button->click();
            }
        });
        layout->addWidget(button);
        buttons.append(button);
    }
    put_across(cell, row);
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
    add(cell, row, 0, kColumns + 1, true);
}

QList<QLabel*> FormGrid::result_area(int row, ResultSlots& area, const QString& name_prefix,
                                     int advice_lines, int detail_lines) {
    QLabel* result = put_across(new ResultLine(form_), row);
    result->setObjectName(name_prefix + QStringLiteral("result_line"));
    result->setFont(heading_font(kResultPointSize));
    bind_label(result, &area.res);
    auto* advice = put_across(new WrapLabel(kWrapLength, form_), row + 1);
    advice->setObjectName(name_prefix + QStringLiteral("advice_line"));
    advice->set_reserved_lines(advice_lines);
    set_line_colour(advice, "#333");
    bind_label(advice, &area.prompt);
    auto* detail = put_across(new WrapLabel(kWrapLength, form_), row + 2);
    detail->setObjectName(name_prefix + QStringLiteral("detail_line"));
    detail->set_reserved_lines(detail_lines);
    set_line_colour(detail, "#555");
    bind_label(detail, &area.detail);
    const QList<QLabel*> lines{result, advice, detail};
    // The result goes into the medical record: its lines can be selected and copied.
    for (QLabel* line : lines) {
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    return lines;
}

}  // namespace pelmira
