// Reading a counter reply on any body: a total or nothing, never a crash. A body that is a plain
// ASCII whole number gives exactly that number when it fits; bytes that are not UTF-8 count as
// absent; an object gives a total only when its "ok" member is non-empty. The first eight bytes
// also make a total that must come back from each form the service may answer with.
#include <charconv>
#include <cstring>
#include <limits>
#include <string>

#include "counter/counter_reply.h"
#include "counter/strict_json.h"
#include "fuzz_check.h"
#include "text/utf8.h"

namespace {

bool is_ascii_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The body as a plain whole number: white space at both ends, an optional sign, ASCII digits.
// `fits` is false when the number lies beyond long long.
struct PlainNumber {
    bool is_plain = false;
    bool fits = false;
    long long value = 0;
};

PlainNumber plain_number(std::string_view body) {
    while (!body.empty() && is_ascii_space(body.front()))
        body.remove_prefix(1);
    while (!body.empty() && is_ascii_space(body.back()))
        body.remove_suffix(1);
    std::string_view digits = body;
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    PlainNumber result;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return result;
    }
    result.is_plain = true;
    // Accumulated on the negative side, which holds one more value than the positive side.
    long long value = 0;
    for (const char c : digits) {
        const int digit = c - '0';
        if (value < (std::numeric_limits<long long>::min() + digit) / 10) {
            return result;
        }
        value = value * 10 - digit;
    }
    if (!negative && value == std::numeric_limits<long long>::min()) {
        return result;
    }
    result.fits = true;
    result.value = negative ? value : -value;
    return result;
}

void check_forms_of_total(long long total) {
    const std::string digits = std::to_string(total);
    const std::optional<long long> expected = total;
    PELMIRA_FUZZ_CHECK(pelmira::read_counter_reply(digits) == expected);
    PELMIRA_FUZZ_CHECK(pelmira::read_counter_reply(" " + digits + "\r\n") == expected);
    PELMIRA_FUZZ_CHECK(pelmira::read_counter_reply("{\"ok\": true, \"total\": " + digits + "}") ==
                       expected);
    PELMIRA_FUZZ_CHECK(pelmira::read_counter_reply("{\"total\":\"" + digits + "\",\"ok\":\"x\"}") ==
                       expected);
    PELMIRA_FUZZ_CHECK(pelmira::read_counter_reply("{\"ok\": false, \"total\": " + digits + "}") ==
                       std::nullopt);
    if (total >= 0) {
        PELMIRA_FUZZ_CHECK(pelmira::read_counter_reply("+00" + digits) == expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = pelmira::fuzz::bytes_of(data, size);
    const std::optional<long long> total = pelmira::read_counter_reply(body);

    const std::string cleaned = pelmira::drop_invalid_utf8(body);
    PELMIRA_FUZZ_CHECK(pelmira::is_valid_utf8(cleaned));
    PELMIRA_FUZZ_CHECK(pelmira::read_counter_reply(cleaned) == total);

    // A zero byte is neither JSON nor white space nor a digit.
    if (cleaned.find('\0') != std::string::npos) {
        PELMIRA_FUZZ_CHECK(!total.has_value());
    }

    const PlainNumber plain = plain_number(cleaned);
    if (plain.is_plain) {
        PELMIRA_FUZZ_CHECK(plain.fits ? total == plain.value : !total.has_value());
    }

    const std::optional<pelmira::JsonDocument> document = pelmira::read_json_document(cleaned);
    if (document && document->value.is_object()) {
        const auto ok = document->value.find("ok");
        if (ok == document->value.end() || !pelmira::is_non_empty(*ok)) {
            PELMIRA_FUZZ_CHECK(!total.has_value());
        } else if (!document->value.contains("total")) {
            PELMIRA_FUZZ_CHECK(total == 0);
        }
    } else if (!plain.is_plain) {
        // Neither an object nor a plain whole number: nothing.
        PELMIRA_FUZZ_CHECK(!total.has_value());
    }

    if (size >= sizeof(long long)) {
        long long chosen;
        std::memcpy(&chosen, data, sizeof chosen);
        check_forms_of_total(chosen);
    }
    return 0;
}
