// The fields of the nodule record, which the first section of the form shows: the patient
// factors, the size mode with the diameter and the volume fields, the type, the location, the
// count and spiculation, in form order, with the window's defaults.
#pragma once

#include <array>
#include <string_view>

#include "calculation/form_fields.h"

namespace pelmira {

// Declared here and defined once (nodule_fields.cpp): a field is known by its address.
namespace field {

extern const TextField age;
extern const TextField sex;
extern const FlagField family_history;
extern const FlagField emphysema;
extern const TextField size_mode;
extern const TextField size;
extern const TextField size_unit;
extern const TextField volume;
extern const TextField volume_unit;
extern const TextField type;
extern const FlagField upper_lobe;
extern const TextField count;
extern const FlagField spiculation;

}  // namespace field

extern const std::array<FormField, 13> kNoduleFields;

}  // namespace pelmira
