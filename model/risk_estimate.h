// The probability of malignancy that a logistic model gives for its log-odds.
#pragma once

namespace pelmira {

// Probability and log-odds of one evaluation, the probability first.
struct RiskEstimate {
    double p;
    double lo;
};

// odds / (1 + odds) with odds = exp(lo), not 1 / (1 + e^-lo), which rounds differently.
RiskEstimate estimate_from_log_odds(double lo);

}  // namespace pelmira
