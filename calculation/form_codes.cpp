/*
 * Turns the codes held by the form's choices into enum values by exact, case-sensitive comparison;
 * no reader here fails, since each gives unlisted text a fallback.
 */
#include "calculation/form_codes.h"

namespace pelmira {

Sex sex_from_code(std::string_view text) {
    return text == code::female ? Sex::female : Sex::male;
}

SizeMode size_mode_from_code(std::string_view text) {
    if (text == code::diameter) {
        return SizeMode::diameter;
    }
    // "Volume" with a capital gives unnamed_volume, which still reads the volume fields.
    return text == code::volume ? SizeMode::volume : SizeMode::unnamed_volume;
}

DiameterUnit diameter_unit_from_code(std::string_view text) {
    return text == code::cm ? DiameterUnit::cm : DiameterUnit::mm;
}

VolumeUnit volume_unit_from_code(std::string_view text) {
    return text == code::cm3 ? VolumeUnit::cm3 : VolumeUnit::mm3;
}

NoduleTypeChoice nodule_type_from_code(std::string_view text) {
    if (text == code::nonsolid) {
        return {NoduleType::nonsolid, std::nullopt};
    }
    if (text == code::part_solid) {
        return {NoduleType::part_solid, std::nullopt};
    }
    if (text == code::solid) {
        return {NoduleType::solid, std::nullopt};
    }
    // "Solid" counts as solid but is kept as unlisted text, unlike the exact code "solid".
    return {NoduleType::solid, std::string(text)};
}

}  // namespace pelmira
