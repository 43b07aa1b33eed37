// Loading a picture file as an image that a label can show, scaled to a requested width.
// Two loaders exist: the optional imaging library (GraphicsMagick++: decoding and Lanczos
// resampling) and the toolkit's own loader with a coarser whole-number subsample. Every failure
// yields a null QPixmap ("no image"); nothing is shown, logged or thrown.
#pragma once

#include <QPixmap>
#include <QString>
#include <optional>

namespace pelmira {

// True when the imaging library is built in and could be initialised at start. Settled once by
// init_imaging() before the window is built and never changed afterwards; false until then.
extern const bool& HAS_IMAGING;

// Initialises the imaging library and records the outcome in HAS_IMAGING. Call once at start,
// after the application object exists and before the window is built; later calls change
// nothing. Never throws.
void init_imaging();

enum class ImageLoader {
    imaging_library,  // GraphicsMagick++; yields no image when it is not available
    toolkit,          // Qt's own reader and subsample
};

// The picture at `path`, scaled to `width` pixels wide when a width is given, by the loader that
// HAS_IMAGING picks. A null QPixmap when no regular file is at `path` (nothing is opened then:
// no folder, FIFO or device node), when the picture cannot be decoded or scaled, or when the
// requested width is 0.
QPixmap load_image(const QString& path, std::optional<int> width = std::nullopt);

// load_image with the loader chosen by the caller, so that both paths can be checked in one
// build. The imaging library's failures never fall back to the toolkit's loader.
QPixmap load_image_with(ImageLoader loader, const QString& path, std::optional<int> width);

}  // namespace pelmira
