#include "calculation/form_codes.h"

namespace pelmira {

Sex sex_from_code(std::string_view text) {
    return text == code::female ? Sex::female : Sex::male;
}

SizeMode size_mode_from_code(std::string_view text) {
    if (text == code::diameter) {
        return SizeMode::diameter;
    }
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
    return {NoduleType::solid, std::string(text)};
}

std::optional<GrowthUnit> growth_unit_from_code(std::string_view text) {
    if (text == code::mm) {
        return GrowthUnit::mm;
    }
    if (text == code::cm) {
        return GrowthUnit::cm;
    }
    if (text == code::mm3) {
        return GrowthUnit::mm3;
    }
    if (text == code::cm3) {
        return GrowthUnit::cm3;
    }
    return std::nullopt;
}

std::optional<UptakeChoice> uptake_from_code(std::string_view text) {
    if (text == code::not_done) {
        return UptakeChoice{std::nullopt};
    }
    if (text == code::absent) {
        return UptakeChoice{FdgUptake::absent};
    }
    if (text == code::faint) {
        return UptakeChoice{FdgUptake::faint};
    }
    if (text == code::moderate) {
        return UptakeChoice{FdgUptake::moderate};
    }
    if (text == code::intense) {
        return UptakeChoice{FdgUptake::intense};
    }
    return std::nullopt;
}

std::optional<PatientRisk> patient_risk_from_code(std::string_view text) {
    if (text == code::unspecified) {
        return PatientRisk::unspecified;
    }
    if (text == code::low) {
        return PatientRisk::low;
    }
    if (text == code::high) {
        return PatientRisk::high;
    }
    return std::nullopt;
}

}  // namespace pelmira
