// The codes that the nodule record's choices hold (radio groups and unit lists carry them as item
// data, the input state keeps them), and the one place where each is turned into the calculation's
// own type; each step keeps its own codes beside it, with their readers. Where a text outside the
// list has a meaning of its own, its reader keeps that meaning; elsewhere a text outside the list
// is no code at all, and its reader says so.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/brock_model.h"

namespace pelmira {

namespace code {
inline constexpr std::string_view male = "male";
inline constexpr std::string_view female = "female";
inline constexpr std::string_view diameter = "diameter";
inline constexpr std::string_view volume = "volume";
inline constexpr std::string_view mm = "mm";
inline constexpr std::string_view cm = "cm";
inline constexpr std::string_view mm3 = "mm³";
inline constexpr std::string_view cm3 = "cm³";
inline constexpr std::string_view solid = "solid";
inline constexpr std::string_view part_solid = "part-solid";
inline constexpr std::string_view nonsolid = "nonsolid";
}  // namespace code

// The value that `text` stands for, where it is one of `codes`: each code's value stands at the
// code's place in `values`. A text outside the codes stands for none.
template <typename Value, std::size_t N>
constexpr std::optional<Value> value_of_code(const std::array<std::string_view, N>& codes,
                                             const std::array<Value, N>& values,
                                             std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == codes[i]) {
            return values[i];
        }
    }
    return std::nullopt;
}

enum class Sex { male, female };
// "female" is a woman; any other text a man.
Sex sex_from_code(std::string_view text);

// Where the size comes from. "diameter" reads the diameter fields; any other text reads the
// volume fields, and only "volume" names the volume in the detail line.
enum class SizeMode { diameter, volume, unnamed_volume };
SizeMode size_mode_from_code(std::string_view text);
constexpr bool reads_volume(SizeMode mode) {
    return mode != SizeMode::diameter;
}

// "cm" is centimetres; any other text millimetres.
enum class DiameterUnit { mm, cm };
DiameterUnit diameter_unit_from_code(std::string_view text);

// "cm³" is cubic centimetres; any other text cubic millimetres.
enum class VolumeUnit { mm3, cm3 };
VolumeUnit volume_unit_from_code(std::string_view text);

// The nodule type as the Brock sum reads it: only the exact codes "part-solid" and "nonsolid"
// change it, and any other text, letter case aside, counts as solid. Such a text is kept, since
// the detail line shows it unchanged.
struct NoduleTypeChoice {
    NoduleType type;
    std::optional<std::string> unlisted_text;
};
NoduleTypeChoice nodule_type_from_code(std::string_view text);

}  // namespace pelmira
