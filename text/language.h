// The two page languages. Operations that take a language code treat "zh" as Traditional
// Chinese and every other code as English.
#pragma once

#include <string_view>

namespace pelmira {

enum class Language { zh, en };

constexpr Language language_from_code(std::string_view code) {
    return code == "zh" ? Language::zh : Language::en;
}

constexpr std::string_view language_code(Language language) {
    return language == Language::zh ? "zh" : "en";
}

}  // namespace pelmira
