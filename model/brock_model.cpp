#include "model/brock_model.h"

#include <cmath>

namespace pelmira {

namespace {
constexpr double kAgeWeight = 0.0287;
constexpr double kAgeCentre = 62.0;
constexpr double kFemale = 0.6011;
constexpr double kFamilyHistory = 0.2961;
constexpr double kEmphysema = 0.2953;
constexpr double kSizeWeight = -5.3854;
// The published centring value, sqrt(2.5) to eight decimals; never a computed root.
constexpr double kSizeCentre = 1.58113883;
constexpr double kNonsolid = -0.1276;
constexpr double kPartSolid = 0.377;
constexpr double kUpperLobe = 0.6581;
constexpr double kCountWeight = -0.0824;
constexpr long long kCountCentre = 4;
constexpr double kSpiculation = 0.7729;
constexpr double kIntercept = 6.7892;  // subtracted last
constexpr double kOneThird = 0.3333333333333333;
}  // namespace

std::optional<double> brock_log_odds(double age, bool female, bool family_history, bool emphysema,
                                     double size_mm, NoduleType nodule_type, bool upper_lobe,
                                     long long nodule_count, bool spiculation) {
    const double beta_female = female ? kFemale : 0.0;
    const double beta_fh = family_history ? kFamilyHistory : 0.0;
    const double beta_emph = emphysema ? kEmphysema : 0.0;
    const double beta_spic = spiculation ? kSpiculation : 0.0;
    const double beta_upper = upper_lobe ? kUpperLobe : 0.0;

    double beta_type = 0.0;
    if (nodule_type == NoduleType::nonsolid) {
        beta_type = kNonsolid;
    } else if (nodule_type == NoduleType::part_solid) {
        beta_type = kPartSolid;
    }

    const double age_term = (age - kAgeCentre) * kAgeWeight;

    // A division, not a multiplication by 0.1, and the general power function rather than a
    // reciprocal square root: both choices change the last bit for many sizes.
    const double size_cm = size_mm / 10.0;
    if (size_cm == 0.0) {
        return std::nullopt;
    }
    const double size_term = (std::pow(size_cm, -0.5) - kSizeCentre) * kSizeWeight;

    const double count_term = static_cast<double>(nodule_count - kCountCentre) * kCountWeight;

    // Strictly left to right; the type follows the size and spiculation comes after the count.
    double sum = age_term;
    sum = sum + beta_female;
    sum = sum + beta_fh;
    sum = sum + beta_emph;
    sum = sum + size_term;
    sum = sum + beta_type;
    sum = sum + beta_upper;
    sum = sum + count_term;
    sum = sum + beta_spic;
    return sum - kIntercept;
}

std::optional<BrockResult> brock_probability(double age, bool female, bool family_history,
                                             bool emphysema, double size_mm, NoduleType nodule_type,
                                             bool upper_lobe, long long nodule_count,
                                             bool spiculation) {
    const std::optional<double> lo =
        brock_log_odds(age, female, family_history, emphysema, size_mm, nodule_type, upper_lobe,
                       nodule_count, spiculation);
    if (!lo) {
        return std::nullopt;
    }
    return estimate_from_log_odds(*lo);
}

double volume_to_equiv_diameter_mm(double volume_mm3) {
    if (volume_mm3 <= 0.0) {
        return 0.0;
    }
    const double quotient = (volume_mm3 * 3.0) / (4.0 * PI);
    // The general power function, not a cube root: they differ in the last bit.
    const double radius = std::pow(quotient, kOneThird);
    return 2.0 * radius;
}

}  // namespace pelmira
