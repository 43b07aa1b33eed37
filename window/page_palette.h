// The colours of a page's texts (the grey notes and result lines, the red disclaimer, the link
// blue) were chosen for a light background, and become unreadable on a dark one. A page keeps
// the system's palette while it is light, and takes a light palette of its own while the system's
// is dark.
#pragma once

#include <QPalette>

class QWidget;

namespace pelmira {

// True when `palette` draws windows dark, so that dark text on it would be hard to read.
bool is_dark(const QPalette& palette);

// A light palette for the pages, keeping the selection colours of `system`.
QPalette light_page_palette(const QPalette& system);

// Gives `page` the palette it needs under the application's current palette: nothing of its own
// under a light one, a light one under a dark one. Call again when the application's palette
// changes.
void keep_page_light(QWidget* page);

}  // namespace pelmira
