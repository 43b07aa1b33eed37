// What stops a Calculate before any result is written: an input the user must correct, or a
// choice whose code the calculation does not know.
#pragma once

#include <string>
#include <string_view>

#include "calculation/form_inputs.h"

namespace pelmira {

// The form field whose text is at fault, so that the window can take the user back there.
using InputField = std::string FormInputs::*;

// The first failing check, with the text of the error box.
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

}  // namespace pelmira
