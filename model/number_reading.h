// Reading the numbers typed into the form: the decimal reading (age, diameter, volume) and the
// whole-number reading (nodule count). Texts are UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pelmira {

// The most characters (code points) of the typed text that a reader's message repeats, followed
// by "…" where the text goes on: enough to recognise the entry, while a long paste still gives
// an error box that fits the screen.
inline constexpr std::size_t kRepeatedCharacters = 40;

// A value read from a field, or the reader's own message saying, in Chinese and in English,
// that the text is not a valid number, with the text repeated on the message's one line.
template <typename T>
class Reading {
public:
    static Reading success(T value) { return Reading(std::move(value), {}); }
    static Reading failure(std::string message) {
        return Reading(std::nullopt, std::move(message));
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *value_; }
    const std::string& message() const { return message_; }

private:
    Reading(std::optional<T> value, std::string message)
        : value_(std::move(value)), message_(std::move(message)) {}
    std::optional<T> value_;
    std::string message_;
};

// Optional sign, digits with at most one point, optional exponent; or inf, infinity, nan in any
// letter case with an optional sign. Decimal digits of any script count; a single underscore may
// stand between two digits; Unicode white space at either end is ignored. Too large reads as
// infinity, too small as zero.
Reading<double> read_decimal(std::string_view text);

// Optional sign and digits only (same digit, underscore and white-space rules). A count beyond
// the 64-bit range saturates to the nearest 64-bit bound, so it reads as a count out of range.
Reading<long long> read_whole_number(std::string_view text);

// True when the text is empty or holds only the white space that the readers ignore.
bool is_blank(std::string_view text);

// The text without the white space that the readers ignore at either end: a number as the user
// entered it.
std::string_view trimmed(std::string_view text);

// The text with each line break (LF, VT, FF, CR, U+0085, U+2028, U+2029) replaced by a space, as
// a reader's message repeats it: a typed text must not add lines to the error box, which shows
// the message's own line breaks.
std::string with_line_breaks_as_spaces(std::string_view text);

}  // namespace pelmira
