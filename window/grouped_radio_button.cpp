#include "window/grouped_radio_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "window/accessible_factory.h"

namespace pelmira {

namespace {

// What Qt tells of a radio button (its text, role, states and actions), and its group's label
// among its labels.
class AccessibleGroupedRadioButton : public QAccessibleWidget {
public:
    explicit AccessibleGroupedRadioButton(GroupedRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            text = button()->text();
        }
        // UI Automation knows no labelled-by relation, but NVDA speaks an element's help text
        // after its name, role and state: there the group's label goes. AT-SPI passes no help
        // text on, so Orca does not hear the label twice.
        if (kind == QAccessible::Help && text.isEmpty() && button()->group_label() != nullptr) {
            text = button()->group_label()->text();
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && button()->group_label() != nullptr) {
            relations.append({QAccessible::queryAccessibleInterface(button()->group_label()),
                              QAccessible::Label});
        }
        return relations;
    }

    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            if (button()->isEnabled()) {
                button()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        return action == toggleAction() ? QStringList{QStringLiteral("Space")}
                                        : QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    GroupedRadioButton* button() const { return static_cast<GroupedRadioButton*>(widget()); }
};

}  // namespace

GroupedRadioButton::GroupedRadioButton(const QString& text, QLabel* group_label, QWidget* parent)
    : QRadioButton(text, parent), group_label_(group_label) {
    use_accessible_interface<GroupedRadioButton, AccessibleGroupedRadioButton>();
}

}  // namespace pelmira
