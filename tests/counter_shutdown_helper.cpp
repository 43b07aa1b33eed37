// Runs the program as it starts, lets its window start the launch counter and quits 300 ms later,
// while the request is still pending. The counter test runs it against a server that never
// answers (or answers on and on). At the quit it prints to stdout the moment on the system's
// monotonic clock, which the test compares with the moment it saw the process end: the program
// may end without running anything more of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "window/app.h"
#include "window/program.h"

int main(int argc, char** argv) {
    return pelmira::run_program(argc, argv, [](pelmira::App&) {
        QTimer::singleShot(300, qApp, [] {
            QElapsedTimer now;
            now.start();
            std::printf("quit at %lld ms\n", static_cast<long long>(now.msecsSinceReference()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
}
