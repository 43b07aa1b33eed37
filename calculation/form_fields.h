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

namespace codes_of {
inline constexpr std::array sex{code::male, code::female};
inline constexpr std::array size_mode{code::diameter, code::volume};
inline constexpr std::array diameter_unit{code::mm, code::cm};
inline constexpr std::array volume_unit{code::mm3, code::cm3};
inline constexpr std::array type{code::solid, code::part_solid, code::nonsolid};
inline constexpr std::array uptake{code::not_done, code::absent, code::faint, code::moderate,
                                   code::intense};
inline constexpr std::array growth_unit{code::mm, code::cm, code::mm3, code::cm3};
}  // namespace codes_of

struct FormTextField {
    std::string FormInputs::*value;
    // A choice's codes; none for an entry, which takes any text.
    std::span<const std::string_view> codes;
};

inline constexpr std::array kFormTextFields{
    FormTextField{&FormInputs::age, {}},
    FormTextField{&FormInputs::sex, codes_of::sex},
    FormTextField{&FormInputs::size_mode, codes_of::size_mode},
    FormTextField{&FormInputs::size, {}},
    FormTextField{&FormInputs::size_unit, codes_of::diameter_unit},
    FormTextField{&FormInputs::volume, {}},
    FormTextField{&FormInputs::volume_unit, codes_of::volume_unit},
    FormTextField{&FormInputs::type, codes_of::type},
    FormTextField{&FormInputs::count, {}},
    FormTextField{&FormInputs::uptake, codes_of::uptake},
    FormTextField{&FormInputs::vdt_first, {}},
    FormTextField{&FormInputs::vdt_second, {}},
    FormTextField{&FormInputs::vdt_unit, codes_of::growth_unit},
    FormTextField{&FormInputs::vdt_days, {}},
};

// The tick boxes.
inline constexpr std::array kFormFlags{
    &FormInputs::family_history, &FormInputs::emphysema, &FormInputs::upper_lobe,
    &FormInputs::spiculation,    &FormInputs::smoker,    &FormInputs::extrathoracic_cancer,
};

// The place of a field in its list; the list's size for a member that is not there.
constexpr std::size_t form_field_index(std::string FormInputs::*value) {
    std::size_t i = 0;
    while (i < kFormTextFields.size() && kFormTextFields[i].value != value) {
        ++i;
    }
    return i;
}
constexpr std::size_t form_field_index(bool FormInputs::*value) {
    std::size_t i = 0;
    while (i < kFormFlags.size() && kFormFlags[i] != value) {
        ++i;
    }
    return i;
}

}  // namespace pelmira
