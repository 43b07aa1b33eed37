#include "window/page_pictures.h"

#include "resources/image_loading.h"
#include "resources/resource_lookup.h"

namespace pelmira {

namespace {

PagePictureLoader& loader_override() {
    static PagePictureLoader loader;
    return loader;
}

}  // namespace

QString page_picture_path(const QString& name) {
    return _ci_find_resource(name).value_or(resource_path(name));
}

QPixmap load_page_picture(const QString& path, int width) {
    if (const PagePictureLoader& loader = loader_override()) {
        return loader(path, width);
    }
    return load_image(path, width);
}

void set_page_picture_loader(PagePictureLoader loader) {
    loader_override() = std::move(loader);
}

}  // namespace pelmira
