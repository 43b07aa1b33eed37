// The step after PET-CT: the Mayo probability before PET-CT, from the section's two answers and
// the nodule record's age, size, spiculation and upper-lobe location, revised by the Herder model
// with the nodule's FDG uptake; its lines and its inputs for the record. Due once PET-CT is done.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calculation/form_fields.h"
#include "calculation/form_inputs.h"
#include "calculation/nodule_record.h"
#include "calculation/risk_band.h"
#include "calculation/section_rows.h"
#include "calculation/step.h"
#include "model/risk_estimate.h"
#include "steps/herder/herder_model.h"
#include "steps/herder/herder_texts.h"
#include "text/language.h"

namespace pelmira {

namespace code {
inline constexpr std::string_view not_done = "not-done";
inline constexpr std::string_view absent = "absent";
inline constexpr std::string_view faint = "faint";
inline constexpr std::string_view moderate = "moderate";
inline constexpr std::string_view intense = "intense";
}  // namespace code

// The uptake on PET-CT, or "not-done"; none for any other text.
struct UptakeChoice {
    std::optional<FdgUptake> uptake;  // none: PET-CT not done
};
std::optional<UptakeChoice> uptake_from_code(std::string_view text);

namespace herder {

extern const FlagField smoker;
extern const FlagField extrathoracic_cancer;
extern const TextField uptake;

}  // namespace herder

// Everything the lines after PET-CT show.
struct HerderFigures {
    bool smoker;
    bool extrathoracic_cancer;
    FdgUptake uptake;
    RiskEstimate mayo;
    RiskEstimate herder;
    // The nodule's type and size, for the notes on the models' validity.
    NoduleType type;
    double size_mm;
};

// The advice line of a Herder band, the words of an uptake, and the words of a Mayo answer
// (smoker, extrathoracic cancer), in the language.
std::string_view herder_advice_line(Language language, RiskBand band);
std::string_view uptake_words(Language language, FdgUptake uptake);
std::string_view mayo_answer_words(Language language, bool answer);

StepLines word_herder(Language language, const HerderFigures& figures);

// Not due while the uptake is "not-done"; an uptake code outside the list is no answer at all.
StepOutcome run_herder_step(const FormInputs& form, const NoduleRecord& nodule);

extern const StepDefinition kHerderStep;

}  // namespace pelmira
