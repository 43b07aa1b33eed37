// The real program's start, for tests that watch it as a whole process. With the argument
// "paths" it goes through its main paths once (Calculate, Reset, opening the resource folder and
// the credit address, which fail where the desktop has no handler, and a warning of its own) and
// closes its window; with "wait" it runs until it is asked to stop from outside.
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "window/app.h"
#include "window/program.h"

int main(int argc, char** argv) {
    const bool paths = argc > 1 && std::strcmp(argv[1], "paths") == 0;
    return pelmira::run_program(argc, argv, [paths](pelmira::App& app) {
        if (!paths) {
            return;
        }
        app.on_calc();
        app.on_reset();
        app._open_dir();
        app._open_credit();
        qWarning("a warning that nobody may see");
        QTimer::singleShot(300, &app, &QWidget::close);
    });
}
