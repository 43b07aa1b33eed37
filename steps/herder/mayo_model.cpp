/*
 * Adds up the weighted findings of the Mayo model into log-odds, then hands them to the shared
 * conversion that yields the probability together with its log-odds.
 */
#include "steps/herder/mayo_model.h"

namespace pelmira {

namespace {
constexpr double kAgeWeight = 0.0391;
constexpr double kSmoker = 0.7917;               // current or former smoker
constexpr double kExtrathoracicCancer = 1.3388;  // diagnosed more than 5 years ago
constexpr double kDiameterWeight = 0.1274;
constexpr double kSpiculation = 1.0407;
constexpr double kUpperLobe = 0.7838;
constexpr double kIntercept = 6.8272;  // subtracted last
}  // namespace

double mayo_log_odds(double age, bool smoker, bool extrathoracic_cancer, double diameter_mm,
                     bool spiculation, bool upper_lobe) {
    // For a smoker of 60 with a 10 mm upper-lobe nodule and nothing else: 2.346 + 0.7917 + 1.274 +
    // 0.7838 - 6.8272 = -1.6317.
    double sum = age * kAgeWeight;
    sum = sum + (smoker ? kSmoker : 0.0);
    sum = sum + (extrathoracic_cancer ? kExtrathoracicCancer : 0.0);
    sum = sum + diameter_mm * kDiameterWeight;
    sum = sum + (spiculation ? kSpiculation : 0.0);
    sum = sum + (upper_lobe ? kUpperLobe : 0.0);
    return sum - kIntercept;
}

RiskEstimate mayo_probability(double age, bool smoker, bool extrathoracic_cancer,
                              double diameter_mm, bool spiculation, bool upper_lobe) {
    return estimate_from_log_odds(
        mayo_log_odds(age, smoker, extrathoracic_cancer, diameter_mm, spiculation, upper_lobe));
}

}  // namespace pelmira
