#include "counter/config_dir.h"

#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif
#endif

namespace pelmira {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "Pelmira";
constexpr const char* kDeviceFileName = "device.json";

#if defined(_WIN32)
std::string utf8_from_wide(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(size) - 1);  // without the terminating zero
    return text;
}

// The process environment as Windows keeps it. Unlike the C runtime's copy, it tells a
// variable set to the empty text from one that is not set.
std::optional<std::wstring> wide_environment_variable(const wchar_t* name) {
    std::vector<wchar_t> buffer(256);
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length =
            GetEnvironmentVariableW(name, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
                return std::nullopt;
            }
            return std::wstring();
        }
        if (length < buffer.size()) {
            return std::wstring(buffer.data(), length);
        }
        buffer.resize(length);  // the size needed, terminating zero included
    }
}

std::optional<std::string> getenv_utf8(const std::string& name) {
    const fs::path wide_name = path_from_utf8(name);
    const std::optional<std::wstring> value = wide_environment_variable(wide_name.c_str());
    if (!value) {
        return std::nullopt;
    }
    return utf8_from_wide(value->c_str());
}

fs::path process_home() {
    if (const auto profile = wide_environment_variable(L"USERPROFILE");
        profile && !profile->empty()) {
        return fs::path(*profile);
    }
    const auto drive = wide_environment_variable(L"HOMEDRIVE");
    const auto path = wide_environment_variable(L"HOMEPATH");
    if (drive && path) {
        return fs::path(*drive + *path);
    }
    return {};
}

fs::path process_executable() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            return fs::path(std::wstring(buffer.data(), length));
        }
        buffer.resize(buffer.size() * 2);
    }
}
#else
std::optional<std::string> getenv_utf8(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

// HOME when it is set, else the password database's entry for the user.
fs::path process_home() {
    if (const char* home = std::getenv("HOME"); home != nullptr) {
        return fs::path(home);
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return fs::path(found->pw_dir);
    }
    return {};
}

fs::path process_executable() {
#if defined(__APPLE__)
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> buffer(size + 1, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) {
        return {};
    }
    std::error_code error;
    const fs::path resolved = fs::canonical(buffer.data(), error);
    return error ? fs::path(buffer.data()) : resolved;
#else
    std::error_code error;
    const fs::path resolved = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : resolved;
#endif
}
#endif

const char* process_platform() {
#if defined(_WIN32)
    return "win32";
#elif defined(__APPLE__)
    return "darwin";
#elif defined(__linux__)
    return "linux";
#else
    return "unix";
#endif
}

// The folder the rules choose, before it is created; nothing when there is none to choose.
std::optional<fs::path> chosen_config_dir(const PlatformEnvironment& environment) {
    const std::string& platform = environment.platform;
    if (platform.rfind("win", 0) == 0) {
        // APPDATA is taken as it is, even empty or relative (a folder under the working folder).
        if (std::optional<std::string> app_data =
                environment.getenv ? environment.getenv("APPDATA") : std::nullopt) {
            return path_from_utf8(*app_data) / kFolderName;
        }
        if (environment.home.empty()) {
            return std::nullopt;
        }
        return environment.home / kFolderName;
    }
    if (environment.home.empty()) {
        return std::nullopt;
    }
    if (platform == "darwin") {
        return environment.home / "Library" / "Application Support" / kFolderName;
    }
    // Only the home folder decides; XDG_CONFIG_HOME and the like are not consulted, so the file
    // stays where earlier starts put it whatever the desktop session sets.
    return environment.home / ".config" / kFolderName;
}

fs::path program_folder(const PlatformEnvironment& environment) {
    std::error_code error;
    fs::path folder = fs::absolute(environment.program_dir, error);
    return error ? environment.program_dir : folder;
}

}  // namespace

std::optional<std::string> process_environment_variable(const std::string& name) {
    return getenv_utf8(name);
}

fs::path path_from_utf8(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

PlatformEnvironment PlatformEnvironment::current() {
    PlatformEnvironment environment;
    environment.platform = process_platform();
    environment.getenv = process_environment_variable;
    environment.home = process_home();
    fs::path executable = process_executable();
    environment.program_dir = executable.empty() ? fs::path() : executable.parent_path();
    if (environment.program_dir.empty()) {
        std::error_code error;
        environment.program_dir = fs::current_path(error);
    }
    return environment;
}

fs::path _config_dir(const PlatformEnvironment& environment) {
    try {
        const std::optional<fs::path> folder = chosen_config_dir(environment);
        if (folder) {
            std::error_code error;
            fs::create_directories(*folder, error);
            // An existing folder is fine; a file or anything else in its place is not.
            if (!error && fs::is_directory(*folder, error) && !error) {
                return *folder;
            }
        }
    } catch (...) {
        // A path that cannot even be built (bad text, no memory): the fallback below.
    }
    return program_folder(environment);
}

fs::path _config_dir() {
    return _config_dir(PlatformEnvironment::current());
}

fs::path _device_id_path(const PlatformEnvironment& environment) {
    return _config_dir(environment) / kDeviceFileName;
}

fs::path _device_id_path() {
    return _device_id_path(PlatformEnvironment::current());
}

}  // namespace pelmira
