// A label that wraps its lines at a fixed length in pixels and is otherwise as wide as its
// longest line; its text can be selected as in any label.
#pragma once

#include <QLabel>

#include "window/label_hint_cache.h"

class QTextLayout;

namespace pelmira {

// The height of one laid-out line of the font for the texts the pages show: Latin letters and
// Chinese characters, whose glyphs may come from a taller fallback font.
qreal text_line_height(const QFont& font);

// QLabel's own word wrap lets a word longer than a line run past the line's end, where it is
// cut off, and lays the text out at the label's width rather than at a fixed length. So the
// label lays its text out itself, and then has to paint the selection and find the character
// under the mouse in that same layout: the selection itself stays QLabel's, so copying, the
// context menu and keyboard selection work as in any label.
class WrapLabel : public QLabel {
    Q_OBJECT
public:
    WrapLabel(int wrap_length, QWidget* parent = nullptr);
    // The label keeps room for at least this many lines of the full wrap length, with or without
    // text, so that nothing around it moves when a text of that size comes or goes.
    void set_reserved_lines(int lines);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Lays the text out in lines no longer than the wrap length, breaking at word boundaries
    // and, for a word longer than a line, inside the word. Returns the size of the text.
    QSizeF lay_out(QTextLayout& layout) const;
    // The text position nearest to `point` (in the label's coordinates) in the drawn layout,
    // or with `on_character` the position of the character under it.
    int position_at(const QPointF& point, bool on_character = false) const;
    bool selects_by_mouse(const QMouseEvent* event) const;
    // Selects from the anchor to `position`, keeping the anchor where a keyboard selection
    // goes on from.
    void select_to(int position);

    int wrap_length_;
    int reserved_lines_ = 0;
    LabelHintCache hint_;
    int anchor_ = 0;
    bool dragging_ = false;
    // When and where the last double click was, so that a third click selects the paragraph.
    quint64 double_click_time_ = 0;
    QPointF double_click_point_;
};

}  // namespace pelmira
