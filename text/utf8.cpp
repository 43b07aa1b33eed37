/*
 * Decodes UTF-8 strictly, one sequence at a time, and builds validation, truncation and clean-up
 * on that single decoder. The three walkers start at offset 0 and advance by the length the
 * decoder returns, so they agree on where a character ends. A length of 0 marks a bad sequence,
 * and each walker answers it in its own way: validation stops, truncation counts one byte as a
 * character, and clean-up skips one byte. No state is kept between calls.
 */
#include "text/utf8.h"

#include <algorithm>

namespace pelmira {

// The lead byte fixes the length, its own payload bits and the smallest code point that length may
// carry; each continuation byte then shifts in six more bits, and the finished value is
// range-checked. For E2 82 AC, the lead gives 0x2, the next byte makes it 0x82 and the last
// 0x20AC, the euro sign, with length 3.
Utf8Char decode_utf8(std::string_view bytes, std::size_t at) {
    // The cast matters where char is signed: a byte such as 0xE2 would otherwise be negative and
    // pass the ASCII test below. The lambda does no bounds check, so offsets above 0 may be read
    // only after the remaining size has been compared with the length.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        // A zero byte is a valid character here and returns code point 0 with length 1, so callers
        // have to test the length, not the code point, to detect failure.
        return {lead, 1};
    }
    std::size_t length;
    char32_t code_point;
    // Lowest value that really needs this many bytes. Anything below it is an overlong form, a
    // second spelling of a character that has a shorter one.
    char32_t smallest;
    // 0x80 to 0xBF are continuation bytes and cannot lead. 0xC0 and 0xC1 are left out because
    // their five payload bits give at most 0x7F after one continuation byte, which would always be
    // overlong.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code_point = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code_point = lead & 0x0F;
        // The lead range alone does not exclude overlong forms here: E0 80 AF has a permitted lead
        // but decodes to 0x2F, and it is this bound that rejects it.
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        // A lead of 0xF5 would already start at 0x140000, past the end of Unicode. 0xF4 is allowed
        // but can still reach 0x13FFFF, so the upper limit is tested again after decoding.
        length = 4;
        code_point = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {0, 0};
    }
    // Comparing the bytes that remain, instead of computing at + length, cannot overflow, and the
    // subtraction cannot wrap because at lies inside the view. This check has to come before the
    // loop, which reads up to length - 1 bytes past the lead.
    if (bytes.size() - at < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        // The top two bits of a continuation byte must be 10. Without this test, C3 41 would
        // swallow the letter A into the broken sequence.
        if ((byte(i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        // Bytes arrive most significant first, so the bits gathered so far move up by six before
        // the next six are added.
        code_point = (code_point << 6) | (byte(i) & 0x3F);
    }
    // These limits can be judged only on the complete value. ED A0 80, for example, is well formed
    // byte by byte but yields 0xD800, a surrogate, which UTF-8 does not allow.
    if (code_point < smallest || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
        return {0, 0};
    }
    return {code_point, length};
}

// Walks from character to character and stops at the first bad sequence. Empty input never enters
// the loop and counts as valid.
bool is_valid_utf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = decode_utf8(bytes, at).length;
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

// Counts code points, not bytes, and returns a view into the caller's memory, so the result lives
// only as long as those bytes do. With 61 C3 A9 62 and a count of 2, the offset goes 0, 1, 3 and
// the first three bytes are returned. A count beyond the end returns the whole input, and a count
// of 0 an empty view.
std::string_view leading_characters(std::string_view bytes, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < bytes.size(); ++taken) {
        // Raising a length of 0 to 1 keeps the walk moving over malformed bytes. The offset cannot
        // pass the end, since the decoder reports a length only when that many bytes remain. The
        // explicit template argument is needed because the literal 1 is an int and would not match
        // std::size_t.
        at += std::max<std::size_t>(decode_utf8(bytes, at).length, 1);
    }
    return bytes.substr(0, at);
}

// Copies each well-formed sequence unchanged into a new string, so the result passes is_valid_utf8
// and is empty when nothing valid was found. For E2 82 41, E2 fails because 41 is no continuation
// byte, 82 then fails as a lead, and only the letter A is kept.
std::string drop_invalid_utf8(std::string_view bytes) {
    std::string kept;
    // The output can only be as long as the input or shorter, so this one reservation covers all
    // the appends.
    kept.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = decode_utf8(bytes, at).length;
        if (length == 0) {
            // Only the bad byte goes; continuation bytes after it are then stray and go one by
            // one, while a valid sequence that follows is kept.
            ++at;
            continue;
        }
        kept.append(bytes.substr(at, length));
        at += length;
    }
    return kept;
}

}  // namespace pelmira
