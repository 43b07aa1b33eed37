// The imaging library's loading path: GraphicsMagick++ decodes the picture, resamples it with a
// three-lobe Lanczos filter and hands over its RGBA pixels. Compiled to stubs that always fail
// when the program is built without GraphicsMagick.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace pelmira {

// Initialises the library once and checks that it can decode PNG, the format of both shipped
// pictures. True on success; false, without throwing, when the library is not built in or any
// step fails. Later calls repeat the first call's answer.
bool start_imaging_library();

// True once start_imaging_library() has succeeded.
bool imaging_library_ready();

// Decodes the picture at `path` with the library and, when a width is given, resamples it to
// that width (each side scaled by width ÷ picture width, truncated toward zero). Keeps alpha.
// A null image on any failure, including a side of 0 and a library that is not ready;
// `width` must be above 0 when given.
QImage load_with_imaging_library(const QString& path, std::optional<int> width);

}  // namespace pelmira
