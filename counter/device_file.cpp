#include "counter/device_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "counter/strict_json.h"
#include "text/utf8.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace pelmira {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kDeviceIdKey = "device_id";

DeviceFileOutcome unknown() {
    return {DeviceFileOutcome::Action::unknown, {}};
}
DeviceFileOutcome make_new() {
    return {DeviceFileOutcome::Action::make_new, {}};
}

std::string identifier_text(const JsonDocument& document, const json& stored) {
    switch (stored.type()) {
        case json::value_t::string:
            return stored.get<std::string>();
        case json::value_t::number_integer:
            return std::to_string(stored.get<std::int64_t>());
        case json::value_t::number_unsigned:
            return std::to_string(stored.get<std::uint64_t>());
        case json::value_t::number_float: {
            // A whole number too long for 64 bits keeps the digits it was written with.
            const auto literal = document.top_level_float_literals.find(kDeviceIdKey);
            if (literal != document.top_level_float_literals.end() &&
                is_whole_number_literal(literal->second)) {
                return literal->second;
            }
            break;
        }
        default:
            break;
    }
    return stored.dump(-1, ' ', false, json::error_handler_t::replace);
}

DeviceFileOutcome decide_for_object(const JsonDocument& document) {
    const json& object = document.value;
    const auto member = object.find(kDeviceIdKey);
    if (member == object.end() || !is_non_empty(*member)) {
        return make_new();
    }
    return {DeviceFileOutcome::Action::use_stored, identifier_text(document, *member)};
}

std::FILE* open_for_writing(const fs::path& path) {
#if defined(_WIN32)
    return _wfopen(path.c_str(), L"wb");
#else
    return std::fopen(path.c_str(), "wb");
#endif
}

// A read-only descriptor of the file. Without O_NONBLOCK, opening a FIFO that took the file's
// place would wait for a writer that may never come; a regular file reads the same either way.
int open_for_reading(const fs::path& path) {
#if defined(_WIN32)
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
#endif
}

// The bytes of the open file; nothing when it is no regular file, is larger than the limit or
// fails to read. The size is checked on the descriptor itself, so a file swapped in after the
// name was looked at is judged as what it is; and the reading stops one byte past the limit,
// for a file that grows meanwhile (or whose size tells less than it holds).
std::optional<std::string> read_open_file(int descriptor) {
#if defined(_WIN32)
    struct _stat64 status;
    if (_fstat64(descriptor, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) {
        return std::nullopt;
    }
#else
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
#endif
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > kMaxDeviceFileBytes) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 4096> buffer;
    while (bytes.size() <= kMaxDeviceFileBytes) {
        const std::size_t wanted = std::min(buffer.size(), kMaxDeviceFileBytes + 1 - bytes.size());
#if defined(_WIN32)
        const int count = _read(descriptor, buffer.data(), static_cast<unsigned int>(wanted));
#else
        const ssize_t count = read(descriptor, buffer.data(), wanted);
#endif
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (count == 0) {
            return bytes;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

std::optional<std::string> read_device_file(const fs::path& path) {
    const int descriptor = open_for_reading(path);
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = read_open_file(descriptor);
#if defined(_WIN32)
    _close(descriptor);
#else
    close(descriptor);
#endif
    return bytes;
}

bool flush_to_disk(std::FILE* file) {
    if (std::fflush(file) != 0) {
        return false;
    }
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// Writes the new content to a fresh file in the same folder and renames it over `path`: the
// device file is at every moment either the old one or the complete new one.
bool replace_file(const fs::path& path, const std::string& contents,
                  const std::string& unique_part) {
    const fs::path temporary =
        path.parent_path() / ("." + path.filename().string() + "." + unique_part + ".tmp");
    std::FILE* file = open_for_writing(temporary);
    if (file == nullptr) {
        return false;
    }
    const bool written =
        std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
        flush_to_disk(file);
    const bool closed = std::fclose(file) == 0;
    std::error_code error;
    if (written && closed) {
        fs::rename(temporary, path, error);
        if (!error) {
            return true;
        }
    }
    fs::remove(temporary, error);
    return false;
}

}  // namespace

DeviceFileOutcome decide_device_file(std::string_view bytes) {
    if (!is_valid_utf8(bytes)) {
        return unknown();
    }
    const std::optional<JsonDocument> document = read_json_document(bytes);
    if (!document) {
        return unknown();
    }
    const json& value = document->value;
    switch (value.type()) {
        case json::value_t::object:
            return decide_for_object(*document);
        case json::value_t::array:
            for (const json& element : value) {
                if (element.is_string() && element.get_ref<const std::string&>() == kDeviceIdKey) {
                    return unknown();
                }
            }
            return make_new();
        case json::value_t::string:
            if (value.get_ref<const std::string&>().find(kDeviceIdKey) != std::string::npos) {
                return unknown();
            }
            return make_new();
        default:
            return unknown();
    }
}

std::string device_file_text(std::string_view identifier) {
    return std::string("{\"") + kDeviceIdKey + "\": " +
           json(std::string(identifier)).dump(-1, ' ', true, json::error_handler_t::replace) + "}";
}

std::string new_device_id() {
    std::random_device source;
    std::array<unsigned char, 16> bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const unsigned int bits = source();
        bytes[i] = static_cast<unsigned char>(bits & 0xFF);
        bytes[i + 1] = static_cast<unsigned char>((bits >> 8) & 0xFF);
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

std::string _ensure_device_id(const PlatformEnvironment& environment) {
    try {
        const fs::path path = _device_id_path(environment);
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (status.type() != fs::file_type::not_found) {
            // A folder, a device or a pipe named "device.json" cannot be read as the file.
            if (error || status.type() != fs::file_type::regular) {
                return std::string(kUnknownDeviceId);
            }
            const std::optional<std::string> bytes = read_device_file(path);
            if (!bytes) {
                return std::string(kUnknownDeviceId);
            }
            DeviceFileOutcome outcome = decide_device_file(*bytes);
            if (outcome.action == DeviceFileOutcome::Action::use_stored) {
                return std::move(outcome.identifier);
            }
            if (outcome.action == DeviceFileOutcome::Action::unknown) {
                return std::string(kUnknownDeviceId);
            }
        }
        std::string identifier = new_device_id();
        if (!replace_file(path, device_file_text(identifier), identifier)) {
            return std::string(kUnknownDeviceId);
        }
        return identifier;
    } catch (...) {
        return std::string(kUnknownDeviceId);
    }
}

std::string _ensure_device_id() {
    return _ensure_device_id(PlatformEnvironment::current());
}

}  // namespace pelmira
