// Starts the calculator exactly as the program does and quits as soon as its window has painted
// its first frame; bench/run.sh times this whole process.
#include <QApplication>

#include "first_paint_watcher.h"
#include "window/app.h"
#include "window/program.h"

int main(int argc, char** argv) {
    FirstPaintWatcher watcher;
    return pelmira::run_program(argc, argv,
                                [&watcher](pelmira::App&) { qApp->installEventFilter(&watcher); });
}
