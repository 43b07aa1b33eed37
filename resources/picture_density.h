// Pictures for a screen's device pixel ratio: which of a picture's files to load, and the loaded
// picture brought to the device pixels that its logical width covers, so that at 125 %, 150 % or
// 200 % display scaling it is as sharp as the text beside it rather than enlarged from 1× pixels.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "resources/image_loading.h"

namespace pelmira {

// The device pixels that `logical_width` covers at `ratio`: the smallest whole number not below
// their product. A ratio that is not above 1, or no number at all, counts as 1.
int device_width(int logical_width, double ratio);

// The files to try, best first, for the picture whose ordinary file is `name` (such as
// "logo.png"), each found by the lenient lookup: at a ratio above 1 its high-density file and then
// `name`; otherwise `name` and then the high-density file. A file the lookup does not find is
// left out; when it finds neither, the one entry is the resource folder joined with `name`, so
// that a missing picture is tried, and fails, as one load.
QStringList picture_files(const QString& name, double ratio);

// A loader of one picture file, given the path and the width in device pixels.
using PictureFileLoader = std::function<QPixmap(const QString& path, std::optional<int> width)>;

// The program's own loader of one file at `ratio`, with the loader that HAS_IMAGING picks. At a
// ratio of 1, load_image. Above it the imaging library still resamples to `width`; the toolkit
// decodes the picture whole instead, because its whole-number subsample would often leave fewer
// pixels than `width` (a 200 px file at 125 keeps every second pixel, 100) and the picture would
// then be enlarged again by fit_to_ratio. No picture for a width below 1.
QPixmap load_picture_file(const QString& path, int width, double ratio);

// load_picture_file with the loader chosen by the caller, so that both paths can be checked in
// one build.
QPixmap load_picture_file_with(ImageLoader loader, const QString& path, int width, double ratio);

// `picture` as shown `logical_width` wide at `ratio`: scaled smoothly to exactly
// device_width(logical_width, ratio) pixels wide unless it already is, its height in proportion,
// with its device pixel ratio set so that it measures `logical_width` logical pixels. A null
// picture, a logical width below 1, or a ratio not above 1 leaves the picture as it is: at 100 %
// the toolkit's subsample keeps the width it reaches (a 100 px file asked for at 120 stays 100).
QPixmap fit_to_ratio(QPixmap picture, int logical_width, double ratio);

// The picture `name` for showing `logical_width` wide at `ratio`: the files of picture_files()
// loaded in turn at the device width until one loads, by `load` or, when it is empty, by
// load_picture_file; then fit_to_ratio. A null pixmap when none loads.
QPixmap load_picture_at_ratio(const QString& name, int logical_width, double ratio,
                              const PictureFileLoader& load = {});

}  // namespace pelmira
