// The Calculate action without widgets: from the thirteen input-state values to the result,
// advice and detail texts of both pages, or the one input error to report.
#pragma once

#include <string>
#include <variant>

#include "calculation/result_wording.h"
#include "model/number_reading.h"

namespace pelmira {

// The input state as the window holds it, with the window's defaults.
struct FormInputs {
    std::string age = "60";
    std::string sex = "male";
    bool family_history = false;
    bool emphysema = false;
    std::string size_mode = "diameter";
    std::string size = "8";
    std::string size_unit = "mm";
    std::string volume;
    std::string volume_unit = "mm³";
    std::string type = "solid";
    bool upper_lobe = false;
    std::string count = "1";
    bool spiculation = false;
};

// Range messages, in the order in which the checks run.
inline constexpr std::string_view kAgeOutOfRange = "年齡/ Age out of range";
inline constexpr std::string_view kDiameterOutOfRange = "直徑（mm）/ Diameter out of range";
inline constexpr std::string_view kCountOutOfRange = "結節數量/ Count out of range";

struct CalculationResult {
    ResultTexts zh;
    ResultTexts en;

    const ResultTexts& in(Language language) const { return language == Language::zh ? zh : en; }
};

// The first failing check, with the text of the error box.
struct InputError {
    std::string message;
};

// The model could not evaluate the size (its tenth underflows to zero). Not an input error:
// the action ends quietly.
struct ModelFailure {};

using CalculationOutcome = std::variant<CalculationResult, InputError, ModelFailure>;

// The nodule size in millimetres from the fields of the current size mode: the diameter (times
// 10 in cm), or the equivalent spherical diameter of the volume (times 1000 in cm³).
Reading<double> size_mm_from(const FormInputs& inputs);

CalculationOutcome calculate(const FormInputs& inputs);

}  // namespace pelmira
