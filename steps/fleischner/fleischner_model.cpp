/*
 * Sorts a nodule into a size class and looks up the pair of recommendations for it. The class
 * depends on the type, so a caller must pass the same type to the size function and then to
 * fleischner_recommendation. The functions keep no state between calls.
 */
#include "steps/fleischner/fleischner_model.h"

namespace pelmira {

namespace {
constexpr double kSmallUpToMm = 5.0;
constexpr double kSolidMidUpToMm = 8.0;
constexpr double kSmallBelowMm3 = 100.0;
constexpr double kSolidMidUpToMm3 = 250.0;
}  // namespace

FleischnerSize fleischner_size_of_diameter(FleischnerType type, double rounded_mm) {
    // Relies on a whole number: an unrounded 5.4 would miss the small class, although it rounds to
    // 5.
    if (rounded_mm <= kSmallUpToMm) {
        return FleischnerSize::small;
    }
    if (type == FleischnerType::solid && rounded_mm <= kSolidMidUpToMm) {
        return FleischnerSize::mid;
    }
    return FleischnerSize::large;
}

FleischnerSize fleischner_size_of_volume(FleischnerType type, double volume_mm3) {
    if (volume_mm3 < kSmallBelowMm3) {
        return FleischnerSize::small;
    }
    // The middle class is for solid nodules: at 150 mm³ a solid one is mid, a part-solid one
    // large.
    if (type == FleischnerType::solid && volume_mm3 <= kSolidMidUpToMm3) {
        return FleischnerSize::mid;
    }
    return FleischnerSize::large;
}

FleischnerRecommendation fleischner_recommendation(FleischnerType type, bool multiple,
                                                   FleischnerSize size) {
    using A = FleischnerAdvice;
    if (type == FleischnerType::solid) {
        switch (size) {
            case FleischnerSize::small:
                return {A::none, A::optional_12_months};
            case FleischnerSize::mid:
                return multiple ? FleischnerRecommendation{A::multiple_low, A::multiple_high}
                                : FleischnerRecommendation{A::single_mid_low, A::single_mid_high};
            case FleischnerSize::large:
                return multiple ? FleischnerRecommendation{A::multiple_low, A::multiple_high}
                                : FleischnerRecommendation{A::single_large, A::single_large};
        }
    }
    // Whatever is not small counts as large from here on, so a mid class passed with a subsolid
    // type would get the advice for large.
    const bool small = size == FleischnerSize::small;
    if (multiple) {
        return small ? FleischnerRecommendation{A::multiple_subsolid_small,
                                                A::multiple_subsolid_small}
                     : FleischnerRecommendation{A::multiple_subsolid_large,
                                                A::multiple_subsolid_large};
    }
    if (small) {
        return {A::none, A::none};
    }
    return type == FleischnerType::part_solid
               ? FleischnerRecommendation{A::part_solid_large, A::part_solid_large}
               : FleischnerRecommendation{A::ground_glass_large, A::ground_glass_large};
}

}  // namespace pelmira
