#include "window/after_first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace pelmira {

namespace {

// Watches the application's events until the window's first paint, then hands its actions to
// the event loop (so they run after the frame is finished), in the order given, and deletes
// itself. A child of the window, so that it goes with it; one for each window.
class FirstFrameWatcher : public QObject {
public:
    explicit FirstFrameWatcher(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QLatin1String(kName));
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(kFirstFrameLatestMs, this, &FirstFrameWatcher::fire);
    }

    static FirstFrameWatcher* of(QWidget* window) {
        auto* watcher =
            window->findChild<FirstFrameWatcher*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
        return watcher != nullptr ? watcher : new FirstFrameWatcher(window);
    }

    void add(std::function<void()> action) { actions_.push_back(std::move(action)); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstFrameWatcher::fire);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char* kName = "first frame watcher";

    void fire() {
        if (fired_) {
            return;
        }
        fired_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // No longer found: an action asked for from here on waits for the next paint.
        setObjectName(QString());
        for (const std::function<void()>& action : actions_) {
            action();
        }
        deleteLater();
    }

    QWidget* window_;
    std::vector<std::function<void()>> actions_;
    bool fired_ = false;
};

}  // namespace

void after_first_frame(QWidget* window, std::function<void()> action) {
    FirstFrameWatcher::of(window)->add(std::move(action));
}

}  // namespace pelmira
