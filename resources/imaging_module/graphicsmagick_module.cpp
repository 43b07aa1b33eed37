// The imaging module: GraphicsMagick++ decoding and Lanczos resampling behind the plain C
// interface of imaging_module_interface.h. Only the three functions of that interface are
// exported; every exception of the library ends in a failed call here.
#include <Magick++.h>

#include <cstring>

#include "resources/imaging_module_interface.h"
#include "resources/picture_sizes.h"

namespace {

enum class LibraryState { untried, ready, failed };

LibraryState state = LibraryState::untried;

// The library's name for the picture format that the first bytes announce, for the raster
// formats the window may be given; no name for anything else. Only these formats are handed to
// the library: it would otherwise pick any of its many coders (scripts, vector and document
// formats among them) from the content alone. ICO has to be named, since the library cannot
// recognise it from its content.
const char* announced_format(const unsigned char* bytes, size_t size) {
    const auto starts_with = [bytes, size](const char* prefix, size_t length) {
        return size >= length && std::memcmp(bytes, prefix, length) == 0;
    };
    if (starts_with("\x89PNG\r\n\x1a\n", 8)) {
        return "PNG";
    }
    if (starts_with("\xff\xd8\xff", 3)) {
        return "JPEG";
    }
    if (starts_with("\0\0\1\0", 4)) {
        return "ICO";
    }
    if (starts_with("GIF87a", 6) || starts_with("GIF89a", 6)) {
        return "GIF";
    }
    if (starts_with("BM", 2)) {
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

bool write_rows(Magick::Image& picture, pelmira_imaging_rows rows, void* context) {
    const auto width = static_cast<int>(picture.columns());
    const auto height = static_cast<int>(picture.rows());
    ptrdiff_t stride = 0;
    unsigned char* first = rows(context, width, height, &stride);
    if (first == nullptr) {
        return false;
    }
    // Row by row into the caller's rows, so the copy never depends on their stride.
    for (int row = 0; row < height; ++row) {
        picture.write(0, row, static_cast<unsigned>(width), 1, "RGBA", Magick::CharPixel,
                      first + row * stride);
    }
    return true;
}

bool decode_and_scale(const unsigned char* bytes, size_t size, int width, pelmira_imaging_rows rows,
                      void* context) {
    const char* format = announced_format(bytes, size);
    if (format == nullptr) {
        return false;
    }
    const Magick::Blob blob(bytes, size);

    // Learn the declared size from the header alone before decoding anything.
    Magick::Image header = prepared_image(format);
    header.ping(blob);
    if (!pelmira::picture_size_acceptable({header.columns(), header.rows()})) {
        return false;
    }

    Magick::Image picture = prepared_image(format);
    picture.read(blob);
    if (!picture.isValid() ||
        !pelmira::picture_size_acceptable({picture.columns(), picture.rows()})) {
        return false;
    }
    if (picture.colorSpace() != Magick::RGBColorspace) {
        picture.colorSpace(Magick::RGBColorspace);
    }
    if (width > 0) {
        const auto target = pelmira::scaled_size({picture.columns(), picture.rows()}, width);
        if (!target) {
            return false;
        }
        Magick::Geometry geometry(static_cast<unsigned>(target->width),
                                  static_cast<unsigned>(target->height));
        geometry.aspect(true);  // exactly this size, not the largest fit keeping the ratio
        picture.resize(geometry, Magick::LanczosFilter);
        if (picture.columns() != target->width || picture.rows() != target->height) {
            return false;
        }
    }
    return write_rows(picture, rows, context);
}

}  // namespace

PELMIRA_IMAGING_EXPORT int pelmira_imaging_interface(void) {
    return PELMIRA_IMAGING_INTERFACE;
}

PELMIRA_IMAGING_EXPORT int pelmira_imaging_start(const char* program) {
    if (state != LibraryState::untried) {
        return state == LibraryState::ready ? 1 : 0;
    }
    state = LibraryState::failed;
    try {
        // Without the library's own signal handlers, which would print and exit on SIGTERM
        // instead of letting the program shut down in order.
        MagickLib::ExceptionInfo exception;
        MagickLib::GetExceptionInfo(&exception);
        const auto started =
            MagickLib::InitializeMagickEx(program, MAGICK_OPT_NO_SIGNAL_HANDER, &exception);
        MagickLib::DestroyExceptionInfo(&exception);
        if (started != MagickPass) {
            return 0;
        }
        // Refuse oversized pictures inside the decoders as well, in case a header understates.
        MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, pelmira::kMaxPictureSide);
        MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, pelmira::kMaxPictureSide);
        MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, pelmira::kMaxPicturePixels);
        if (Magick::CoderInfo("PNG").isReadable()) {
            state = LibraryState::ready;
        }
    } catch (...) {
        state = LibraryState::failed;
    }
    return state == LibraryState::ready ? 1 : 0;
}

PELMIRA_IMAGING_EXPORT int pelmira_imaging_decode(const unsigned char* bytes, size_t size,
                                                  int width, pelmira_imaging_rows rows,
                                                  void* context) {
    if (state != LibraryState::ready || bytes == nullptr || size == 0 || rows == nullptr ||
        width < 0) {
        return 0;
    }
    try {
        return decode_and_scale(bytes, size, width, rows, context) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
