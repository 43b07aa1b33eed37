#include "counter/usage_text.h"

#include "text/language.h"

namespace pelmira {

std::string usage_text(std::string_view language, std::optional<long long> total) {
    const bool chinese = language_from_code(language) == Language::zh;
    if (!total) {
        return chinese ? "全球使用次數：離線" : "Global launches: offline";
    }
    const std::string digits = std::to_string(*total);
    return chinese ? "使用次數：" + digits + " 次" : "Global launches: " + digits;
}

}  // namespace pelmira
