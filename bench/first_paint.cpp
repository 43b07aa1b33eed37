// Starts the calculator exactly as the program does and quits as soon as its window has painted
// its first frame; bench/run.sh times this whole process.
#include <QApplication>
#include <QTimer>

#include "window/app.h"
#include "window/program.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    FirstPaintWatcher watcher;
    return pelmira::run_program(argc, argv,
                                [&watcher](pelmira::App&) { qApp->installEventFilter(&watcher); });
}
