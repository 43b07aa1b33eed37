// What this process has used, as Linux reports it in /proc/self: its peak resident memory and
// the bytes its read calls have returned. Elsewhere (Windows) these give nothing, and the tests
// that would check them say so.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <optional>

// The number on the line of /proc/self/<file> that starts with `key`, or nothing.
inline std::optional<qint64> proc_self_value(const char* file, const QByteArray& key) {
#if defined(__linux__)
    QFile input(QStringLiteral("/proc/self/") + QLatin1String(file));
    if (!input.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Read in one call: these files are made as they are read.
    for (const QByteArray& line : input.readAll().split('\n')) {
        if (line.startsWith(key)) {
            bool ok = false;
            const qint64 value = line.mid(key.size()).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? std::optional(value) : std::nullopt;
        }
    }
#else
    Q_UNUSED(file);
    Q_UNUSED(key);
#endif
    return std::nullopt;
}

// Resident memory now, and its peak since the start or the last reset, in KiB.
inline std::optional<qint64> resident_kib() {
    return proc_self_value("status", "VmRSS:");
}
inline std::optional<qint64> peak_resident_kib() {
    return proc_self_value("status", "VmHWM:");
}

// Starts the peak over from the resident memory of this moment; false where that cannot be done,
// and the peak then still holds whatever came before.
inline bool reset_peak_resident() {
#if defined(__linux__)
    QFile control(QStringLiteral("/proc/self/clear_refs"));
    return control.open(QIODevice::WriteOnly) && control.write("5") == 1;
#else
    return false;
#endif
}

// The bytes that this process's read calls have returned so far, from any file or socket.
inline std::optional<qint64> bytes_read_so_far() {
    return proc_self_value("io", "rchar:");
}

// A sanitizer's allocator keeps freed memory back and its shadow memory grows with what is
// touched, so the resident memory of such a build says little about the program's own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizedMemory = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitizedMemory = true;
#else
inline constexpr bool kSanitizedMemory = false;
#endif
#else
inline constexpr bool kSanitizedMemory = false;
#endif
