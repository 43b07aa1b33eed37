// The device identifier: a random version-4 UUID kept in "device.json", or "unknown" when the
// file cannot be read, parsed or written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "counter/config_dir.h"

namespace pelmira {

// Stands for the absence of an identifier; never written to the file.
inline constexpr std::string_view kUnknownDeviceId = "unknown";

// The written file is 53 bytes; one larger than this is no device file of ours, and reading it
// whole would hold up the counter (and the program's end) for as long as it takes.
inline constexpr std::size_t kMaxDeviceFileBytes = 64 * 1024;

// What the bytes of "device.json" call for.
struct DeviceFileOutcome {
    enum class Action {
        use_stored,  // `identifier` holds the stored identifier; the file stays as it is
        unknown,     // the file is damaged: "unknown", and the file stays as it is
        make_new,    // the file holds no identifier: make one and rewrite the file
    };
    Action action;
    std::string identifier;
};

// The decision on the whole content of an existing "device.json". A stored identifier that is a
// JSON text is used unchanged; a whole number gives its decimal digits (also beyond 64 bits);
// any other non-empty value gives its compact JSON form (12.5, true, ["a"], {"k":1}).
DeviceFileOutcome decide_device_file(std::string_view bytes);

// The file as written for an identifier: {"device_id": "<identifier>"}, 53 bytes for a UUID.
std::string device_file_text(std::string_view identifier);

// A new random version-4 UUID in canonical lower-case form. Throws when the system has no
// source of random numbers.
std::string new_device_id();

// Reads "device.json", or makes a new identifier and replaces the file in one step (a temporary
// file beside it, renamed over it), so that an interrupted write never leaves a partial file.
// Every failure gives "unknown". So does, without being read or touched, a "device.json" that is
// no regular file (a folder, a device, a FIFO) or holds more than kMaxDeviceFileBytes.
std::string _ensure_device_id(const PlatformEnvironment& environment);
std::string _ensure_device_id();

}  // namespace pelmira
