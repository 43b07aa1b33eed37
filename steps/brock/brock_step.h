// The Brock step: the Brock model on the nodule record; its result, BTS advice and detail lines;
// and the record's inputs for the record of the calculation, which the Brock step lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <array>

#include "calculation/form_inputs.h"
#include "calculation/nodule_fields.h"
#include "calculation/nodule_record.h"
#include "calculation/risk_band.h"
#include "calculation/section_rows.h"
#include "calculation/step.h"
#include "model/risk_estimate.h"
#include "steps/brock/brock_texts.h"
#include "text/language.h"
#include "text/texts.h"

namespace pelmira {

// The inputs as the detail line shows them, without the detail line's own labels: the record
// repeats the choices and tick boxes under the form's labels, and must not word them
// differently.
struct BrockDetailValues {
    std::string age;
    std::string sex;
    std::string family_history;
    std::string emphysema;
    std::string size;
    std::string type;
    std::string upper_lobe;
    std::string count;
    std::string spiculation;
};
BrockDetailValues brock_detail_values(Language language, const NoduleRecord& inputs);

// The diameter in millimetres as the detail line shows it and the record repeats it, where the
// size was converted: "8.0 mm".
std::string diameter_words(Language language, double size_mm);

std::string_view brock_advice_line(Language language, RiskBand band);
StepLines word_brock(Language language, const NoduleRecord& inputs, const RiskEstimate& estimate);

// The model and the lines of both pages; a model failure when the size cannot be evaluated.
StepOutcome run_brock_step(const FormInputs& form, const NoduleRecord& nodule);

extern const StepDefinition kBrockStep;

}  // namespace pelmira
