#include "resources/app_icon.h"

#include <array>

namespace pelmira {

QIcon app_icon() {
    // The sizes drawn by assets/make_icons.py and built in under :/icons.
    constexpr std::array kSizes = {16, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int size : kSizes) {
        // Each size is decoded here, once: the desktop asks for all of them when the window
        // is shown (the task bar, the title bar and the window switcher each take their own).
        icon.addFile(QStringLiteral(":/icons/pelmira-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace pelmira
