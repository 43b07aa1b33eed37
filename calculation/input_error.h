// An input that Calculate cannot use: the text of the error box, and the field that holds it, so
// that the window can take the user back there.
#pragma once

#include <string>

namespace pelmira {

// The fields that Calculate reads and checks, in the order of its checks.
enum class InputField { age, diameter, volume, count, earlier_size, later_size, interval };

// The first failing check, with the text of the error box.
struct InputError {
    std::string message;
    InputField field;
};

}  // namespace pelmira
