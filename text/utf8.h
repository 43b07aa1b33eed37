// UTF-8 decoding shared by the number readers and the checks on the device file and the counter
// reply.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelmira {

struct Utf8Char {
    char32_t code_point;
    std::size_t length;  // 0 when the bytes do not form a well-formed character
};

// The character whose UTF-8 sequence starts at `at` (which must lie inside `bytes`). A
// malformed, overlong or surrogate sequence, one beyond U+10FFFF, or one cut short has length 0.
Utf8Char decode_utf8(std::string_view bytes, std::size_t at);

// True when the bytes are well-formed UTF-8 as a whole.
bool is_valid_utf8(std::string_view bytes);

// The first `count` characters of the bytes, cut only between characters; a byte that belongs
// to no well-formed character counts as one.
std::string_view leading_characters(std::string_view bytes, std::size_t count);

// The bytes without those that are not part of a well-formed UTF-8 sequence.
std::string drop_invalid_utf8(std::string_view bytes);

}  // namespace pelmira
