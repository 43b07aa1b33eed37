#include "window/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "window/widget_style.h"

namespace pelmira {

namespace {

// What a screen reader sees of a link label: a link named by its words, which its press action
// follows as a click does. A label on its own is announced as plain text.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const LinkLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            emit static_cast<LinkLabel*>(widget())->pressed();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* link_accessible(const QString&, QObject* object) {
    if (auto* link = qobject_cast<LinkLabel*>(object)) {
        return new LinkAccessible(link);
    }
    return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    static const bool accessible_installed = [] {
        QAccessible::installFactory(link_accessible);
        return true;
    }();
    Q_UNUSED(accessible_installed);
    setTextFormat(Qt::PlainText);
    setText(text);
    set_text_colour(this, kLinkColour);
    setCursor(Qt::PointingHandCursor);
    // A Tab stop; a click opens the link without taking the keyboard from where it was.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit pressed();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool activating_key =
        key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (activating_key && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // A held key opens the link once, not once per repeat.
        if (!event->isAutoRepeat()) {
            emit pressed();
        }
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // A dotted frame in the link's colour. The style's focus frame would not do: some styles
    // draw none, and others only after keyboard navigation, while this label takes the focus
    // from the keyboard alone.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace pelmira
