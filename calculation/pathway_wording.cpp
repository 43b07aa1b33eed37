/*
 * Words the two steps that follow the Brock estimate, taking finished figures and doing no model
 * work. Each word_ function fills the result, advice and detail lines from the language's table.
 * The advice is chosen from rounded numbers, so it agrees with what the result line prints. The
 * smaller functions supply single phrases or formatted values, and the header exposes them so that
 * other code can use the same words.
 */
#include "calculation/pathway_wording.h"

#include <string>

#include "model/number_format.h"
#include "text/texts.h"

namespace pelmira {

namespace {

// These limits are compared with rounded values: the change at one decimal, the doubling time in
// whole days. 25.0, 400 and 600 themselves fall in growth, the middle group and the middle group.
constexpr double kGrowthChangeFrom = 25.0;
constexpr double kFastDoublingBelow = 400.0;
constexpr double kSlowDoublingAbove = 600.0;
// The nodule sizes the Mayo model was derived on.
constexpr double kMayoSmallestMm = 4.0;
// Both ends belong to the range, so a nodule of exactly 4 or 30 mm gets no size note.
constexpr double kMayoLargestMm = 30.0;

}  // namespace

GrowthAdvice growth_advice(double change_pct, std::optional<double> doubling_days) {
    // A change of 24.96 rounds to 25.0 and counts as growth; 24.94 rounds to 24.9 and does not.
    // The missing doubling time is tested first, which makes the dereference below valid.
    if (!doubling_days || round_to_decimals(change_pct, 1) < kGrowthChangeFrom) {
        return GrowthAdvice::not_growth;
    }
    // 399.6 days rounds to 400 and leaves the fastest group; 600.4 rounds to 600 and stays in the
    // middle one.
    const double days = round_to_decimals(*doubling_days, 0);
    if (days < kFastDoublingBelow) {
        return GrowthAdvice::under_400;
    }
    if (days <= kSlowDoublingAbove) {
        return GrowthAdvice::from_400_to_600;
    }
    return GrowthAdvice::over_600;
}

std::string_view herder_advice_line(Language language, RiskBand band) {
    const HerderWording& w = texts_for(language).herder;
    switch (band) {
        case RiskBand::low:
            return w.advice_low;
        case RiskBand::intermediate:
            return w.advice_intermediate;
        case RiskBand::high:
            return w.advice_high;
    }
    // Reached only by a value outside the enumerators; the advice is then empty.
    return {};
}

std::string_view uptake_words(Language language, FdgUptake uptake) {
    const HerderWording& w = texts_for(language).herder;
    switch (uptake) {
        case FdgUptake::absent:
            return w.uptake_absent;
        case FdgUptake::faint:
            return w.uptake_faint;
        case FdgUptake::moderate:
            return w.uptake_moderate;
        case FdgUptake::intense:
            return w.uptake_intense;
    }
    return {};
}

std::string_view growth_advice_line(Language language, GrowthAdvice advice) {
    const GrowthWording& w = texts_for(language).growth;
    switch (advice) {
        case GrowthAdvice::not_growth:
            return w.advice_not_growth;
        case GrowthAdvice::under_400:
            return w.advice_under_400;
        case GrowthAdvice::from_400_to_600:
            return w.advice_400_to_600;
        case GrowthAdvice::over_600:
            return w.advice_over_600;
    }
    return {};
}

std::string_view mayo_answer_words(Language language, bool answer) {
    const HerderWording& w = texts_for(language).herder;
    return answer ? w.yes : w.no;
}

GrowthValues growth_values(const GrowthFigures& f) {
    return {format_general6(f.earlier_mm3), format_general6(f.later_mm3), std::to_string(f.days)};
}

std::string signed_change_text(double change_pct) {
    const double rounded = round_to_decimals(change_pct, 1);
    // Negative zero also equals 0.0, so a change of -0.04 ends here instead of printing a minus
    // sign.
    if (rounded == 0.0) {
        return "0.0";  // never "-0.0"
    }
    std::string text = format_fixed(change_pct, 1);
    // A negative number already carries its sign, so only a rise needs one added: 12.34 gives
    // "+12.3".
    return rounded > 0.0 ? "+" + text : text;
}

ResultTexts word_herder(Language language, const HerderFigures& f) {
    const HerderWording& w = texts_for(language).herder;
    // One rounded percentage serves both the result and the band: a probability of 0.09996 shows
    // 10.00 and is worded as intermediate, not low.
    const double pct = rounded_percentage(f.herder.p);
    ResultTexts texts;
    texts.res = fill_in(w.result, {{"pct", format_fixed(pct, 2)}});
    texts.prompt = herder_advice_line(language, risk_band(pct));
    texts.detail =
        fill_in(w.mayo_line, {{"smoker", mayo_answer_words(language, f.smoker)},
                              {"cancer", mayo_answer_words(language, f.extrathoracic_cancer)},
                              {"lo", format_fixed(f.mayo.lo, 4)},
                              {"p", format_fixed(f.mayo.p, 4)}});
    texts.detail += '\n';
    texts.detail += fill_in(w.herder_line, {{"uptake", uptake_words(language, f.uptake)},
                                            {"lo", format_fixed(f.herder.lo, 4)},
                                            {"p", format_fixed(f.herder.p, 4)}});
    // Any code other than "solid" gets the note, an unknown one included.
    if (f.type != "solid") {
        texts.detail.append("\n").append(w.note_not_solid);
    }
    // The size is compared unrounded, so 30.04 mm gets the note. Each note brings its own line
    // break, which leaves none at the end.
    if (f.size_mm < kMayoSmallestMm || f.size_mm > kMayoLargestMm) {
        texts.detail.append("\n").append(w.note_mayo_size);
    }
    return texts;
}

ResultTexts word_growth(Language language, const GrowthFigures& f) {
    const GrowthWording& w = texts_for(language).growth;
    const std::string change = signed_change_text(f.change_pct);
    ResultTexts texts;
    // The result line follows the doubling time alone, while the advice also weighs the change.
    // With a 10 % rise and a doubling time, the line shows that time but the advice is still the
    // one for no growth.
    texts.res = f.doubling_days
                    ? fill_in(w.result_doubling,
                              {{"vdt", format_fixed(*f.doubling_days, 0)}, {"chg", change}})
                    : fill_in(w.result_no_increase, {{"chg", change}});
    texts.prompt = growth_advice_line(language, growth_advice(f.change_pct, f.doubling_days));
    const GrowthValues values = growth_values(f);
    texts.detail = fill_in(
        w.detail, {{"v1", values.earlier_mm3}, {"v2", values.later_mm3}, {"days", values.days}});
    return texts;
}

}  // namespace pelmira
