// The percentage shown for a probability, and the BTS band it falls in; the Brock estimate and
// the risk after PET-CT share both.
#pragma once

namespace pelmira {

enum class RiskBand { low, intermediate, high };

// The percentage as shown: p × 100 rounded to two decimals (ties to even).
double rounded_percentage(double p);

// The band comes from the rounded percentage, never from p: 9.9995 shows 10.00 and is
// intermediate; 70.003 shows 70.00 and is still intermediate.
RiskBand risk_band(double pct);

}  // namespace pelmira
