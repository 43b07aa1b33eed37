// Every field of the form in form order, for those that go over the whole form: the input state,
// which holds one observable value per field, and the fuzz target, which fills them in. A text
// field that is a choice lists its codes.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calculation/form_codes.h"
#include "calculation/form_inputs.h"

namespace pelmira {

struct FormTextField {
    std::string FormInputs::*value;
    // A choice's codes; none for an entry, which takes any text.
    std::span<const std::string_view> codes;
};

inline constexpr std::size_t kFormTextFieldCount = 15;
inline constexpr std::size_t kFormFlagCount = 6;

// The text fields: entries and choices.
extern const std::array<FormTextField, kFormTextFieldCount> kFormTextFields;
// The tick boxes.
extern const std::array<bool FormInputs::*, kFormFlagCount> kFormFlags;

// The place of a field in its list.
std::size_t form_field_index(std::string FormInputs::*value);
std::size_t form_field_index(bool FormInputs::*value);

}  // namespace pelmira
