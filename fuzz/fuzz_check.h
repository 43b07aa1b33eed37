// What the fuzz targets share: a check that stops the run when an invariant breaks (libFuzzer
// then saves the input that broke it), and a view of the fuzz input as bytes of text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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

}  // namespace pelmira::fuzz
