// The Brock step: the form's patient and nodule factors, read and checked; the Brock model; its
// result, BTS advice and detail lines; and its inputs for the record. The later steps build on
// the Brock form's inputs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculation/form_codes.h"
#include "calculation/form_inputs.h"
#include "calculation/input_error.h"
#include "calculation/risk_band.h"
#include "calculation/step.h"
#include "model/number_reading.h"
#include "model/risk_estimate.h"
#include "text/language.h"
#include "text/texts.h"

namespace pelmira {

// The volume as typed (before any cm³ conversion) and its unit's text, for the volume suffix.
struct VolumeNote {
    double volume;
    std::string unit;
};

// The Brock form's entries as the user typed them, white space around them aside, for the record;
// the size's (the diameter's or the volume's, after the size mode) with the unit list's text of
// its unit.
struct BrockEntries {
    std::string age;
    std::string size;
    Text PageTexts::*size_unit;
    std::string count;
};

// The Brock form's inputs, checked.
struct BrockInputs {
    double age;
    Sex sex;
    bool family_history;
    bool emphysema;
    double size_mm;
    std::optional<VolumeNote> volume;  // only in volume mode
    // The volume the size came from, in cubic millimetres, where the size mode reads the volume.
    std::optional<double> volume_mm3;
    NoduleTypeChoice type;
    bool upper_lobe;
    long long count;
    bool spiculation;
    BrockEntries entered;
};

// The nodule size in millimetres from the fields of the current size mode: the diameter (times
// 10 in cm), or the equivalent spherical diameter of the volume (times 1000 in cm³). Unchecked.
Reading<double> size_mm_from(const FormInputs& form);

// The checks in the form's order, each reading first, then its range: age, the size from
// `size_mm` (the reading of size_mm_from), the count. The first failure is the result.
std::variant<BrockInputs, InputError> read_brock_inputs(const FormInputs& form,
                                                        const Reading<double>& size_mm);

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
BrockDetailValues brock_detail_values(Language language, const BrockInputs& inputs);

// The diameter in millimetres as the detail line shows it and the record repeats it, where the
// size was converted: "8.0 mm".
std::string diameter_words(Language language, double size_mm);

std::string_view brock_advice_line(Language language, RiskBand band);
StepLines word_brock(Language language, const BrockInputs& inputs, const RiskEstimate& estimate);

// The model and the lines of both pages; a model failure when the size cannot be evaluated.
StepOutcome run_brock_step(const FormInputs& form, const BrockInputs& brock);

}  // namespace pelmira
