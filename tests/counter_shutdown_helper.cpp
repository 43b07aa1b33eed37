// Runs the program as it starts, lets its window start the launch counter and quits once the file
// that PELMIRA_QUIT_FILE names exists: the counter test makes it while the request is pending,
// against a server that never answers (or answers on and on). At the quit it prints to stdout the
// moment on the system's monotonic clock, which the test compares with the moment it saw the
// process end: the program may end without running anything more of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "window/app.h"
#include "window/program.h"

int main(int argc, char** argv) {
    const QString quit_file = qEnvironmentVariable("PELMIRA_QUIT_FILE");
    return pelmira::run_program(argc, argv, [quit_file](pelmira::App&) {
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, qApp, [poll, quit_file] {
            if (!QFile::exists(quit_file)) {
                return;
            }
            poll->stop();
            QElapsedTimer now;
            now.start();
            std::printf("quit at %lld ms\n", static_cast<long long>(now.msecsSinceReference()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        poll->start(10);
    });
}
