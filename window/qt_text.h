// A text of the tables, or any UTF-8 text, as Qt shows it.
#pragma once

#include <QString>
#include <string_view>

namespace pelmira {

inline QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace pelmira
