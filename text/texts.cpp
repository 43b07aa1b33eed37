#include "text/texts.h"

#include <algorithm>

namespace pelmira {

namespace {

std::string joined(std::string_view chinese, std::string_view separator, std::string_view english) {
    std::string text;
    text.reserve(chinese.size() + separator.size() + english.size());
    text.append(chinese).append(separator).append(english);
    return text;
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

std::string bilingual_error(std::string_view ErrorTexts::*error) {
    return joined(kChineseTexts.errors.*error, "/ ", kEnglishTexts.errors.*error);
}

std::string fill_in(std::string_view format,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string text;
    text.reserve(format.size() + 32);
    std::size_t from = 0;
    while (from < format.size()) {
        const std::size_t open = format.find('{', from);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = format.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view name = format.substr(open + 1, close - open - 1);
        const auto value = std::find_if(values.begin(), values.end(),
                                        [name](const auto& entry) { return entry.first == name; });
        text.append(format.substr(from, open - from));
        if (value == values.end()) {
            text.append(format.substr(open, close + 1 - open));  // not a place: kept as written
        } else {
            text.append(value->second);
        }
        from = close + 1;
    }
    text.append(format.substr(std::min(from, format.size())));
    return text;
}

}  // namespace pelmira
