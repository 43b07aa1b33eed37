// The two character classes the number readers need beyond ASCII: decimal digits of any script
// and Unicode white space. The tables come from model/make_unicode_tables.py.
#pragma once

#include <algorithm>
#include <span>

namespace pelmira::unicode {

// The zero of each run of ten decimal digits (general category Nd), sorted ascending.
extern const std::span<const char32_t> decimal_digit_zeros;
// Every character with the White_Space property, sorted ascending.
extern const std::span<const char32_t> white_space_characters;
// The Unicode version the tables were generated from, such as "14.0.0".
extern const char unicode_version[];

// The value 0..9 of a decimal digit of any script, or -1 for every other character.
inline int decimal_digit_value(char32_t c) {
    // The last zero not above c starts the only run that could hold c.
    const auto after = std::upper_bound(decimal_digit_zeros.begin(), decimal_digit_zeros.end(), c);
    if (after == decimal_digit_zeros.begin()) {
        return -1;
    }
    const char32_t offset = c - *(after - 1);
    return offset < 10 ? static_cast<int>(offset) : -1;
}

inline bool is_white_space(char32_t c) {
    return std::binary_search(white_space_characters.begin(), white_space_characters.end(), c);
}

}  // namespace pelmira::unicode
