#include "window/program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

#include "build_config.h"
#include "counter/counter_client.h"
#include "counter/counter_request.h"
#include "resources/app_icon.h"
#include "resources/image_loading.h"
#include "window/after_first_frame.h"
#include "window/app.h"
#include "window/library_search.h"
#include "window/termination_signals.h"

namespace pelmira {

namespace {

// Nothing is logged anywhere: Qt's own warnings (a folder or address that cannot be opened, a
// missing font) would otherwise reach the terminal or the system log.
void drop_message(QtMsgType, const QMessageLogContext&, const QString&) {}

// Ends the process with `code` here and now, without the clean-up of the libraries and of the
// program's own statics: nothing of the program is left to save by then.
[[noreturn]] void end_process_now(int code) {
    std::fflush(nullptr);
#ifdef _WIN32
    // Not ExitProcess: it takes the loader lock, which a thread in LoadLibrary holds, and then
    // runs every library's clean-up after the other threads were cut off wherever they were.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
#endif
    std::_Exit(code);
}

int run_window(int& argc, char** argv, const std::function<void(App&)>& on_shown) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmira"));
    QApplication::setApplicationVersion(QString::fromUtf8(APP_VERSION.data(), APP_VERSION.size()));
    // The desktop entry is named by the application ID, and its StartupWMClass is the
    // application name, which X11 window managers see as the window's class.
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(build::app_id.data(), build::app_id.size()));

    // Program-wide settings are fixed before the window exists.
    init_counter_settings();
    init_imaging();

    App app;
    close_on_termination_signals(&app);
    app.show();
    // Decoding the icon's seven sizes and handing them to the window system takes a few
    // milliseconds that the first frame does not need; until then the desktop shows the icon of
    // the desktop entry (Linux) or of the executable (Windows).
    after_first_frame(&app, [] { QApplication::setWindowIcon(app_icon()); });
    if (on_shown) {
        on_shown(app);
    }
    return QApplication::exec();
}

}  // namespace

int run_program(int& argc, char** argv, const std::function<void(App&)>& on_shown) {
    // Before any library is loaded at run time: Qt's platform plugin, the modules.
    limit_library_search();
    qInstallMessageHandler(drop_message);
    const int code = run_window(argc, argv, on_shown);
    // The window and the toolkit are gone by now, the clipboard handed over. A counter thread
    // still loading the network module or setting up TLS would race the clean-up after main for
    // the loader's and Qt's locks.
    if (LaunchCounter::threads_left_behind()) {
        end_process_now(code);
    }
    return code;
}

}  // namespace pelmira
