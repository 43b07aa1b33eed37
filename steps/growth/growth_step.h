// The growth step: the earlier and the later size of the nodule in one unit and the days between
// the two scans, read and checked; the change of volume and the volume doubling time; the BTS
// reading of growth; its lines and its inputs for the record. Due once any entry is filled in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <array>

#include "calculation/form_codes.h"
#include "calculation/form_fields.h"
#include "calculation/form_inputs.h"
#include "calculation/input_error.h"
#include "calculation/nodule_record.h"
#include "calculation/section_rows.h"
#include "calculation/step.h"
#include "steps/growth/growth_texts.h"
#include "text/language.h"
#include "text/texts.h"

namespace pelmira {

// The growth sizes' one unit: a diameter in mm or cm, or a volume in mm³ or cm³; none for any
// other text.
enum class GrowthUnit { mm, cm, mm3, cm3 };
std::optional<GrowthUnit> growth_unit_from_code(std::string_view text);

namespace growth {

extern const TextField vdt_first;
extern const TextField vdt_second;
extern const TextField vdt_unit;
extern const TextField vdt_days;

}  // namespace growth

// The growth entries as the user typed them, white space around them aside, and the unit of both
// sizes: the detail and the record show them so.
struct GrowthEntries {
    std::string earlier;
    std::string later;
    std::string days;
    GrowthUnit unit;
};

// The checked growth inputs, both sizes as volumes.
struct GrowthInputs {
    double earlier_mm3;
    double later_mm3;
    long long days;
    GrowthEntries entered;
};

// The checked inputs, none when all three entries are blank, or what stopped the reading. The
// entries are read in form order (earlier size, later size, days), each with the form's readers
// and then checked against its range; the first failure is the result, its text the error
// box's message. An earlier size so much smaller than the later one that their change of volume
// has no finite double is out of range as well (the earlier size's error), reported once the
// later size has been read. A unit code outside the list is no unit at all, once any entry is
// filled in.
using GrowthReading = std::variant<std::optional<GrowthInputs>, InputError, UnknownCode>;
GrowthReading read_growth_inputs(const FormInputs& form);

// Everything the growth lines show.
struct GrowthFigures {
    GrowthEntries entered;
    double earlier_mm3;
    double later_mm3;
    double change_pct;
    std::optional<double> doubling_days;
};

enum class GrowthAdvice { not_growth, under_400, from_400_to_600, over_600 };

// The BTS reading of growth, from the rounded change (one decimal) and the rounded doubling time
// (whole days): no growth below a 25 % change or without a doubling time.
GrowthAdvice growth_advice(double change_pct, std::optional<double> doubling_days);

// The change as shown: one decimal, "+" before a positive value, "0.0" for a rounded zero.
std::string signed_change_text(double change_pct);

std::string_view growth_advice_line(Language language, GrowthAdvice advice);

// The growth entries as the growth detail shows them and the record repeats them: each size as
// typed with its unit, followed by its volume in cubic millimetres where the size was not typed
// in cubic millimetres ("8 mm（268.083 mm³）"), and the interval as typed ("30 天").
struct GrowthValues {
    std::string earlier;
    std::string later;
    std::string interval;
};
GrowthValues growth_values(Language language, const GrowthFigures& figures);

StepLines word_growth(Language language, const GrowthFigures& figures);

StepOutcome run_growth_step(const FormInputs& form, const NoduleRecord& nodule);

extern const StepDefinition kGrowthStep;

}  // namespace pelmira
