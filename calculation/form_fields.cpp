/*
 * Lists the members of FormInputs in two tables, one for texts with their codes and one for flags,
 * and finds a member's place in its table. The tables hold pointers to members, not values, so
 * they serve every FormInputs object. The position is the index, so moving an entry changes the
 * index of those it passes.
 */
#include "calculation/form_fields.h"

#include <algorithm>
#include <cassert>

namespace pelmira {

namespace {
constexpr std::array kSexCodes{code::male, code::female};
constexpr std::array kSizeModeCodes{code::diameter, code::volume};
constexpr std::array kDiameterUnitCodes{code::mm, code::cm};
constexpr std::array kVolumeUnitCodes{code::mm3, code::cm3};
constexpr std::array kTypeCodes{code::solid, code::part_solid, code::nonsolid};
constexpr std::array kUptakeCodes{code::not_done, code::absent, code::faint, code::moderate,
                                  code::intense};
// The two growth sizes share one unit choice, so lengths and volumes stand in one list.
constexpr std::array kGrowthUnitCodes{code::mm, code::cm, code::mm3, code::cm3};
constexpr std::array kPatientRiskCodes{code::unspecified, code::low, code::high};
}  // namespace

// An entry with empty braces has no code list.
const std::array<FormTextField, kFormTextFieldCount> kFormTextFields{{
    {&FormInputs::age, {}},
    {&FormInputs::sex, kSexCodes},
    {&FormInputs::size_mode, kSizeModeCodes},
    {&FormInputs::size, {}},
    {&FormInputs::size_unit, kDiameterUnitCodes},
    {&FormInputs::volume, {}},
    {&FormInputs::volume_unit, kVolumeUnitCodes},
    {&FormInputs::type, kTypeCodes},
    {&FormInputs::count, {}},
    {&FormInputs::uptake, kUptakeCodes},
    {&FormInputs::vdt_first, {}},
    {&FormInputs::vdt_second, {}},
    {&FormInputs::vdt_unit, kGrowthUnitCodes},
    {&FormInputs::vdt_days, {}},
    {&FormInputs::fleischner_risk, kPatientRiskCodes},
}};

const std::array<bool FormInputs::*, kFormFlagCount> kFormFlags{
    &FormInputs::family_history, &FormInputs::emphysema, &FormInputs::upper_lobe,
    &FormInputs::spiculation,    &FormInputs::smoker,    &FormInputs::extrathoracic_cancer,
};

// The index counts from zero: &FormInputs::size gives 3. The member must be in the table; where
// NDEBUG removes the assert, an unlisted one gives the table's size, which is no valid index.
std::size_t form_field_index(std::string FormInputs::*value) {
    const auto found = std::find_if(kFormTextFields.begin(), kFormTextFields.end(),
                                    [value](const FormTextField& f) { return f.value == value; });
    assert(found != kFormTextFields.end());
    return static_cast<std::size_t>(found - kFormTextFields.begin());
}

// Flags are counted apart from texts, so index 0 is family_history here and age above.
std::size_t form_field_index(bool FormInputs::*value) {
    const auto found = std::find(kFormFlags.begin(), kFormFlags.end(), value);
    assert(found != kFormFlags.end());
    return static_cast<std::size_t>(found - kFormFlags.begin());
}

}  // namespace pelmira
