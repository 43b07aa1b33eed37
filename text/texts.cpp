#include "text/texts.h"

namespace pelmira {

namespace {

std::string joined(std::string_view chinese, std::string_view separator, std::string_view english) {
    std::string text;
    text.reserve(chinese.size() + separator.size() + english.size());
    text.append(chinese).append(separator).append(english);
    return text;
}

// Between the halves of an input error, as in "年齡/ Age out of range".
constexpr std::string_view kErrorSeparator = "/ ";

}  // namespace

std::string bilingual_window_title() {
    return joined(kChineseTexts.page.window_title, "  /  ", kEnglishTexts.page.window_title);
}

std::string bilingual_error_box_title() {
    return joined(kChineseTexts.page.error_box_title, " / ", kEnglishTexts.page.error_box_title);
}

std::string bilingual_copy_result() {
    return joined(kChineseTexts.page.copy_result, " / ", kEnglishTexts.page.copy_result);
}

std::string bilingual_error(Text ErrorTexts::*error) {
    return joined(kChineseTexts.errors.*error, kErrorSeparator, kEnglishTexts.errors.*error);
}

std::string bilingual_error(TextTemplate<"text"> ErrorTexts::*error, std::string_view text) {
    return joined((kChineseTexts.errors.*error).fill(text), kErrorSeparator,
                  (kEnglishTexts.errors.*error).fill(text));
}

}  // namespace pelmira
