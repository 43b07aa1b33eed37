#include "window/program.h"

#include <QApplication>

#include "counter/counter_request.h"
#include "resources/app_icon.h"
#include "resources/image_loading.h"
#include "window/app.h"

namespace pelmira {

int run_program(int& argc, char** argv, const std::function<void(App&)>& on_shown) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmira"));
    QApplication::setApplicationVersion(QString::fromUtf8(APP_VERSION.data(), APP_VERSION.size()));
    QApplication::setWindowIcon(app_icon());

    // Program-wide settings are fixed before the window exists.
    init_counter_settings();
    init_imaging();

    App app;
    app.show();
    if (on_shown) {
        on_shown(app);
    }
    return QApplication::exec();
}

}  // namespace pelmira
