// An input of a result as it goes into the medical record beside it: under the form's own label,
// its value worded as the step's detail line words it, so that the record and the lines never
// disagree.
#pragma once

#include <string>

namespace pelmira {

struct RecordedInput {
    std::string label;
    std::string value;
};

}  // namespace pelmira
