// The Herder model (Herder et al., Chest 2005;128:2490-2496, as the BTS nodule guideline uses
// it): the Mayo probability revised by the FDG uptake that PET-CT shows in the nodule.
//
// Pure functions with the Brock model's number rules.
#pragma once

#include "model/risk_estimate.h"

namespace pelmira {

// The nodule's FDG uptake, as PET-CT grades it against the background lung and the mediastinal
// blood pool.
enum class FdgUptake { absent, faint, moderate, intense };

// `mayo_p` is the Mayo probability as a fraction from 0 to 1, not a percentage.
double herder_log_odds(double mayo_p, FdgUptake uptake);
RiskEstimate herder_probability(double mayo_p, FdgUptake uptake);

}  // namespace pelmira
