/*
 * Lays out, paints and hit-tests a label's text with one routine, lay_out(), so that size hint,
 * drawing and mouse positions agree. Mouse handlers turn a point into a text position with
 * position_at() and pass it to select_to(), which stores the selection in QLabel; paintEvent()
 * reads it back from there. The anchor, the drag flag and the last double click's time and place
 * carry a gesture from one event to the next.
 */
#include "window/wrap_label.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace pelmira {

WrapLabel::WrapLabel(int wrap_length, QWidget* parent) : QLabel(parent), wrap_length_(wrap_length) {
    // Plain text keeps positions in text() equal to those in the layout; the characters of markup
    // would shift them.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

qreal text_line_height(const QFont& font) {
    QTextLayout layout(QStringLiteral("Ag國"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.height();
}

void WrapLabel::set_reserved_lines(int lines) {
    reserved_lines_ = lines;
    // The cached size was worked out with the old line count; updateGeometry() then makes the
    // parent's layout ask for the new one.
    hint_.reset();
    updateGeometry();
}

QSizeF WrapLabel::lay_out(QTextLayout& layout) const {
    QString text = this->text();
    // QTextLayout does not break a line at '\n' but does at a line separator. Replacing one
    // character by one keeps positions valid for text().
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal leading = fontMetrics().leading();
    qreal height = 0;
    qreal width = 0;
    layout.beginLayout();
    // Leading goes above each line, the first included: with leading 2 and line height 16, two
    // lines sit at y 2 and 20 and the height is 36.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap_length_);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    if (reserved_lines_ > 0) {
        // As wide as a full line and as tall as that many laid-out lines, each with its leading.
        const qreal reserved = reserved_lines_ * (leading + text_line_height(font()));
        return QSizeF(std::max<qreal>(width, wrap_length_), std::max(height, reserved));
    }
    return QSizeF(width, std::max<qreal>(height, fontMetrics().height()));
}

QSize WrapLabel::sizeHint() const {
    return hint_.get(*this, [this] {
        QTextLayout layout;
        // toSize() rounds to the nearest pixel and may cut the width: 120.4 becomes 120, and the
        // extra pixel makes it 121.
        const QSize text_size = lay_out(layout).toSize() + QSize(1, 0);
        return text_size.grownBy(contentsMargins());
    });
}

QSize WrapLabel::minimumSizeHint() const {
    return sizeHint();
}

void WrapLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout;
    lay_out(layout);
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        // The colours a text control gives its selection: dimmer while another widget has the
        // keyboard.
        const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
        QTextLayout::FormatRange selection;
        selection.start = selectionStart();
        selection.length = static_cast<int>(selectedText().size());
        selection.format.setBackground(palette().brush(group, QPalette::Highlight));
        selection.format.setForeground(palette().brush(group, QPalette::HighlightedText));
        selections.append(selection);
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // position_at() subtracts this same origin, so the two must change together.
    layout.draw(&painter, contentsRect().topLeft(), selections);
}

int WrapLabel::position_at(const QPointF& point, bool on_character) const {
    QTextLayout layout;
    lay_out(layout);
    if (layout.lineCount() == 0) {
        return 0;
    }
    const QPointF in_text = point - contentsRect().topLeft();
    // The line under the point; above the text the first, below it the last.
    QTextLine line = layout.lineAt(layout.lineCount() - 1);
    // The gap above a line counts as that line's: with lines at 2 to 18 and 20 to 36, y 19 finds
    // the second.
    for (int i = 0; i < layout.lineCount(); ++i) {
        if (in_text.y() < layout.lineAt(i).rect().bottom()) {
            line = layout.lineAt(i);
            break;
        }
    }
    return line.xToCursor(in_text.x(), on_character ? QTextLine::CursorOnCharacter
                                                    : QTextLine::CursorBetweenCharacters);
}

// The constructor does not make text selectable by mouse; until that flag is set, mouse events go
// to QLabel.
bool WrapLabel::selects_by_mouse(const QMouseEvent* event) const {
    return event->button() == Qt::LeftButton &&
           (textInteractionFlags() & Qt::TextSelectableByMouse);
}

void WrapLabel::select_to(int position) {
    // The anchor may be left from a longer text than the one shown now.
    anchor_ = std::min(anchor_, static_cast<int>(text().size()));
    // The length is negative when `position` lies before the anchor: anchor 10 and position 4 give
    // -6.
    setSelection(anchor_, position - anchor_);
    update();
}

void WrapLabel::mousePressEvent(QMouseEvent* event) {
    if (!selects_by_mouse(event)) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    const int position = position_at(event->position());
    const QStyleHints* hints = QGuiApplication::styleHints();
    // A time of 0 means no double click is waiting. The press must come soon after it and close to
    // it, and clearing the time lets a fourth click start afresh.
    const bool third_click =
        double_click_time_ != 0 &&
        event->timestamp() - double_click_time_ <
            static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
        (event->position() - double_click_point_).manhattanLength() < hints->startDragDistance();
    double_click_time_ = 0;
    if (third_click) {
        // The whole paragraph, as in any text control.
        const QString text = this->text();
        const qsizetype end = text.indexOf(QLatin1Char('\n'), position);
        // Position 0 is set apart because a start index of -1 would search from the text's end. In
        // "ab\ncd", position 4 gives anchor 3 and end 5, which selects "cd".
        anchor_ = position == 0
                      ? 0
                      : static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), position - 1) + 1);
        select_to(static_cast<int>(end < 0 ? text.size() : end));
        dragging_ = false;
        return;
    }
    // Shift extends the selection that is there.
    if (!(event->modifiers() & Qt::ShiftModifier) || !hasSelectedText()) {
        anchor_ = position;
    }
    // After a plain press the anchor equals `position`, so this empty selection clears the earlier
    // one.
    select_to(position);
    dragging_ = true;
}

void WrapLabel::mouseMoveEvent(QMouseEvent* event) {
    // A move event's button() is always NoButton, so the held buttons are tested instead.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    event->accept();
    select_to(position_at(event->position()));
}

void WrapLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (!selects_by_mouse(event)) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    dragging_ = false;
    // Where the desktop has a selection clipboard (X11), a selection made by mouse goes there.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection()) {
        QString selected = selectedText();
        // selectedText() marks line breaks with paragraph separators, which other programs may not
        // take as newlines.
        selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        clipboard->setText(selected, QClipboard::Selection);
    }
}

void WrapLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!selects_by_mouse(event)) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    // The word under the pointer.
    const QString text = this->text();
    // Asks for the character under the pointer, since the nearest gap could belong to the next
    // word.
    const int position = position_at(event->position(), true);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(position);
    // toPreviousBoundary() moves the finder, so its position is set again before the search
    // forward. In "one two", position 5 gives start 4 and end 7. Either search returns -1 when it
    // finds no boundary.
    qsizetype start = words.isAtBoundary() ? position : words.toPreviousBoundary();
    words.setPosition(position);
    qsizetype end = words.toNextBoundary();
    if (start < 0) {
        start = 0;
    }
    if (end < 0) {
        end = text.size();
    }
    anchor_ = static_cast<int>(start);
    select_to(static_cast<int>(end));
    dragging_ = false;
    // At least 1, because mousePressEvent() reads 0 as no double click.
    double_click_time_ = std::max<quint64>(event->timestamp(), 1);
    double_click_point_ = event->position();
}

}  // namespace pelmira
