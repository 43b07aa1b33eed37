#include "window/link_label.h"

#include <QMouseEvent>

#include "window/widget_style.h"

namespace pelmira {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    set_text_colour(this, kLinkColour);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit pressed();
        return;
    }
    QLabel::mousePressEvent(event);
}

}  // namespace pelmira
