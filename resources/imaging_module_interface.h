// The interface between the program and its optional imaging module: a shared library in the
// program's module folder that links GraphicsMagick++, which the program loads at start when it
// is there (imaging_module_loader.h). Plain C, so that no C++ object, exception or allocation
// crosses it.
#pragma once

#include <stddef.h>

// What the module's pelmira_imaging_interface() answers. A module built for another version of
// this interface is not used.
#define PELMIRA_IMAGING_INTERFACE 1

// How a module exports the functions of this interface.
#ifdef _WIN32
#define PELMIRA_IMAGING_EXPORT extern "C" __declspec(dllexport)
#else
#define PELMIRA_IMAGING_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// The module's exported functions, by name.
#define PELMIRA_IMAGING_INTERFACE_SYMBOL "pelmira_imaging_interface"
#define PELMIRA_IMAGING_START_SYMBOL "pelmira_imaging_start"
#define PELMIRA_IMAGING_DECODE_SYMBOL "pelmira_imaging_decode"

extern "C" {

// Where a decoded picture's RGBA rows go, asked for once its final size is known: the address of
// the first row, with the distance in bytes from one row to the next in `stride`. A null address
// ends the decoding as a failure.
typedef unsigned char* (*pelmira_imaging_rows)(void* context, int width, int height,
                                               ptrdiff_t* stride);

// PELMIRA_IMAGING_INTERFACE of the module's build.
typedef int (*pelmira_imaging_interface_function)(void);

// Starts the library once (`program`: the program's path, or null) without its signal handlers,
// with the picture size limits of picture_sizes.h inside its decoders. 1 when it has started and
// decodes PNG, the format of the shipped pictures; 0 otherwise. Later calls repeat the answer.
typedef int (*pelmira_imaging_start_function)(const char* program);

// Decodes the picture in `bytes` (PNG, JPEG, ICO, GIF or BMP, told by its first bytes; only the
// first frame), resampled to `width` with a three-lobe Lanczos filter when `width` is above 0
// (each side scaled by width ÷ picture width, truncated toward zero), and writes it as 8-bit
// RGBA into the rows that `rows` gives. 1 on success; 0 on any failure, a picture over the size
// limits and a side of 0 among them, and before a successful start.
typedef int (*pelmira_imaging_decode_function)(const unsigned char* bytes, size_t size, int width,
                                               pelmira_imaging_rows rows, void* context);
}
