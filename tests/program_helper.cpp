// The real program's start, for tests that watch it as a whole process. With the argument
// "paths" it goes through its main paths once (Calculate, Reset, opening the resource folder and
// the credit address, which fail where the desktop has no handler, and a warning of its own) and
// closes its window; with "wait" it runs until it is asked to stop from outside; with "identity"
// it writes, one per line, the names and icon sizes it shows the desktop, and closes its window.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "window/after_first_frame.h"
#include "window/app.h"
#include "window/program.h"

namespace {

// Written past the program's silent message handler, straight to the output.
void report_identity(pelmira::App& app) {
    QStringList lines = {QGuiApplication::desktopFileName(), QCoreApplication::applicationName()};
    QStringList sizes;
    for (const QSize& size : app.windowIcon().availableSizes()) {
        sizes.append(QString::number(size.width()) + "x" + QString::number(size.height()));
    }
    lines.append(sizes.join(' '));
    std::fputs(qPrintable(lines.join('\n') + '\n'), stdout);
    std::fflush(stdout);
    QTimer::singleShot(0, &app, &QWidget::close);
}

}  // namespace

int main(int argc, char** argv) {
    const bool paths = argc > 1 && std::strcmp(argv[1], "paths") == 0;
    const bool identity = argc > 1 && std::strcmp(argv[1], "identity") == 0;
    return pelmira::run_program(argc, argv, [paths, identity](pelmira::App& app) {
        if (identity) {
            // The icon comes after the first frame, and so does this report.
            pelmira::after_first_frame(&app, [&app] { report_identity(app); });
            return;
        }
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
