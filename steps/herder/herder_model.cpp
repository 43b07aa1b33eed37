/*
 * Weights the Mayo probability, adds a term for the uptake grade, subtracts the intercept, and
 * passes these log odds to the shared conversion for the risk estimate.
 */
#include "steps/herder/herder_model.h"

namespace pelmira {

namespace {
constexpr double kMayoWeight = 3.691;
constexpr double kFaint = 2.322;
constexpr double kModerate = 4.617;
constexpr double kIntense = 5.595;
constexpr double kIntercept = 4.739;  // subtracted last

double uptake_term(FdgUptake uptake) {
    switch (uptake) {
        case FdgUptake::absent:
            return 0.0;
        case FdgUptake::faint:
            return kFaint;
        case FdgUptake::moderate:
            return kModerate;
        case FdgUptake::intense:
            return kIntense;
    }
    return 0.0;
}
}  // namespace

double herder_log_odds(double mayo_p, FdgUptake uptake) {
    const double sum = mayo_p * kMayoWeight + uptake_term(uptake);
    return sum - kIntercept;
}

RiskEstimate herder_probability(double mayo_p, FdgUptake uptake) {
    return estimate_from_log_odds(herder_log_odds(mayo_p, uptake));
}

}  // namespace pelmira
