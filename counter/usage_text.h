// The usage line of a language page: the worldwide launch total, or the offline text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/language.h"

namespace pelmira {

// "使用次數：{total} 次" in Chinese, "Global launches: {total}" in English; without a total
// "全球使用次數：離線" / "Global launches: offline". The total in plain decimal digits, with a
// leading "-" when negative.
std::string usage_text(Language language, std::optional<long long> total);
// The same for a language code: "zh" is Chinese, every other code English.
std::string usage_text(std::string_view language, std::optional<long long> total);

}  // namespace pelmira
