// This process's environment, set and read the way the program reads it: on Windows the
// system's own environment block, which keeps a variable set to the empty text (the C runtime's
// putenv would remove it) and holds any Unicode text; elsewhere the C library's environment.
#pragma once

#include <QString>
#include <cstdlib>
#include <optional>

#if defined(_WIN32)
#include <windows.h>

#include <vector>
#else
#include <unistd.h>
#endif

inline void set_environment_variable(const char* name, const std::optional<QString>& value) {
#if defined(_WIN32)
    const std::wstring wide_name = QString::fromLatin1(name).toStdWString();
    const std::wstring wide_value = value ? value->toStdWString() : std::wstring();
    SetEnvironmentVariableW(wide_name.c_str(), value ? wide_value.c_str() : nullptr);
#else
    if (value) {
        setenv(name, value->toUtf8().constData(), 1);
    } else {
        unsetenv(name);
    }
#endif
}

inline std::optional<QString> environment_variable(const char* name) {
#if defined(_WIN32)
    const std::wstring wide_name = QString::fromLatin1(name).toStdWString();
    SetLastError(ERROR_SUCCESS);
    const DWORD needed = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
    if (needed == 0) {
        return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt : std::optional(QString());
    }
    std::vector<wchar_t> buffer(needed);
    const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), buffer.data(), needed);
    return QString::fromWCharArray(buffer.data(), static_cast<qsizetype>(length));
#else
    const char* value = std::getenv(name);
    return value ? std::optional(QString::fromUtf8(value)) : std::nullopt;
#endif
}

// Sets a variable for the lifetime of the object, then puts back what was there before.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const std::optional<QString>& value)
        : name_(name), saved_(environment_variable(name)) {
        set_environment_variable(name_, value);
    }
    ~ScopedEnvironmentVariable() { set_environment_variable(name_, saved_); }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<QString> saved_;
};

// Whether a folder's missing read or write permission keeps this process from listing it or
// making entries in it: not for the superuser, and not on Windows, where the permission bits do
// not apply to folders.
inline bool permission_bits_bind() {
#if defined(_WIN32)
    return false;
#else
    return geteuid() != 0;
#endif
}

// Whether this Windows program runs under Wine rather than on Windows itself.
inline bool running_under_wine() {
#if defined(_WIN32)
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}
