// The imaging library's loading path: the optional imaging module (GraphicsMagick++ behind the C
// interface of imaging_module_interface.h) is loaded at start from the program's folder, when it
// is there and its library is installed; it decodes a picture, resamples it with a three-lobe
// Lanczos filter and hands over its RGBA pixels. Without the module every call here fails.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "resources/imaging_module_interface.h"

namespace pelmira {

// The functions of a loaded imaging module of this interface version. The module stays loaded
// for the rest of the run.
struct ImagingModule {
    pelmira_imaging_start_function start;
    pelmira_imaging_decode_function decode;
};

// Loads the module at `path`: nothing when no such library loads (a missing file, a file that is
// no library, a library whose own dependencies are not installed), when the file is no whole
// library (is_whole_module: cut short, or no regular file; it is then never opened by the
// system's loader), or when it lacks a function of the interface or was built for another
// version of it. Never throws.
std::optional<ImagingModule> open_imaging_module(const QString& path);

// Where the program looks for its imaging module: its module folder (its own folder, or modules/
// in it on Linux), with the module's file name of this build; empty in a build without the
// module.
QString imaging_module_path();

// Loads the module from imaging_module_path() once, starts its library and checks that it can
// decode PNG, the format of both shipped pictures. True on success; false, without throwing,
// when the module is not built, not installed or cannot be loaded, or any step fails. Later calls
// repeat the first call's answer.
bool start_imaging_library();

// True once start_imaging_library() has succeeded.
bool imaging_library_ready();

// Decodes the picture at `path` with the library and, when a width is given, resamples it to
// that width (each side scaled by width ÷ picture width, truncated toward zero). Keeps alpha.
// A null image on any failure, including a side of 0 and a library that is not ready;
// `width` must be above 0 when given.
QImage load_with_imaging_library(const QString& path, std::optional<int> width);

}  // namespace pelmira
