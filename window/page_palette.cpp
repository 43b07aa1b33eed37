#include "window/page_palette.h"

#include <QApplication>
#include <QWidget>

namespace pelmira {

namespace {
// The window grey of Qt's own light palette.
constexpr QColor kLightWindow(0xef, 0xef, 0xef);
constexpr int kDarkLightness = 128;
}  // namespace

bool is_dark(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Window).lightness() < kDarkLightness;
}

QPalette light_page_palette(const QPalette& system) {
    // Built from one light colour: white fields, black text, and the shades in between.
    QPalette light(kLightWindow);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
            light.setColor(group, role, system.color(group, role));
        }
    }
    return light;
}

void keep_page_light(QWidget* page) {
    const QPalette system = QApplication::palette();
    // An empty palette resolves nothing, so the page follows the application's palette again.
    page->setPalette(is_dark(system) ? light_page_palette(system) : QPalette());
}

}  // namespace pelmira
