// What stops a Calculate before any result is written: an input the user must correct, or a
// choice whose code the calculation does not know.
#pragma once

#include <string>
#include <string_view>

#include "calculation/form_inputs.h"
#include "text/texts.h"

namespace pelmira {

// The form field whose text is at fault, so that the window can take the user back there.
using InputField = const TextField*;

// The first failing check, with the text of the error box: its lines joined by "\n".
struct InputError {
    std::string message;
    InputField field;
};

// A choice that holds a code outside its list. The form's own widgets only ever set listed codes,
// so this is a fault of the caller: no result is computed from a guess.
struct UnknownCode {
    std::string_view choice;
    std::string code;
};

// An entry of the form as its errors name it: its field, its name in the error box, and the
// first line of its range error.
struct FormEntry {
    InputField field;
    TextOf name;
    TextOf out_of_range;
};

// The range an entry's check allows, as the error box words it: a range wording and its bounds.
struct AllowedRange {
    TextTemplate<"min", "max"> ErrorTexts::*wording;
    std::string min;
    std::string max;
};

// The ranges of the checks, from their limits (input_limits.h): the age; a size, which a volume
// meets by its equivalent diameter; a whole number.
AllowedRange age_range();
AllowedRange size_range(bool by_volume);
AllowedRange whole_range(long long min, long long max);

// An entry whose text did not read as a number: a blank entry's "required" line first, then the
// reader's message, then the line that names the field.
InputError reading_error(const FormInputs& form, const FormEntry& entry,
                         std::string_view reader_message);
// An entry out of range: its first line, then the field's name with the range of its check.
InputError range_error(const FormEntry& entry, const AllowedRange& range);

}  // namespace pelmira
