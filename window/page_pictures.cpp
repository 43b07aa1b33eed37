#include "window/page_pictures.h"

#include <QGuiApplication>
#include <QScreen>

#include "resources/resource_lookup.h"

namespace pelmira {

namespace {

PagePictureLoader& loader_override() {
    static PagePictureLoader loader;
    return loader;
}

// The pictures are loaded once, while the window is built, for the screen it opens on: the
// primary screen. Not the highest ratio among all screens, which would make them sharp nowhere
// but on the densest screen: a screen of lower ratio would have the painter drop pixels to
// shrink them. On a screen the window is later moved to, the painter scales them to its ratio.
double start_screen_ratio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

QString page_picture_path(const QString& name) {
    return _ci_find_resource(name).value_or(resource_path(name));
}

QPixmap load_page_picture(const QString& name, int width) {
    return load_picture_at_ratio(name, width, start_screen_ratio(), loader_override());
}

void set_page_picture_loader(PagePictureLoader loader) {
    loader_override() = std::move(loader);
}

}  // namespace pelmira
