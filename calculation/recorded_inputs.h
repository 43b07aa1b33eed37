// An input of a result as it goes into the medical record beside it, under the form's own label:
// an entry as the user typed it (white space around it aside) with its unit, followed, where the
// step converted it, by the converted value in brackets, worded as the step's detail line words
// it; a choice or a tick box in the words of the detail line. So the record says what was typed,
// and the record and the lines never disagree.
#pragma once

#include <string>
#include <string_view>

#include "calculation/form_codes.h"
#include "text/language.h"
#include "text/texts.h"

namespace pelmira {

struct RecordedInput {
    std::string label;
    std::string value;
};

// The unit list's text of a unit.
Text PageTexts::*unit_text(DiameterUnit unit);
Text PageTexts::*unit_text(VolumeUnit unit);

// A value with its unit: "8.0 mm".
std::string quantity(Language language, std::string_view value, Text PageTexts::*unit);
// An entry's text as the user typed it, white space around it aside, with its unit: "0.8 cm".
std::string entered_with_unit(Language language, std::string_view typed, Text PageTexts::*unit);
// An entry followed by the value the step converted it to: "0.8 cm（8.0 mm）", "0.8 cm (8.0 mm)".
std::string entered_and_converted(Language language, std::string_view entered,
                                  std::string_view converted);

}  // namespace pelmira
