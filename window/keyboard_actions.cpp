/*
 * Gives a widget extra keys through an event filter. Each public function supplies a test that
 * turns a key press into a step, with 0 for a key it does not want, and the filter hands a
 * non-zero step to the action and stops the event there.
 */
#include "window/keyboard_actions.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace pelmira {

namespace {

// Runs `action` with the key pressed when `wanted` names it (a non-zero step), and keeps the key
// from going further, shortcuts of the window included.
class KeyFilter : public QObject {
public:
    KeyFilter(QWidget* widget, std::function<int(const QKeyEvent&)> wanted,
              std::function<void(int)> action)
        : QObject(widget), wanted_(std::move(wanted)), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Qt sends ShortcutOverride ahead of the key press. Accepting it claims the key, so that a
        // shortcut on the same key does not fire and the press arrives here.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        const int step = wanted_(*static_cast<QKeyEvent*>(event));
        if (step == 0) {
            return false;
        }
        event->accept();
        // Only the press runs the action; running it on the override as well would do it twice per
        // key.
        if (event->type() == QEvent::KeyPress) {
            action_(step);
        }
        return true;
    }

private:
    std::function<int(const QKeyEvent&)> wanted_;
    std::function<void(int)> action_;
};

// Shift and the keypad flag are let through: the keypad's Enter carries KeypadModifier and must
// still count.
bool without_command_modifiers(const QKeyEvent& key) {
    return (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
           Qt::NoModifier;
}

}  // namespace

void on_enter_key(QWidget* widget, std::function<void()> action) {
    const auto enter = [](const QKeyEvent& key) {
        const bool is_enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        return is_enter && without_command_modifiers(key) ? 1 : 0;
    };
    // The widget is the filter's parent and deletes it, so nothing here keeps the pointer.
    widget->installEventFilter(
        new KeyFilter(widget, enter, [action = std::move(action)](int) { action(); }));
}

void on_arrow_keys(QWidget* widget, std::function<void(int step)> move) {
    const auto arrow = [](const QKeyEvent& key) {
        // Ctrl+Down gives 0 and goes on to the widget, while plain Down gives 1 and calls move(1).
        if (!without_command_modifiers(key)) {
            return 0;
        }
        switch (key.key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                return -1;
            case Qt::Key_Down:
            case Qt::Key_Right:
                return 1;
            default:
                return 0;
        }
    };
    widget->installEventFilter(new KeyFilter(widget, arrow, std::move(move)));
}

}  // namespace pelmira
