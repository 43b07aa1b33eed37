// The Calculate action without widgets: from the input-state values to the result, advice and
// detail texts of both pages (the Brock estimate, the risk after PET-CT and the growth between two
// scans), or the one input error to report.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "calculation/input_error.h"
#include "calculation/recorded_inputs.h"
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
    // After PET-CT.
    bool smoker = false;
    bool extrathoracic_cancer = false;
    std::string uptake = "not-done";
    // Growth between two scans.
    std::string vdt_first;
    std::string vdt_second;
    std::string vdt_unit = "mm";
    std::string vdt_days;
};

// The clinical steps that Calculate takes, in the order of the page.
enum class Step { brock, herder, growth };

// The lines of one page: each step's result, advice and detail. A step without a result
// (no PET-CT, no growth inputs) has empty lines, and its inputs are not among the recorded ones.
struct PageResult {
    ResultTexts brock;
    ResultTexts herder;
    ResultTexts growth;
    std::vector<RecordedInput> inputs;
};

struct CalculationResult {
    PageResult zh;
    PageResult en;

    const PageResult& in(Language language) const { return language == Language::zh ? zh : en; }
};

// The model could not evaluate the size (its tenth underflows to zero). Not an input error:
// the action ends quietly.
struct ModelFailure {};

using CalculationOutcome = std::variant<CalculationResult, InputError, ModelFailure>;

// The nodule size in millimetres from the fields of the current size mode: the diameter (times
// 10 in cm), or the equivalent spherical diameter of the volume (times 1000 in cm³).
Reading<double> size_mm_from(const FormInputs& inputs);

// The Brock checks and the model come first, and their failure ends the action; then the growth
// entries are checked. Only when every check passed are the texts written.
CalculationOutcome calculate(const FormInputs& inputs);

}  // namespace pelmira
