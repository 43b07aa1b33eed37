// The one string type of the text tables: a text with named places for values, such as
// "惡性風險估計：{pct}%", whose places the compiler checks against the names in its type.
//
// `TextTemplate<"pct">` holds a text with exactly the place {pct}; `Text` (no names) a text with
// no place at all. Each is made from a string literal at compile time only, and a text whose
// places differ from its names, or with a brace that opens no well-formed place, does not
// compile. `fill` takes one value per name, in the order of the names, so a caller cannot leave
// a place unfilled or fill one the text does not have. Neither type has a default value: a text
// table that leaves a field out does not compile, with any compiler.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pelmira {

// A place name as a template argument: TextTemplate<"pct">.
template <std::size_t N>
struct PlaceName {
    consteval PlaceName(const char (&name)[N]) { std::copy_n(name, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N];
};

namespace text_detail {

// Stands for a compile-time failure: calling it in a constant expression does not compile.
inline void text_places_differ_from_names() {}

// Walks the places of `format` and calls `at_place(name, begin, end)` for each, with the byte
// offsets of its braces; also the plain runs between them, through `at_plain(begin, end)`.
template <typename AtPlain, typename AtPlace>
constexpr bool walk_places(std::string_view format, AtPlain at_plain, AtPlace at_place) {
    std::size_t from = 0;
    while (from < format.size()) {
        const std::size_t open = format.find_first_of("{}", from);
        if (open == std::string_view::npos) {
            break;
        }
        if (format[open] == '}') {
            return false;  // a closing brace without its opening one
        }
        const std::size_t close = format.find_first_of("{}", open + 1);
        if (close == std::string_view::npos || format[close] == '{' || close == open + 1) {
            return false;  // unclosed, nested or empty
        }
        at_plain(from, open);
        at_place(format.substr(open + 1, close - open - 1));
        from = close + 1;
    }
    at_plain(from, format.size());
    return true;
}

template <std::size_t Count>
consteval void check_places(std::string_view format,
                            const std::array<std::string_view, Count>& names) {
    std::array<bool, Count> used{};
    const bool well_formed = walk_places(
        format, [](std::size_t, std::size_t) {},
        [&](std::string_view place) {
            const auto found = std::find(names.begin(), names.end(), place);
            if (found == names.end()) {
                text_places_differ_from_names();  // a place the caller never fills
            }
            used[static_cast<std::size_t>(found - names.begin())] = true;
        });
    if (!well_formed) {
        text_places_differ_from_names();  // a stray or unclosed brace
    }
    for (const bool name_used : used) {
        if (!name_used) {
            text_places_differ_from_names();  // a value the text would never show
        }
    }
}

}  // namespace text_detail

template <PlaceName... Names>
class TextTemplate {
public:
    static constexpr std::array<std::string_view, sizeof...(Names)> names{Names.view()...};

    // Only from a literal, and only at compile time, where the check runs.
    template <std::size_t N>
    consteval TextTemplate(const char (&format)[N]) : format_(format, N - 1) {
        text_detail::check_places(format_, names);
    }

    constexpr std::string_view view() const { return format_; }
    constexpr operator std::string_view() const { return format_; }

    // The text with each place replaced by the value given for its name, in one pass: a value is
    // never searched for places itself.
    template <typename... Values>
    requires(sizeof...(Values) == sizeof...(Names) &&
             (std::is_convertible_v<const Values&, std::string_view> && ...)) std::string
        fill(const Values&... values)
    const {
        const std::array<std::string_view, sizeof...(Names)> given{std::string_view(values)...};
        std::string text;
        std::size_t length = format_.size();
        for (const std::string_view value : given) {
            length += value.size();
        }
        text.reserve(length);
        text_detail::walk_places(
            format_,
            [&](std::size_t begin, std::size_t end) {
                text.append(format_.substr(begin, end - begin));
            },
            [&](std::string_view place) {
                const auto at = std::find(names.begin(), names.end(), place) - names.begin();
                text.append(given[static_cast<std::size_t>(at)]);
            });
        return text;
    }

private:
    std::string_view format_;
};

// A fixed text, with no place for a value.
using Text = TextTemplate<>;

}  // namespace pelmira
