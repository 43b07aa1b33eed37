#include "window/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/accessible_factory.h"

namespace pelmira {

namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const Announcer*>(object())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    use_accessible_interface<Announcer, AccessibleAnnouncer>();
    setObjectName(QStringLiteral("announcer"));
    // Nothing to see and nothing to take the keyboard; it is there for screen readers alone.
    // Never shown as a widget, so that showing its page (a tab switch) does not tell screen
    // readers that it turned showing, and speak its last announcement once more.
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    text_ = text;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // Orca speaks a notification as it turns showing.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#ifdef Q_OS_WIN
    // Qt raises UI Automation's notification event for a text value change, which NVDA speaks.
    // Elsewhere the event has no meaning for an object without a value.
    QAccessibleValueChangeEvent changed(this, text);
    QAccessible::updateAccessibility(&changed);
#endif
}

}  // namespace pelmira
