// What the fuzz targets share: a check that stops the run when an invariant breaks (libFuzzer
// then saves the input that broke it), and a view of the fuzz input as bytes of text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/number_reading.h"
#include "text/utf8.h"

// Unlike assert, never compiled out.
#define PELMIRA_FUZZ_CHECK(condition)                                                   \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "broken invariant at %s:%d: %s\n", __FILE__, __LINE__, \
                         #condition);                                                   \
            std::abort();                                                               \
        }                                                                               \
    } while (false)

namespace pelmira::fuzz {

inline std::string_view bytes_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A reader's message repeats the typed text whole, or, where it is longer, its first
// characters followed by "…"; a byte of no well-formed character counts as one character.
inline bool repeats_start_of(std::string_view message, std::string_view text) {
    std::size_t end = 0;
    for (std::size_t taken = 0; taken < pelmira::kRepeatedCharacters && end < text.size();
         ++taken) {
        const std::size_t length = pelmira::decode_utf8(text, end).length;
        end += length == 0 ? 1 : length;
    }
    if (end == text.size()) {
        return message.find(text) != std::string_view::npos;
    }
    return message.find(std::string(text.substr(0, end)) + "…") != std::string_view::npos;
}

}  // namespace pelmira::fuzz
