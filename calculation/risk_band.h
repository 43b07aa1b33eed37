// The percentage shown for a probability, and the BTS band it falls in; the Brock estimate and
// the risk after PET-CT share both.
#pragma once

#include <string_view>

namespace pelmira {

enum class RiskBand { low, intermediate, high };

// The percentage as shown: p × 100 rounded to two decimals (ties to even).
double rounded_percentage(double p);

// The band comes from the rounded percentage, never from p: 9.9995 shows 10.00 and is
// intermediate; 70.003 shows 70.00 and is still intermediate.
RiskBand risk_band(double pct);

// The advice line of a band from a step's wording, which words each band as `advice_low`,
// `advice_intermediate` and `advice_high`.
template <typename Wording>
constexpr std::string_view band_advice(const Wording& w, RiskBand band) {
    switch (band) {
        case RiskBand::low:
            return w.advice_low;
        case RiskBand::intermediate:
            return w.advice_intermediate;
        case RiskBand::high:
            return w.advice_high;
    }
    return {};
}

}  // namespace pelmira
