// Whether a PNG file is whole, told from its chunks before it is decoded. Qt's PNG reader leaves
// libpng's own error handler in place, and that handler writes "libpng error: ..." to standard
// error whenever a file ends early or a chunk is damaged; the toolkit's loader therefore refuses
// such a file before libpng reads any of it.
#pragma once

#include <QByteArrayView>

namespace pelmira {

// True when `bytes` begin with the eight bytes of the PNG signature.
bool starts_as_png(QByteArrayView bytes);

// True when `bytes` hold the PNG signature and then chunks up to and including IEND, each whole
// (its length, type, data and CRC within `bytes`) and true to its CRC-32. Whatever follows IEND
// plays no part, as it plays none for libpng.
bool is_whole_png(QByteArrayView bytes);

}  // namespace pelmira
