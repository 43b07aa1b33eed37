// The yardstick for the program's start-up: a bare Qt Widgets window of the program's size that
// quits as soon as its first frame is painted, just as first_paint.cpp does for the real
// window. bench/run.sh times both as whole processes and compares them.
#include <QApplication>
#include <QWidget>

#include "first_paint_watcher.h"

namespace {

// The program's initial window size (window/app.cpp), so both paint the same area.
constexpr int kWidth = 900;
constexpr int kHeight = 720;

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(kWidth, kHeight);
    window.show();
    FirstPaintWatcher watcher;
    qApp->installEventFilter(&watcher);
    return QApplication::exec();
}
