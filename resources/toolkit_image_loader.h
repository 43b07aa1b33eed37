// The toolkit's own picture loader (QImageReader) and its whole-number subsample: the loading
// path used when the imaging library is not available.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace pelmira {

// Reads the picture at `path` with Qt's reader and, when a width is given, replaces it by its
// subsample with factor max(1, round-half-even(picture width ÷ width)). Never enlarges.
// A null image on any failure, a PNG that is not whole (is_whole_png) and a file larger than
// kMaxPictureFileBytes among them; `width` must be above 0 when given.
QImage load_with_toolkit(const QString& path, std::optional<int> width);

// The pixels of every factor-th column and every factor-th row, starting with the first of each;
// the result measures ⌈width ÷ factor⌉ by ⌈height ÷ factor⌉. Factor 1 returns the picture as is.
QImage subsample(const QImage& picture, long long factor);

}  // namespace pelmira
