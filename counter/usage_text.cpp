#include "counter/usage_text.h"

namespace pelmira {

std::string usage_text(Language language, std::optional<long long> total) {
    const bool chinese = language == Language::zh;
    if (!total) {
        return chinese ? "全球使用次數：離線" : "Global launches: offline";
    }
    const std::string digits = std::to_string(*total);
    return chinese ? "使用次數：" + digits + " 次" : "Global launches: " + digits;
}

std::string usage_text(std::string_view language, std::optional<long long> total) {
    return usage_text(language_from_code(language), total);
}

}  // namespace pelmira
