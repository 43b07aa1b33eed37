// Checking and cleaning UTF-8 byte strings: the device file must be valid UTF-8 as a whole, while
// a counter reply only loses the bytes that are not.
#pragma once

#include <string>
#include <string_view>

namespace pelmira {

// True when every byte belongs to a well-formed UTF-8 sequence (no overlong forms, no
// surrogates, nothing beyond U+10FFFF, no sequence cut short).
bool is_valid_utf8(std::string_view bytes);

// The bytes with every byte that is not part of a well-formed UTF-8 sequence left out.
std::string drop_invalid_utf8(std::string_view bytes);

}  // namespace pelmira
