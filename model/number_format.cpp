#include "model/number_format.h"

#include <array>
#include <charconv>
#include <system_error>

namespace pelmira {

namespace {
// The largest double has 309 digits before the point; the widest fixed format we print has
// four decimals, so this always suffices.
using Buffer = std::array<char, 400>;
}  // namespace

std::string format_fixed(double value, int decimals) {
    Buffer buf;
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                         std::chars_format::fixed, decimals);
    if (ec != std::errc{}) {
        return {};
    }
    return std::string(buf.data(), end);
}

std::string format_general6(double value) {
    Buffer buf;
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, 6);
    if (ec != std::errc{}) {
        return {};
    }
    return std::string(buf.data(), end);
}

double round_to_decimals(double value, int decimals) {
    const std::string text = format_fixed(value, decimals);
    double rounded = value;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

}  // namespace pelmira
