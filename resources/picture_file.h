// Reading a picture file whole into memory, for a loader that checks or decodes its bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace pelmira {

// The shipped pictures are a few kilobytes; a file larger than this is no picture meant for the
// window and would only be read into memory in vain.
inline constexpr qint64 kMaxPictureFileBytes = 256LL * 1024 * 1024;

// The bytes of the file at `path`; nothing when it cannot be opened, is empty or is larger than
// kMaxPictureFileBytes. The caller makes sure that `path` is a regular file.
std::optional<QByteArray> read_picture_file(const QString& path);

}  // namespace pelmira
