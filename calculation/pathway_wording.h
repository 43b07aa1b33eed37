// The wording of the pathway's steps after the Brock estimate, in each page language, from the
// language's text table: the risk after PET-CT (Mayo, then Herder) and the growth between two
// scans.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/result_wording.h"
#include "model/herder_model.h"
#include "model/risk_estimate.h"
#include "text/language.h"

namespace pelmira {

// Everything the lines after PET-CT show.
struct HerderFigures {
    bool smoker;
    bool extrathoracic_cancer;
    FdgUptake uptake;
    RiskEstimate mayo;
    RiskEstimate herder;
    // The Brock form's nodule type code and size, for the notes on the models' validity.
    std::string_view type;
    double size_mm;
};

// Everything the growth lines show.
struct GrowthFigures {
    double earlier_mm3;
    double later_mm3;
    long long days;
    double change_pct;
    std::optional<double> doubling_days;
};

enum class GrowthAdvice { not_growth, under_400, from_400_to_600, over_600 };

// The BTS reading of growth, from the rounded change (one decimal) and the rounded doubling time
// (whole days): no growth below a 25 % change or without a doubling time.
GrowthAdvice growth_advice(double change_pct, std::optional<double> doubling_days);

// The change as shown: one decimal, "+" before a positive value, "0.0" for a rounded zero.
std::string signed_change_text(double change_pct);

// The advice line of a Herder band, the words of an uptake, and the advice line of a growth
// reading, in the language.
std::string_view herder_advice_line(Language language, RiskBand band);
std::string_view uptake_words(Language language, FdgUptake uptake);
std::string_view growth_advice_line(Language language, GrowthAdvice advice);

// The words of a Mayo answer (smoker, extrathoracic cancer) as the Mayo line shows them.
std::string_view mayo_answer_words(Language language, bool answer);

// The growth entries as the growth detail shows them: each size as a volume in cubic
// millimetres (without the unit, which the detail's wording holds), and the whole days.
struct GrowthValues {
    std::string earlier_mm3;
    std::string later_mm3;
    std::string days;
};

GrowthValues growth_values(const GrowthFigures& figures);

ResultTexts word_herder(Language language, const HerderFigures& figures);
ResultTexts word_growth(Language language, const GrowthFigures& figures);

}  // namespace pelmira
