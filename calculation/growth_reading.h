// Reading the growth entries: the earlier and the later size of the nodule in one unit, and the
// days between the two scans.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "calculation/input_error.h"

namespace pelmira {

// The checked growth inputs, both sizes as volumes.
struct GrowthInputs {
    double earlier_mm3;
    double later_mm3;
    long long days;
};

// The growth entries as the form holds them. `unit` is "mm", "cm", "mm³" or "cm³"; any other
// text counts as millimetres.
struct GrowthEntries {
    std::string_view earlier;
    std::string_view later;
    std::string_view unit;
    std::string_view days;
};

// The checked inputs, none when all three entries are blank, or the first failure.
using GrowthReading = std::variant<std::optional<GrowthInputs>, InputError>;

// The entries are read in form order (earlier size, later size, days), each with the form's
// readers and then checked against its range; the first failure is the result, its text the
// error box's message. An earlier size so much smaller than the later one that their change of
// volume has no finite double is out of range as well (the earlier size's error), reported once
// the later size has been read.
GrowthReading read_growth_inputs(const GrowthEntries& entries);

}  // namespace pelmira
