// Gives a widget class of ours the accessibility interface that tells screen readers what it is,
// where Qt's own interface for its base class would not.
#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QString>

namespace pelmira {

// Qt asks `Interface` for every `Widget`, from the first call on; later calls change nothing.
template <typename Widget, typename Interface>
void use_accessible_interface() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& class_name, QObject* object) -> QAccessibleInterface* {
                if (class_name == QLatin1String(Widget::staticMetaObject.className())) {
                    return new Interface(static_cast<Widget*>(object));
                }
                return nullptr;
            });
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace pelmira
