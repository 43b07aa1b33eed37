#include "text/texts.h"

namespace pelmira {

namespace {

std::string joined(std::string_view chinese, std::string_view separator, std::string_view english) {
    std::string text;
    text.reserve(chinese.size() + separator.size() + english.size());
    text.append(chinese).append(separator).append(english);
    return text;
}

// Between the halves of an input error's first line, as in "年齡/ Age out of range".
constexpr std::string_view kErrorSeparator = "/ ";
// Between the halves of the lines that follow it, as in "欄位：年齡 / Field: Age".
constexpr std::string_view kErrorLineSeparator = " / ";

// One of the lines below an input error's first, from the field's name in each language.
template <typename Line>
std::string error_line(TextOf field, Line line) {
    return joined(line(kChineseTexts.errors, field(Language::zh)), kErrorLineSeparator,
                  line(kEnglishTexts.errors, field(Language::en)));
}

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

std::string bilingual_error(TextOf error) {
    return joined(error(Language::zh), kErrorSeparator, error(Language::en));
}

std::string bilingual_error(TextTemplate<"text"> ErrorTexts::*error, std::string_view text) {
    return joined((kChineseTexts.errors.*error).fill(text), kErrorSeparator,
                  (kEnglishTexts.errors.*error).fill(text));
}

std::string bilingual_required_line(TextOf field) {
    return error_line(
        field, [](const ErrorTexts& t, std::string_view name) { return t.required.fill(name); });
}

std::string bilingual_field_line(TextOf field) {
    return error_line(
        field, [](const ErrorTexts& t, std::string_view name) { return t.field.fill(name); });
}

std::string bilingual_field_line(TextOf field, TextTemplate<"min", "max"> ErrorTexts::*range,
                                 std::string_view min, std::string_view max) {
    return error_line(field, [&](const ErrorTexts& t, std::string_view name) {
        return t.field_in_range.fill(name, (t.*range).fill(min, max));
    });
}

}  // namespace pelmira
