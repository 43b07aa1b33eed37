#include "resources/image_loading.h"

#include <QFileInfo>
#include <QGuiApplication>

#include "resources/imaging_module_loader.h"
#include "resources/toolkit_image_loader.h"

namespace pelmira {

namespace {

bool has_imaging_flag = false;
bool imaging_settled = false;

}  // namespace

// Read-only to the rest of the program; only init_imaging() writes the flag behind it.
const bool& HAS_IMAGING = has_imaging_flag;

void init_imaging() {
    if (imaging_settled) {
        return;
    }
    imaging_settled = true;
    has_imaging_flag = start_imaging_library();
}

QPixmap load_image_with(ImageLoader loader, const QString& path, std::optional<int> width) {
    // Only a regular file is ever opened: a FIFO would block the window's construction in open
    // for good, and a device node such as /dev/zero never ends.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return {};
    }
    // A width of 0 has no sensible scale on either path. A negative width would be enlarged
    // into nonsense by the library and ignored by the subsample, so it is refused alike.
    if (width && *width <= 0) {
        return {};
    }
    // A pixmap belongs to a GUI application; without one there is nothing that could show it.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return {};
    }
    const QImage picture = loader == ImageLoader::imaging_library
                               ? load_with_imaging_library(path, width)
                               : load_with_toolkit(path, width);
    if (picture.isNull()) {
        return {};
    }
    return QPixmap::fromImage(picture);
}

QPixmap load_image(const QString& path, std::optional<int> width) {
    return load_image_with(HAS_IMAGING ? ImageLoader::imaging_library : ImageLoader::toolkit, path,
                           width);
}

}  // namespace pelmira
