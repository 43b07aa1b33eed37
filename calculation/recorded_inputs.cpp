/*
 * Builds the texts of recorded inputs from the language's tables. Units travel as pointers to
 * members of PageTexts, so a unit can be chosen once and looked up later in either language.
 */
#include "calculation/recorded_inputs.h"

#include "model/number_reading.h"

namespace pelmira {

namespace {

// The wording that every step's record shares.
const RecordTexts& wording(Language language) {
    return texts_for(language).record;
}

}  // namespace

// Any unit other than cm gives the millimetre text.
Text PageTexts::*unit_text(DiameterUnit unit) {
    return unit == DiameterUnit::cm ? &PageTexts::unit_cm : &PageTexts::unit_mm;
}

Text PageTexts::*unit_text(VolumeUnit unit) {
    return unit == VolumeUnit::cm3 ? &PageTexts::unit_cm3 : &PageTexts::unit_mm3;
}

std::string quantity(Language language, std::string_view value, Text PageTexts::*unit) {
    return wording(language).quantity.fill(value, texts_for(language).page.*unit);
}

// Trimming happens here and not in quantity, which takes its value as given.
std::string entered_with_unit(Language language, std::string_view typed, Text PageTexts::*unit) {
    return quantity(language, trimmed(typed), unit);
}

std::string entered_and_converted(Language language, std::string_view entered,
                                  std::string_view converted) {
    return wording(language).entered_and_converted.fill(entered, converted);
}

}  // namespace pelmira
