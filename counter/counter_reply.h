// Reading the launch total from the body of a counter reply.
#pragma once

#include <optional>
#include <string_view>

namespace pelmira {

// The total that a reply body carries, or nothing. Bytes that are not valid UTF-8 are dropped
// first. A JSON object counts when its "ok" member is non-empty; its "total" is then read as a
// whole number (absent: 0; a fraction is cut toward zero; a text holding a signed whole number;
// true 1, false 0). A body that is no JSON object may be a plain whole number with an optional
// sign and leading zeros. Totals outside the range of long long give nothing.
std::optional<long long> read_counter_reply(std::string_view body);

}  // namespace pelmira
