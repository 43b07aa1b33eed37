// The two page languages. Operations that take a language code treat "zh" as Traditional
// Chinese and every other code as English.
#pragma once

#include <array>
#include <string_view>

namespace pelmira {

enum class Language { zh, en };

constexpr Language language_from_code(std::string_view code) {
    return code == "zh" ? Language::zh : Language::en;
}

constexpr std::string_view language_code(Language language) {
    return language == Language::zh ? "zh" : "en";
}

// Font families with Traditional Chinese glyphs, best first: Windows', macOS's, and the Noto and
// Source Han families of Linux desktops.
inline constexpr std::array<std::string_view, 6> kTraditionalChineseFontFamilies{
    "Microsoft JhengHei UI", "Microsoft JhengHei", "PingFang TC",
    "Noto Sans CJK TC",      "Noto Sans TC",       "Source Han Sans TC"};

}  // namespace pelmira
