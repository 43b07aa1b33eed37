#include "counter/counter_reply.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "counter/strict_json.h"
#include "text/utf8.h"

namespace pelmira {

namespace {

using nlohmann::json;

// Both bounds are exact doubles: -2^63 and 2^63.
constexpr double kLowestTotal = -9223372036854775808.0;
constexpr double kBeyondHighestTotal = 9223372036854775808.0;

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim_white_space(std::string_view text) {
    while (!text.empty() && is_white_space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_white_space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// An optional "+" or "-", then one or more ASCII digits, with white space around; leading zeros
// are fine. Nothing when the text is anything else or the number does not fit.
std::optional<long long> read_signed_whole_number(std::string_view text) {
    text = trim_white_space(text);
    // from_chars takes "-" but not "+"; a "+" followed by another sign must still fail.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> truncate_toward_zero(double number) {
    if (!std::isfinite(number)) {
        return std::nullopt;
    }
    const double whole = std::trunc(number);
    // Compared before converting: a double outside the range would make the cast undefined.
    if (whole < kLowestTotal || whole >= kBeyondHighestTotal) {
        return std::nullopt;
    }
    return static_cast<long long>(whole);
}

std::optional<long long> read_total_member(const JsonDocument& document) {
    const json& reply = document.value;
    const auto total = reply.find("total");
    if (total == reply.end()) {
        return 0;
    }
    switch (total->type()) {
        case json::value_t::number_integer:
            return total->get<std::int64_t>();
        case json::value_t::number_unsigned: {
            const std::uint64_t value = total->get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
                return std::nullopt;
            }
            return static_cast<long long>(value);
        }
        case json::value_t::number_float: {
            // Written as a whole number yet read as a double: too long for 64 bits.
            const auto literal = document.top_level_float_literals.find("total");
            if (literal != document.top_level_float_literals.end() &&
                is_whole_number_literal(literal->second)) {
                return std::nullopt;
            }
            return truncate_toward_zero(total->get<double>());
        }
        case json::value_t::string:
            return read_signed_whole_number(total->get_ref<const std::string&>());
        case json::value_t::boolean:
            return total->get<bool>() ? 1 : 0;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<long long> read_counter_reply(std::string_view body) {
    const std::string text = drop_invalid_utf8(body);
    const std::optional<JsonDocument> document = read_json_document(text);
    if (document && document->value.is_object()) {
        const json& reply = document->value;
        const auto ok = reply.find("ok");
        if (ok == reply.end() || !is_non_empty(*ok)) {
            return std::nullopt;
        }
        return read_total_member(*document);
    }
    // A byte-order mark is not white space, so a body that starts with one fails here too.
    return read_signed_whole_number(text);
}

}  // namespace pelmira
