// The Mayo Clinic model (Swensen et al., Arch Intern Med 1997;157:849-855): the probability of
// malignancy before PET-CT, which the Herder model takes as its first input.
//
// Pure functions with the Brock model's number rules: each product and sum is rounded to double
// in the order written in the source, with no fused multiply-add.
#pragma once

#include "model/risk_estimate.h"

namespace pelmira {

double mayo_log_odds(double age, bool smoker, bool extrathoracic_cancer, double diameter_mm,
                     bool spiculation, bool upper_lobe);

RiskEstimate mayo_probability(double age, bool smoker, bool extrathoracic_cancer,
                              double diameter_mm, bool spiculation, bool upper_lobe);

}  // namespace pelmira
