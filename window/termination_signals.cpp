#include "window/termination_signals.h"

#include <QPointer>
#include <QWidget>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#endif

namespace pelmira {

#if defined(_WIN32)

void close_on_termination_signals(QWidget*) {}

#else

namespace {

int signal_pipe[2] = {-1, -1};

void on_signal(int) {
    // The handler interrupts code that may be about to read errno; write() must not change it
    // under that code's feet.
    const int saved_errno = errno;
    // Only async-signal-safe calls here: one byte down the pipe. A full pipe already holds a
    // byte that will close the window.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signal_pipe[1], &byte, 1);
    errno = saved_errno;
}

}  // namespace

void close_on_termination_signals(QWidget* window) {
    if (signal_pipe[0] >= 0 || pipe(signal_pipe) != 0) {
        return;
    }
    for (const int end : signal_pipe) {
        fcntl(end, F_SETFD, FD_CLOEXEC);
        fcntl(end, F_SETFL, O_NONBLOCK);
    }
    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window,
                     [window = QPointer<QWidget>(window)] {
                         char bytes[16];
                         while (read(signal_pipe[0], bytes, sizeof bytes) > 0) {
                         }
                         if (window) {
                             window->close();
                         }
                     });
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal_number, &action, nullptr);
    }
}

#endif

}  // namespace pelmira
