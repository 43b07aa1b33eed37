// The fields of the nodule record, which the first section of the form shows: the patient
// factors, the size mode with the diameter and the volume fields, the type, the location, the
// count and spiculation, in form order, with the window's defaults.
#pragma once

#include <array>
#include <string_view>

#include "calculation/form_codes.h"
#include "calculation/form_fields.h"

namespace pelmira {

namespace field {

inline constexpr std::array kSexCodes{code::male, code::female};
inline constexpr std::array kSizeModeCodes{code::diameter, code::volume};
inline constexpr std::array kDiameterUnitCodes{code::mm, code::cm};
inline constexpr std::array kVolumeUnitCodes{code::mm3, code::cm3};
inline constexpr std::array kTypeCodes{code::solid, code::part_solid, code::nonsolid};

inline constexpr TextField age{"age_var", TextFieldKind::entry, "60"};
inline constexpr TextField sex{"sex_var", TextFieldKind::choice, code::male, kSexCodes};
inline constexpr FlagField family_history{"fh_var"};
inline constexpr FlagField emphysema{"emph_var"};
inline constexpr TextField size_mode{"size_mode", TextFieldKind::choice, code::diameter,
                                     kSizeModeCodes};
inline constexpr TextField size{"size_var", TextFieldKind::entry, "8"};
inline constexpr TextField size_unit{"size_unit", TextFieldKind::choice, code::mm,
                                     kDiameterUnitCodes};
inline constexpr TextField volume{"vol_var", TextFieldKind::entry, ""};
inline constexpr TextField volume_unit{"vol_unit", TextFieldKind::choice, code::mm3,
                                       kVolumeUnitCodes};
inline constexpr TextField type{"type_var", TextFieldKind::choice, code::solid, kTypeCodes};
inline constexpr FlagField upper_lobe{"upper_var"};
inline constexpr TextField count{"count_var", TextFieldKind::entry, "1"};
inline constexpr FlagField spiculation{"spic_var"};

}  // namespace field

inline constexpr std::array<FormField, 13> kNoduleFields{
    &field::age,         &field::sex,  &field::family_history, &field::emphysema,
    &field::size_mode,   &field::size, &field::size_unit,      &field::volume,
    &field::volume_unit, &field::type, &field::upper_lobe,     &field::count,
    &field::spiculation,
};

}  // namespace pelmira
