#include "module_file/whole_module.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <optional>

namespace pelmira {

namespace {

// The headers of one open file, read only where they lie within it: no offset or size that a
// header names is trusted before it is checked against the file's size.
class HeaderReader {
public:
    HeaderReader(QFile& file, quint64 size) : file_(file), size_(size) {}

    // Whether `length` bytes from `offset` lie within the file, whatever the two numbers are.
    bool holds(quint64 offset, quint64 length) const {
        return offset <= size_ && length <= size_ - offset;
    }

    // The `length` bytes at `offset`; nothing when they do not all lie within the file.
    std::optional<QByteArray> read(quint64 offset, quint64 length) {
        if (!holds(offset, length) || !file_.seek(static_cast<qint64>(offset))) {
            return std::nullopt;
        }
        QByteArray bytes = file_.read(static_cast<qint64>(length));
        if (static_cast<quint64>(bytes.size()) != length) {
            return std::nullopt;
        }
        return bytes;
    }

private:
    QFile& file_;
    quint64 size_;
};

// The little-endian number at `at` of bytes already read, which hold it.
template <typename Number>
quint64 number_at(const QByteArray& bytes, quint64 at) {
    return qFromLittleEndian<Number>(bytes.constData() + at);
}

// ELF: the file header, its program headers (the segments that the loader maps) and its
// section-header table, which the linker writes last, so that a cut file loses it first.
constexpr quint64 kElfHeaderSize = 64;
constexpr quint64 kElfProgramHeaderSize = 56;
constexpr quint64 kElfSectionHeaderSize = 64;
constexpr quint64 kElfLoadableSegment = 1;  // PT_LOAD

bool whole_elf(HeaderReader& file) {
    const std::optional<QByteArray> header = file.read(0, kElfHeaderSize);
    // 64-bit (ELFCLASS64), little-endian (ELFDATA2LSB), version 1: what this program is built as.
    if (!header ||
        !header->startsWith("\x7f"
                            "ELF") ||
        header->at(4) != 2 || header->at(5) != 1 || header->at(6) != 1) {
        return false;
    }
    const quint64 program_headers_at = number_at<quint64>(*header, 0x20);
    const quint64 section_headers_at = number_at<quint64>(*header, 0x28);
    const quint64 header_size = number_at<quint16>(*header, 0x34);
    const quint64 program_header_size = number_at<quint16>(*header, 0x36);
    const quint64 program_headers = number_at<quint16>(*header, 0x38);
    const quint64 section_header_size = number_at<quint16>(*header, 0x3a);
    const quint64 section_headers = number_at<quint16>(*header, 0x3c);
    if (header_size != kElfHeaderSize || program_header_size != kElfProgramHeaderSize ||
        program_headers == 0 ||
        (section_headers > 0 && section_header_size != kElfSectionHeaderSize) ||
        !file.holds(section_headers_at, section_headers * kElfSectionHeaderSize)) {
        return false;
    }
    const std::optional<QByteArray> segments =
        file.read(program_headers_at, program_headers * kElfProgramHeaderSize);
    if (!segments) {
        return false;
    }
    for (quint64 at = 0; at < program_headers * kElfProgramHeaderSize;
         at += kElfProgramHeaderSize) {
        // p_type, p_offset and p_filesz: the bytes of the file that the segment maps.
        if (number_at<quint32>(*segments, at) == kElfLoadableSegment &&
            !file.holds(number_at<quint64>(*segments, at + 8),
                        number_at<quint64>(*segments, at + 32))) {
            return false;
        }
    }
    return true;
}

// PE: the MS-DOS header that points to the PE signature, the COFF file header, a PE32+ optional
// header, the section table after it and each section's data; and the COFF symbol table with the
// string table after it, which MinGW's linker writes last.
constexpr quint64 kDosHeaderSize = 64;
constexpr quint64 kPeHeaderAt = 0x3c;            // e_lfanew
constexpr quint64 kCoffHeaderSize = 4 + 20;      // "PE\0\0" and the COFF file header
constexpr quint64 kOptionalHeaderMinimum = 112;  // a PE32+ optional header up to its directories
constexpr quint64 kPe32PlusMagic = 0x20b;
constexpr quint64 kSectionHeaderSize = 40;
constexpr quint64 kSymbolSize = 18;
constexpr quint64 kStringTableSizeSize = 4;

bool whole_pe(HeaderReader& file) {
    const std::optional<QByteArray> dos = file.read(0, kDosHeaderSize);
    if (!dos || !dos->startsWith("MZ")) {
        return false;
    }
    const quint64 pe_at = number_at<quint32>(*dos, kPeHeaderAt);
    const std::optional<QByteArray> coff = file.read(pe_at, kCoffHeaderSize);
    if (!coff || !coff->startsWith(QByteArrayView("PE\0\0", 4))) {
        return false;
    }
    const quint64 sections = number_at<quint16>(*coff, 6);
    const quint64 symbols_at = number_at<quint32>(*coff, 12);
    const quint64 symbols = number_at<quint32>(*coff, 16);
    const quint64 optional_size = number_at<quint16>(*coff, 20);
    if (sections == 0 || optional_size < kOptionalHeaderMinimum) {
        return false;
    }
    const std::optional<QByteArray> optional = file.read(pe_at + kCoffHeaderSize, optional_size);
    // SizeOfHeaders: the headers with the section table, as the loader maps them.
    if (!optional || number_at<quint16>(*optional, 0) != kPe32PlusMagic ||
        !file.holds(0, number_at<quint32>(*optional, 60))) {
        return false;
    }
    const std::optional<QByteArray> table =
        file.read(pe_at + kCoffHeaderSize + optional_size, sections * kSectionHeaderSize);
    if (!table) {
        return false;
    }
    for (quint64 at = 0; at < sections * kSectionHeaderSize; at += kSectionHeaderSize) {
        // SizeOfRawData and PointerToRawData: the section's bytes in the file.
        if (!file.holds(number_at<quint32>(*table, at + 20), number_at<quint32>(*table, at + 16))) {
            return false;
        }
    }
    if (symbols_at != 0) {
        // The string table begins with its own size, that field included.
        const quint64 strings_at = symbols_at + symbols * kSymbolSize;
        const std::optional<QByteArray> strings_size = file.read(strings_at, kStringTableSizeSize);
        if (!strings_size || !file.holds(strings_at, number_at<quint32>(*strings_size, 0))) {
            return false;
        }
    }
    return true;
}

// The format of this platform's libraries. Both readers are built on every platform, so that
// each build compiles the other platform's too.
#if defined(_WIN32)
constexpr bool kPortableExecutable = true;
#else
constexpr bool kPortableExecutable = false;
#endif

}  // namespace

bool is_whole_module(const QString& path) {
    // Only a regular file is opened: opening a FIFO waits for a writer for good.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential()) {
        return false;
    }
    HeaderReader headers(file, static_cast<quint64>(file.size()));
    return kPortableExecutable ? whole_pe(headers) : whole_elf(headers);
}

}  // namespace pelmira
