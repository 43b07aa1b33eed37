#include "resources/whole_png.h"

#include <QtEndian>
#include <array>
#include <cstdint>

namespace pelmira {

namespace {

constexpr QByteArrayView kSignature("\x89PNG\r\n\x1a\n", 8);
// A chunk's length, type and CRC, each four bytes, around its data.
constexpr qsizetype kLengthSize = 4;
constexpr qsizetype kTypeSize = 4;
constexpr qsizetype kCrcSize = 4;
// The largest length the format allows (2^31 - 1), which libpng refuses beyond.
constexpr quint32 kMaxChunkLength = 0x7fffffffu;

// The CRC-32 of the PNG format (that of zlib and ISO 3309), one table entry per byte value.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t value = 0; value < 256; ++value) {
        std::uint32_t crc = value;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) != 0 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
        }
        table[value] = crc;
    }
    return table;
}();

std::uint32_t crc32_of(QByteArrayView bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xffu] ^ (crc >> 8);
    }
    return crc ^ 0xffffffffu;
}

quint32 big_endian_at(QByteArrayView bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.data() + at);
}

}  // namespace

bool starts_as_png(QByteArrayView bytes) {
    return bytes.startsWith(kSignature);
}

bool is_whole_png(QByteArrayView bytes) {
    if (!starts_as_png(bytes)) {
        return false;
    }
    qsizetype at = kSignature.size();
    while (bytes.size() - at >= kLengthSize + kTypeSize + kCrcSize) {
        const quint32 length = big_endian_at(bytes, at);
        if (length > kMaxChunkLength ||
            static_cast<quint64>(bytes.size() - at - kLengthSize - kTypeSize - kCrcSize) < length) {
            return false;
        }
        // The CRC covers the type and the data.
        const QByteArrayView typed_data = bytes.sliced(at + kLengthSize, kTypeSize + length);
        if (crc32_of(typed_data) != big_endian_at(bytes, at + kLengthSize + kTypeSize + length)) {
            return false;
        }
        if (typed_data.first(kTypeSize) == QByteArrayView("IEND")) {
            return true;
        }
        at += kLengthSize + kTypeSize + length + kCrcSize;
    }
    return false;
}

}  // namespace pelmira
