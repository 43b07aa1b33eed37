/*
 * Stores the values of form fields, each found by the address of its declaration. Writing access
 * adds a missing field with its default, while reading through a const form adds nothing.
 */
#include "calculation/form_inputs.h"

#include <algorithm>

namespace pelmira {

namespace {

// A copy of a declaration has another address and so counts as another field.
template <typename Values, typename Field>
auto find_value(Values& values, const Field& field) {
    return std::find_if(values.begin(), values.end(),
                        [&field](const auto& value) { return value.first == &field; });
}

}  // namespace

std::string& FormInputs::operator[](const TextField& field) {
    const auto found = find_value(texts_, field);
    if (found != texts_.end()) {
        return found->second;
    }
    // Adding at the end of a deque leaves references to its elements valid.
    return texts_.emplace_back(&field, std::string(field.default_text)).second;
}

bool& FormInputs::operator[](const FlagField& field) {
    const auto found = find_value(flags_, field);
    if (found != flags_.end()) {
        return found->second;
    }
    return flags_.emplace_back(&field, field.default_value).second;
}

std::string_view FormInputs::operator[](const TextField& field) const {
    const auto found = find_value(texts_, field);
    // The view points into the stored string or at the declared default, so it must not outlive a
    // change to that string.
    return found != texts_.end() ? std::string_view(found->second) : field.default_text;
}

bool FormInputs::operator[](const FlagField& field) const {
    const auto found = find_value(flags_, field);
    return found != flags_.end() ? found->second : field.default_value;
}

}  // namespace pelmira
