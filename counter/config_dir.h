// The per-user configuration folder "Pelmira" and the device file inside it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pelmira {

// What the folder rules look at, taken from the running process by default. Tests fill it in to
// try the Windows and macOS rules anywhere.
struct PlatformEnvironment {
    // "win32" (any name beginning with "win" counts as Windows), "darwin", "linux", ...
    std::string platform;
    // The value of an environment variable in UTF-8, or nothing when it is not set.
    std::function<std::optional<std::string>(const std::string& name)> getenv;
    // The user's home folder; empty when it cannot be found.
    std::filesystem::path home;
    // The folder that holds the program's executable.
    std::filesystem::path program_dir;

    static PlatformEnvironment current();
};

// The value of one of this process's environment variables in UTF-8, or nothing when unset.
std::optional<std::string> process_environment_variable(const std::string& name);

// A path from UTF-8 text, on every platform.
std::filesystem::path path_from_utf8(const std::string& text);

// The configuration folder, created with any missing parents on every call. When it cannot be
// chosen or created, the program's own folder (made absolute, neither created nor tested).
std::filesystem::path _config_dir(const PlatformEnvironment& environment);
std::filesystem::path _config_dir();

// "device.json" inside the folder that _config_dir gives.
std::filesystem::path _device_id_path(const PlatformEnvironment& environment);
std::filesystem::path _device_id_path();

}  // namespace pelmira
