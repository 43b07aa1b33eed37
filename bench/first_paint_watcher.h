// Quits the application as soon as the first frame of any of its windows has been painted, so
// that bench/run.sh can time a whole process from its start to its first frame.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

class FirstPaintWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Quit once this frame is finished.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
