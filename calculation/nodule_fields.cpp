/*
 * Declares the nodule record's fields, each with its name, default and, for a choice, its codes,
 * and lists them for code that walks over all of them. FormInputs looks values up by the address
 * of these objects, so each field must be used through its one declaration here.
 */
#include "calculation/nodule_fields.h"

#include "calculation/form_codes.h"

namespace pelmira {

namespace {
constexpr std::array kSexCodes{code::male, code::female};
constexpr std::array kSizeModeCodes{code::diameter, code::volume};
constexpr std::array kDiameterUnitCodes{code::mm, code::cm};
constexpr std::array kVolumeUnitCodes{code::mm3, code::cm3};
constexpr std::array kTypeCodes{code::solid, code::part_solid, code::nonsolid};
}  // namespace

namespace field {

const TextField age{"age_var", TextFieldKind::entry, "60"};
// A choice's default has to be one of its own codes.
const TextField sex{"sex_var", TextFieldKind::choice, code::male, kSexCodes};
// With no default given, a tick box starts unticked.
const FlagField family_history{"fh_var"};
const FlagField emphysema{"emph_var"};
const TextField size_mode{"size_mode", TextFieldKind::choice, code::diameter, kSizeModeCodes};
const TextField size{"size_var", TextFieldKind::entry, "8"};
const TextField size_unit{"size_unit", TextFieldKind::choice, code::mm, kDiameterUnitCodes};
const TextField volume{"vol_var", TextFieldKind::entry, ""};
const TextField volume_unit{"vol_unit", TextFieldKind::choice, code::mm3, kVolumeUnitCodes};
const TextField type{"type_var", TextFieldKind::choice, code::solid, kTypeCodes};
const FlagField upper_lobe{"upper_var"};
const TextField count{"count_var", TextFieldKind::entry, "1"};
const FlagField spiculation{"spic_var"};

}  // namespace field

// The size must match the list: a place left over would hold a null TextField pointer, which
// field_name would dereference.
const std::array<FormField, 13> kNoduleFields{
    &field::age,         &field::sex,  &field::family_history, &field::emphysema,
    &field::size_mode,   &field::size, &field::size_unit,      &field::volume,
    &field::volume_unit, &field::type, &field::upper_lobe,     &field::count,
    &field::spiculation,
};

}  // namespace pelmira
