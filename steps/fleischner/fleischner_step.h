// The follow-up of an incidental nodule (Fleischner 2017): from the nodule record's size, type and
// count and the patient's risk, the size class and the recommended follow-up; its lines and its
// inputs for the record. Due whenever the Brock estimate is, and adds no input error of its own.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calculation/form_fields.h"
#include "calculation/form_inputs.h"
#include "calculation/nodule_record.h"
#include "calculation/section_rows.h"
#include "calculation/step.h"
#include "steps/fleischner/fleischner_model.h"
#include "steps/fleischner/fleischner_texts.h"
#include "text/language.h"

namespace pelmira {

namespace code {
inline constexpr std::string_view unspecified = "unspecified";
inline constexpr std::string_view low = "low";
inline constexpr std::string_view high = "high";
}  // namespace code

// The patient's risk; none for any other text.
enum class PatientRisk { unspecified, low, high };
std::optional<PatientRisk> patient_risk_from_code(std::string_view text);

namespace fleischner {

extern const TextField risk;

}  // namespace fleischner

// Everything the follow-up lines show.
struct FleischnerFigures {
    FleischnerType type;
    bool multiple;
    FleischnerSize size;
    // The diameter rounded to whole millimetres, or none where the size class came from the
    // volume.
    std::optional<double> rounded_mm;
    PatientRisk risk;
    double age;
};

FleischnerFigures fleischner_figures(const NoduleRecord& nodule, PatientRisk risk);
StepLines word_fleischner(Language language, const FleischnerFigures& figures);

// A risk code outside its list is no answer at all.
StepOutcome run_fleischner_step(const FormInputs& form, const NoduleRecord& nodule);

extern const StepDefinition kFleischnerStep;

}  // namespace pelmira
