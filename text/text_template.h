// The one string type of the text tables: a text with named places for values, such as
// "惡性風險估計：{pct}%", whose places the compiler checks against the names in its type.
//
// `TextTemplate<"pct">` holds a text with the place {pct}, once; `Text` (no names) a text with no
// place at all. Each is made from a string literal at compile time only, and a text whose places
// differ from its names (a place without its name, a name without its place, a name placed
// twice), or with a brace that opens no well-formed place, does not compile. `fill` takes one
// value per name, in the order of the names, so a caller cannot leave a place unfilled or fill
// one the text does not have. Neither type has a default value: a text table that leaves a field
// out does not compile, with any compiler.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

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

constexpr bool is_brace(char c) {
    return c == '{' || c == '}';
}

constexpr std::size_t next_brace(std::string_view text, std::size_t from) {
    while (from < text.size() && !is_brace(text[from])) {
        ++from;
    }
    return from;
}

}  // namespace text_detail

template <PlaceName... Names>
class TextTemplate {
public:
    static constexpr std::size_t kPlaces = sizeof...(Names);
    static constexpr std::array<std::string_view, kPlaces> names{Names.view()...};

    // Only from a literal, and only at compile time, where the check runs. The text is split
    // once, here, into the plain runs between its places and the order of the names in it.
    template <std::size_t N>
    consteval TextTemplate(const char (&format)[N]) : format_(format, N - 1) {
        std::array<bool, kPlaces> placed{};
        std::size_t from = 0;
        for (std::size_t place = 0;; ++place) {
            const std::size_t open = text_detail::next_brace(format_, from);
            if (place == kPlaces) {
                if (open != format_.size()) {
                    text_detail::text_places_differ_from_names();  // one place too many
                }
                plain_[place] = format_.substr(from);
                break;
            }
            const std::size_t close = text_detail::next_brace(format_, open + 1);
            if (open == format_.size() || format_[open] != '{' || close == format_.size() ||
                format_[close] != '}') {
                text_detail::text_places_differ_from_names();  // missing or malformed place
            }
            const std::string_view name = format_.substr(open + 1, close - open - 1);
            const auto found = std::find(names.begin(), names.end(), name);
            if (found == names.end() || placed[static_cast<std::size_t>(found - names.begin())]) {
                text_detail::text_places_differ_from_names();  // unknown, or placed twice
            }
            placed[static_cast<std::size_t>(found - names.begin())] = true;
            plain_[place] = format_.substr(from, open - from);
            order_[place] = static_cast<std::size_t>(found - names.begin());
            from = close + 1;
        }
    }

    constexpr std::string_view view() const { return format_; }
    constexpr operator std::string_view() const { return format_; }

    // The text with each place replaced by the value given for its name; a value is never
    // searched for places itself.
    template <typename... Values>
    requires(sizeof...(Values) == kPlaces &&
             (std::is_convertible_v<const Values&, std::string_view> && ...)) std::string
        fill(const Values&... values)
    const {
        const std::array<std::string_view, kPlaces> given{std::string_view(values)...};
        std::size_t length = format_.size();
        for (const std::string_view value : given) {
            length += value.size();
        }
        std::string text;
        text.reserve(length);
        text.append(plain_[0]);
        for (std::size_t place = 0; place < kPlaces; ++place) {
            text.append(given[order_[place]]).append(plain_[place + 1]);
        }
        return text;
    }

private:
    std::string_view format_;
    // The format is plain_[0], the value of names[order_[0]], plain_[1], and so on.
    std::array<std::string_view, kPlaces + 1> plain_{};
    std::array<std::size_t, kPlaces> order_{};
};

// A fixed text, with no place for a value.
using Text = TextTemplate<>;

}  // namespace pelmira
