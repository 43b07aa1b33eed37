// Builds the window, lets it start the launch counter and quits 300 ms later, while the request
// is still pending. The counter test runs it against a server that never answers. On its way out
// it prints to stdout how long the end took, from the quit to the very last moment.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "counter/counter_request.h"
#include "window/app.h"

namespace {

QElapsedTimer quit_clock;

void report_shutdown_time() {
    std::printf("shutdown took %lld ms\n", static_cast<long long>(quit_clock.elapsed()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::atexit(report_shutdown_time);
    QApplication application(argc, argv);
    pelmira::init_counter_settings();
    pelmira::App window;
    QTimer::singleShot(300, &application, [] {
        quit_clock.start();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
