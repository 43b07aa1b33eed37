// The decimal and the whole-number reading on any bytes: an accepted text gives a value and no
// message, a refused one the reader's message with the text in it, on one line whatever line
// breaks the text holds; white space around the text changes nothing; a whole number reads as the
// same value as a decimal.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz_check.h"
#include "model/number_reading.h"
#include "text/utf8.h"

namespace {

using pelmira::Reading;

// ASCII and Unicode white space that the readers skip at both ends, the ideographic space of a
// Chinese input method among them.
constexpr std::string_view kWhiteSpace[] = {
    " ",      "\t",     "\r\n",   "\v\f",   "\u3000",    "\u00a0",
    "\u0085", "\u1680", "\u2028", "\u205f", " \u3000\t",
};
constexpr std::size_t kWhiteSpaceCount = std::size(kWhiteSpace);

// A line break of any kind, as bytes: the error box must show the message's own lines only.
bool has_line_break(std::string_view message) {
    for (const std::string_view line_break :
         {"\n", "\v", "\f", "\r", "\u0085", "\u2028", "\u2029"}) {
        if (message.find(line_break) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool same_bits(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    }
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <typename T>
void check_message(const Reading<T>& reading, std::string_view text, std::string_view opening) {
    if (reading.ok()) {
        PELMIRA_FUZZ_CHECK(reading.message().empty());
        // Only whole characters can be digits, signs or white space.
        PELMIRA_FUZZ_CHECK(pelmira::is_valid_utf8(text));
    } else {
        PELMIRA_FUZZ_CHECK(reading.message().starts_with(opening));
        PELMIRA_FUZZ_CHECK(!has_line_break(reading.message()));
        const std::string shown = pelmira::with_line_breaks_as_spaces(text);
        PELMIRA_FUZZ_CHECK(pelmira::fuzz::repeats_start_of(reading.message(), shown));
        // A text without a line break is repeated unchanged, and a space is never longer than
        // the line break it stands for.
        PELMIRA_FUZZ_CHECK(shown.size() <= text.size() && !has_line_break(shown));
        PELMIRA_FUZZ_CHECK(!has_line_break(text) == (shown == text));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = pelmira::fuzz::bytes_of(data, size);
    const Reading<double> decimal = pelmira::read_decimal(text);
    const Reading<long long> whole = pelmira::read_whole_number(text);
    check_message(decimal, text, "不是有效的數字：「");
    check_message(whole, text, "不是有效的整數：「");

    // The same text with white space around it, chosen from the bytes so that a run repeats.
    std::size_t sum = size;
    for (std::size_t i = 0; i < size; ++i) {
        sum += data[i];
    }
    std::string padded(kWhiteSpace[sum % kWhiteSpaceCount]);
    padded.append(text).append(kWhiteSpace[(sum / kWhiteSpaceCount) % kWhiteSpaceCount]);
    const Reading<double> padded_decimal = pelmira::read_decimal(padded);
    const Reading<long long> padded_whole = pelmira::read_whole_number(padded);
    PELMIRA_FUZZ_CHECK(padded_decimal.ok() == decimal.ok());
    PELMIRA_FUZZ_CHECK(padded_whole.ok() == whole.ok());
    if (decimal.ok()) {
        PELMIRA_FUZZ_CHECK(same_bits(padded_decimal.value(), decimal.value()));
    }
    if (whole.ok()) {
        PELMIRA_FUZZ_CHECK(padded_whole.value() == whole.value());
    }

    // Sign and digits are a decimal too, with the value correctly rounded to a double; a count
    // beyond 64 bits stops at the bound of its sign.
    if (whole.ok()) {
        PELMIRA_FUZZ_CHECK(decimal.ok());
        constexpr double kTwoTo63 = 9223372036854775808.0;
        if (whole.value() == std::numeric_limits<long long>::max()) {
            PELMIRA_FUZZ_CHECK(decimal.value() >= kTwoTo63);
        } else if (whole.value() == std::numeric_limits<long long>::min()) {
            PELMIRA_FUZZ_CHECK(decimal.value() <= -kTwoTo63);
        } else {
            PELMIRA_FUZZ_CHECK(decimal.value() == static_cast<double>(whole.value()));
        }
    }
    return 0;
}
