// Whether a module file is a whole shared library, told from its headers alone before the
// library is loaded. The system's loader maps a library's segments from the file as they are
// named: a file cut short maps pages past its end, and the program dies of SIGBUS at the first
// touch of one; a FIFO in the module's place blocks the loader for good.
#pragma once

#include <QString>

namespace pelmira {

// True when `path` names a regular file whose headers are those of a library of this platform
// (ELF, 64-bit little-endian, on Linux; PE32+ on Windows), lie within the file and agree with
// one another, and when the file holds, whole, everything they name: every loadable segment and
// the section-header table of an ELF file; every section's data, the section table and the
// symbol table of a PE file. Nothing but a regular file is opened, and only the headers are
// read, each after its place and size are checked against the file's size. Never throws.
bool is_whole_module(const QString& path);

}  // namespace pelmira
