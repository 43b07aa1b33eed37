// The imaging library's start as the program makes it, from the module folder beside this
// program, and then the picture named by the first argument loaded 100 pixels wide by the loader
// that the start leaves: writes "library" or "toolkit" and the width of the picture.
#include <QGuiApplication>
#include <cstdio>

#include "resources/image_loading.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    pelmira::init_imaging();
    const QPixmap picture = pelmira::load_image(QString::fromLocal8Bit(argv[1]), 100);
    std::printf("%s %d\n", pelmira::HAS_IMAGING ? "library" : "toolkit", picture.width());
    return 0;
}
