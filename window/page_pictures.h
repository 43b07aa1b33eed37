// The pictures of the page header and footer: where each one is looked for and how it is loaded.
#pragma once

#include <QPixmap>
#include <QString>

#include "resources/picture_density.h"

namespace pelmira {

// The path of a picture of the resource folder: what the lenient lookup finds for `name`, or else
// the resource folder joined with `name`. This is the path that the missing-logo hint names.
QString page_picture_path(const QString& name);

// The picture whose ordinary file is `name` (its high-density file is preferred on a screen that
// has more device pixels than logical ones), shown `width` logical pixels wide from as many
// device pixels as that covers on the screen the window starts on. A null pixmap when no file of
// it loads; never fails loudly.
QPixmap load_page_picture(const QString& name, int width);

// Test seam: replaces the loader of each file that load_page_picture tries (called with the
// file's path and the width in device pixels), so that a test can count the loads made while a
// window is built. Whatever it returns is still brought to the screen's device pixels. An empty
// function restores the program's own loader.
using PagePictureLoader = PictureFileLoader;
void set_page_picture_loader(PagePictureLoader loader);

}  // namespace pelmira
