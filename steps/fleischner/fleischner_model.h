// The Fleischner Society's 2017 follow-up of an incidental pulmonary nodule (MacMahon H, et al.
// Radiology 2017;284:228-243): from the nodule's type, whether there are several, and its size
// class, the recommendation for a patient at low risk and for one at high risk.
//
// Pure functions on whole millimetres and cubic millimetres.
#pragma once

namespace pelmira {

enum class FleischnerType { solid, part_solid, ground_glass };
enum class FleischnerSize { small, mid, large };

enum class FleischnerAdvice {
    none,
    optional_12_months,
    single_mid_low,
    single_mid_high,
    single_large,
    multiple_low,
    multiple_high,
    ground_glass_large,
    part_solid_large,
    multiple_subsolid_small,
    multiple_subsolid_large,
};

struct FleischnerRecommendation {
    FleischnerAdvice low_risk;
    FleischnerAdvice high_risk;
};

// The size class of the mean diameter rounded to whole millimetres: a solid nodule is small up to
// 5 mm, mid from 6 to 8 mm and large from 9 mm; a subsolid one small up to 5 mm, large from 6 mm.
FleischnerSize fleischner_size_of_diameter(FleischnerType type, double rounded_mm);
// The size class of the volume: a solid nodule is small below 100 mm³, mid up to 250 mm³ and
// large above; a subsolid one small below 100 mm³, large from 100 mm³.
FleischnerSize fleischner_size_of_volume(FleischnerType type, double volume_mm3);

// The table's cell. A subsolid nodule has no mid class.
FleischnerRecommendation fleischner_recommendation(FleischnerType type, bool multiple,
                                                   FleischnerSize size);

}  // namespace pelmira
