#include "resources/toolkit_image_loader.h"

#include <QImageReader>
#include <cstring>

#include "resources/picture_file.h"
#include "resources/picture_sizes.h"
#include "resources/whole_png.h"

namespace pelmira {

QImage subsample(const QImage& picture, long long factor) {
    if (picture.isNull() || factor <= 1) {
        return picture;
    }
    // Whole bytes per pixel let each kept pixel be copied verbatim, whatever its format;
    // the few formats with less than a byte per pixel are widened to 32-bit ARGB first.
    const QImage source =
        picture.depth() % 8 == 0 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const PictureSize size = subsampled_size({source.width(), source.height()}, factor);
    QImage result(static_cast<int>(size.width), static_cast<int>(size.height), source.format());
    if (result.isNull()) {
        return {};
    }
    result.setColorTable(source.colorTable());
    const qsizetype pixel_bytes = source.depth() / 8;
    for (long long row = 0; row < size.height; ++row) {
        const uchar* from = source.constScanLine(static_cast<int>(row * factor));
        uchar* to = result.scanLine(static_cast<int>(row));
        for (long long column = 0; column < size.width; ++column) {
            std::memcpy(to + column * pixel_bytes, from + column * factor * pixel_bytes,
                        static_cast<size_t>(pixel_bytes));
        }
    }
    return result;
}

QImage load_with_toolkit(const QString& path, std::optional<int> width) {
    // Qt's PNG reader would let libpng write its error to standard error for a PNG that ends
    // early or has a damaged chunk: such a file is refused before the reader sees it.
    const std::optional<QByteArray> bytes = read_picture_file(path);
    if (!bytes || (starts_as_png(*bytes) && !is_whole_png(*bytes))) {
        return {};
    }
    QImageReader reader(path);
    reader.setAutoTransform(false);
    // A header may declare a size far beyond what the file holds; refuse before decoding.
    // Readers that cannot tell the size in advance are still bound by Qt's allocation limit.
    const QSize declared = reader.size();
    if (declared.isValid() && !picture_size_acceptable({declared.width(), declared.height()})) {
        return {};
    }
    QImage picture = reader.read();
    if (picture.isNull() || !picture_size_acceptable({picture.width(), picture.height()})) {
        return {};
    }
    if (width) {
        if (*width <= 0) {
            return {};
        }
        picture = subsample(picture, subsample_factor(picture.width(), *width));
    }
    return picture;
}

}  // namespace pelmira
