// The pictures of the page header and footer: where each one is looked for and how it is loaded.
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>
#include <optional>

namespace pelmira {

// The path of a picture of the resource folder: what the lenient lookup finds for `name`, or else
// the resource folder joined with `name`. This is the path given to the loader, and the path that
// the missing-logo hint names.
QString page_picture_path(const QString& name);

// The picture at `path` scaled to `width` pixels wide, or a null pixmap; never fails loudly.
QPixmap load_page_picture(const QString& path, int width);

// Test seam: replaces the loader behind load_page_picture, so that a test can count the loads made
// while a window is built. An empty function restores load_image.
using PagePictureLoader = std::function<QPixmap(const QString& path, std::optional<int> width)>;
void set_page_picture_loader(PagePictureLoader loader);

}  // namespace pelmira
