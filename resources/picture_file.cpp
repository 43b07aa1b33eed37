/*
 * Reads a file into memory in one bounded call.
 */
#include "resources/picture_file.h"

#include <QFile>

namespace pelmira {

std::optional<QByteArray> read_picture_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes) {
        return std::nullopt;
    }
    // Asking for one byte over the limit exposes a file that grew after size() was checked.
    QByteArray bytes = file.read(kMaxPictureFileBytes + 1);
    if (bytes.isEmpty() || bytes.size() > kMaxPictureFileBytes) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace pelmira
