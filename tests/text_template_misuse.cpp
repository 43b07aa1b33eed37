// Compiled, not run: each CASE is a text table that must not compile, and CASE 0 the same table
// written right, which must. The tests that compile this file say which.
#include "text/text_template.h"

namespace {

struct Wording {
    pelmira::TextTemplate<"pct"> result;
    pelmira::TextTemplate<"lo", "p"> detail;
    pelmira::Text advice;
};

#if CASE == 0
constinit const Wording kWording{.result = "risk {pct}%", .detail = "{lo}, p = {p}", .advice = "a"};
#elif CASE == 1  // a place the caller does not fill
constinit const Wording kWording{.result = "risk {pc}%", .detail = "{lo}, p = {p}", .advice = "a"};
#elif CASE == 2  // a value the text never shows
constinit const Wording kWording{.result = "risk {pct}%", .detail = "{lo}", .advice = "a"};
#elif CASE == 3  // a place twice
constinit const Wording kWording{.result = "{pct} {pct}", .detail = "{lo}, p = {p}", .advice = "a"};
#elif CASE == 4  // a brace that opens no place
constinit const Wording kWording{.result = "risk {pct}%", .detail = "{lo}, p = {p}", .advice = "{"};
#elif CASE == 5  // a field left out of the table
constinit const Wording kWording{.result = "risk {pct}%", .detail = "{lo}, p = {p}"};
#elif CASE == 6  // a value too few
const std::string kFilled = Wording{"{pct}", "{lo}{p}", "a"}.detail.fill("1");
#endif

}  // namespace

int main() {}
