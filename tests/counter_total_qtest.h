// Lets QtTest tables hold a launch total (a number or nothing) and print it on a failed compare.
#pragma once

#include <QMetaType>
#include <QtTest>
#include <optional>

Q_DECLARE_METATYPE(std::optional<long long>)

namespace QTest {
template <>
inline char* toString(const std::optional<long long>& total) {
    return qstrdup(total ? QByteArray::number(*total).constData() : "no total");
}
}  // namespace QTest
