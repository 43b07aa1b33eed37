// Small helpers that several test suites share.
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <cstddef>
#include <string_view>

// The bytes of a QByteArray as the readers take them.
inline std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A JSON value `depth` arrays deep: "[[[...]]]".
inline QByteArray nested_arrays(int depth) {
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// A random (version 4) UUID in lower case, as a device identifier is written.
inline const QRegularExpression kUuidV4(
    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
