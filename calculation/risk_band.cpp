/*
 * Rounds a probability to the percentage shown, then sorts that percentage into a band, so the
 * figure and the band agree.
 */
#include "calculation/risk_band.h"

#include "model/number_format.h"

namespace pelmira {

namespace {
constexpr double kLowBandBelow = 10.0;
constexpr double kHighBandAbove = 70.0;
}  // namespace

double rounded_percentage(double p) {
    return round_to_decimals(p * 100.0, 2);
}

RiskBand risk_band(double pct) {
    if (pct < kLowBandBelow) {
        return RiskBand::low;
    }
    // 70.00 itself stays intermediate; 70.01 is high.
    if (pct <= kHighBandAbove) {
        return RiskBand::intermediate;
    }
    return RiskBand::high;
}

}  // namespace pelmira
