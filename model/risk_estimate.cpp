/*
 * Turns log-odds into a probability through the odds: 0 gives 1/2.
 */
#include "model/risk_estimate.h"

#include <cmath>

namespace pelmira {

RiskEstimate estimate_from_log_odds(double lo) {
    const double odds = std::exp(lo);
    return RiskEstimate{odds / (1.0 + odds), lo};
}

}  // namespace pelmira
