#include "resources/app_icon.h"

#include <array>

namespace pelmira {

QIcon app_icon() {
    // The sizes drawn by assets/make_icons.py and built in under :/icons.
    constexpr std::array kSizes = {16, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int size : kSizes) {
        // With the size given, QIcon does not open the file until that size is painted.
        icon.addFile(QStringLiteral(":/icons/pelmira-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace pelmira
