#include "window/program.h"

#include <QApplication>

#include "build_config.h"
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

}  // namespace

int run_program(int& argc, char** argv, const std::function<void(App&)>& on_shown) {
    // Before any library is loaded at run time: Qt's platform plugin, the modules.
    limit_library_search();
    qInstallMessageHandler(drop_message);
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

}  // namespace pelmira
