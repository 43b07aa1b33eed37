// Pelmira: the Brock lung-nodule malignancy risk calculator.
#include <QApplication>

#include "counter/counter_request.h"
#include "resources/image_loading.h"
#include "window/app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmira"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.0"));

    // Program-wide settings are fixed before the window exists.
    pelmira::init_counter_settings();
    pelmira::init_imaging();

    pelmira::App app;
    app.show();
    return QApplication::exec();
}
