// Reading the JSON of the device file and of a counter reply: exactly one value, nothing after
// it, no byte-order mark, and a bounded nesting depth so that no later step (printing, freeing)
// can run out of stack on a hostile document.
#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pelmira {

// Deeper documents are refused as a whole; no real device file or counter reply comes close.
inline constexpr std::size_t kMaxJsonDepth = 512;

struct JsonDocument {
    nlohmann::json value;
    // For each member of a top-level object whose value the reader could only hold as a double:
    // the number exactly as written. A whole number beyond the 64-bit range keeps its digits
    // this way (the double has rounded them). Later duplicates of a key win, as in `value`.
    std::map<std::string, std::string> top_level_float_literals;
};

// The one JSON value that `text` holds, or nothing when the text is not exactly one valid JSON
// value (white space allowed around it), starts with a byte-order mark, or nests deeper than
// kMaxJsonDepth arrays and objects. Numbers beyond the range of a double are refused too.
std::optional<JsonDocument> read_json_document(std::string_view text);

// Every value except false, null, the number 0, the empty text, the empty array and the empty
// object.
bool is_non_empty(const nlohmann::json& value);

// An optional "-" and one or more ASCII digits: how JSON writes a whole number.
bool is_whole_number_literal(std::string_view literal);

}  // namespace pelmira
