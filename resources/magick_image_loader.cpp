#include "resources/magick_image_loader.h"

#ifdef PELMIRA_HAVE_GRAPHICSMAGICK

#include <Magick++.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include "resources/picture_sizes.h"

namespace pelmira {

namespace {

// The shipped pictures are a few kilobytes; a file this large is no picture meant for the window
// and would only be read into memory in vain.
constexpr qint64 kMaxPictureFileBytes = 256LL * 1024 * 1024;

enum class LibraryState { untried, ready, failed };

LibraryState& library_state() {
    static LibraryState state = LibraryState::untried;
    return state;
}

std::optional<QByteArray> read_whole_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes) {
        return std::nullopt;
    }
    QByteArray bytes = file.read(kMaxPictureFileBytes + 1);
    if (bytes.isEmpty() || bytes.size() > kMaxPictureFileBytes) {
        return std::nullopt;
    }
    return bytes;
}

// The library's name for the picture format that the file's first bytes announce, for the raster
// formats the window may be given; no name for anything else. Only these formats are handed to
// the library: it would otherwise pick any of its many coders (scripts, vector and document
// formats among them) from the content alone. ICO has to be named, since the library cannot
// recognise it from its content.
const char* announced_format(const QByteArray& bytes) {
    if (bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8))) {
        return "PNG";
    }
    if (bytes.startsWith(QByteArrayView("\xff\xd8\xff", 3))) {
        return "JPEG";
    }
    if (bytes.startsWith(QByteArrayView("\0\0\1\0", 4))) {
        return "ICO";
    }
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        return "GIF";
    }
    if (bytes.startsWith("BM")) {
        return "BMP";
    }
    return nullptr;
}

// An image object set up to read `format`, to take only the first frame and to keep warnings
// (which the library raises for minor flaws of an otherwise readable file) from aborting the read.
Magick::Image prepared_image(const char* format) {
    Magick::Image image;
    image.magick(format);
    image.quiet(true);
    image.subImage(0);
    image.subRange(1);
    return image;
}

QImage to_qimage(Magick::Image& picture) {
    const auto width = static_cast<int>(picture.columns());
    const auto height = static_cast<int>(picture.rows());
    QImage result(width, height, QImage::Format_RGBA8888);
    if (result.isNull()) {
        return {};
    }
    // Row by row into the image's own scan lines, so the copy never depends on its line stride.
    for (int row = 0; row < height; ++row) {
        picture.write(0, row, static_cast<unsigned>(width), 1, "RGBA", Magick::CharPixel,
                      result.scanLine(row));
    }
    return result;
}

QImage decode_and_scale(const QByteArray& bytes, std::optional<int> width) {
    const char* format = announced_format(bytes);
    if (format == nullptr) {
        return {};
    }
    const Magick::Blob blob(bytes.constData(), static_cast<size_t>(bytes.size()));

    // Learn the declared size from the header alone before decoding anything.
    Magick::Image header = prepared_image(format);
    header.ping(blob);
    if (!picture_size_acceptable({header.columns(), header.rows()})) {
        return {};
    }

    Magick::Image picture = prepared_image(format);
    picture.read(blob);
    if (!picture.isValid() || !picture_size_acceptable({picture.columns(), picture.rows()})) {
        return {};
    }
    if (picture.colorSpace() != Magick::RGBColorspace) {
        picture.colorSpace(Magick::RGBColorspace);
    }
    if (width) {
        const auto target = scaled_size({picture.columns(), picture.rows()}, *width);
        if (!target) {
            return {};
        }
        Magick::Geometry geometry(static_cast<unsigned>(target->width),
                                  static_cast<unsigned>(target->height));
        geometry.aspect(true);  // exactly this size, not the largest fit keeping the ratio
        picture.resize(geometry, Magick::LanczosFilter);
        if (picture.columns() != target->width || picture.rows() != target->height) {
            return {};
        }
    }
    return to_qimage(picture);
}

}  // namespace

bool start_imaging_library() {
    LibraryState& state = library_state();
    if (state != LibraryState::untried) {
        return state == LibraryState::ready;
    }
    state = LibraryState::failed;
    try {
        const QByteArray program = QCoreApplication::instance() != nullptr
                                       ? QFile::encodeName(QCoreApplication::applicationFilePath())
                                       : QByteArray();
        // Without the library's own signal handlers, which would print and exit on SIGTERM
        // instead of letting the program shut down in order.
        MagickLib::ExceptionInfo exception;
        MagickLib::GetExceptionInfo(&exception);
        const auto started =
            MagickLib::InitializeMagickEx(program.isEmpty() ? nullptr : program.constData(),
                                          MAGICK_OPT_NO_SIGNAL_HANDER, &exception);
        MagickLib::DestroyExceptionInfo(&exception);
        if (started != MagickPass) {
            return false;
        }
        // Refuse oversized pictures inside the decoders as well, in case a header understates.
        MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, kMaxPictureSide);
        MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, kMaxPictureSide);
        MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, kMaxPicturePixels);
        if (Magick::CoderInfo("PNG").isReadable()) {
            state = LibraryState::ready;
        }
    } catch (...) {
        state = LibraryState::failed;
    }
    return state == LibraryState::ready;
}

bool imaging_library_ready() {
    return library_state() == LibraryState::ready;
}

QImage load_with_imaging_library(const QString& path, std::optional<int> width) {
    if (!imaging_library_ready() || (width && *width <= 0)) {
        return {};
    }
    try {
        const auto bytes = read_whole_file(path);
        if (!bytes) {
            return {};
        }
        return decode_and_scale(*bytes, width);
    } catch (...) {
        return {};
    }
}

}  // namespace pelmira

#else  // built without GraphicsMagick

namespace pelmira {

bool start_imaging_library() {
    return false;
}

bool imaging_library_ready() {
    return false;
}

QImage load_with_imaging_library(const QString&, std::optional<int>) {
    return {};
}

}  // namespace pelmira

#endif
