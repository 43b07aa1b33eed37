/*
 * Words the Brock result in three lines. word_result takes the percentage and the details, picks
 * the advice by band and has detail_line join the inputs with the model's figures. The input
 * values come from detail_values, which is also public, so the detail line and the record share
 * one formatting.
 */
#include "calculation/result_wording.h"

#include "model/number_format.h"
#include "text/texts.h"

namespace pelmira {

namespace {

// A percentage of exactly 10 or 70 is intermediate; 9.99 is low and 70.01 is high.
constexpr double kLowBandBelow = 10.0;
constexpr double kHighBandAbove = 70.0;

// A type code in words; a text outside the three codes is shown unchanged.
std::string_view type_words(const BrockWording& w, std::string_view type) {
    if (type == "solid") {
        return w.type_solid;
    }
    if (type == "part-solid") {
        return w.type_part_solid;
    }
    if (type == "nonsolid") {
        return w.type_nonsolid;
    }
    return type;
}

const BrockWording& wording(Language language) {
    return texts_for(language).brock;
}

std::string detail_line(Language language, const ResultDetails& d) {
    const BrockWording& w = wording(language);
    const DetailValues v = detail_values(language, d);
    std::string text;
    text.reserve(256);
    // The separator goes before an item, and only when something precedes it, so the line neither
    // starts nor ends with one.
    const auto item = [&](std::string_view label, std::string_view value) {
        if (!text.empty()) {
            text += w.item_separator;
        }
        text += label;
        text += value;
    };
    item(w.age, v.age);
    // The age's unit is added here because detail_values leaves it out, whereas the size already
    // comes with its wording.
    text += w.age_unit;
    item(w.sex, v.sex);
    item(w.family_history, v.family_history);
    item(w.emphysema, v.emphysema);
    item(w.size, v.size);
    item(w.type, v.type);
    item(w.upper_lobe, v.upper_lobe);
    item(w.count, v.count);
    item(w.spiculation, v.spiculation);
    text += w.items_end;
    text += format_fixed(d.lo, 4);
    text += w.probability;
    text += format_fixed(d.p, 4);
    return text;
}

}  // namespace

DetailValues detail_values(Language language, const ResultDetails& d) {
    const BrockWording& w = wording(language);
    const auto flag = [&w](bool value) { return std::string(value ? w.yes : w.no); };
    DetailValues v;
    v.age = format_fixed(d.age, 0);
    v.sex = d.female ? w.female : w.male;
    v.family_history = flag(d.family_history);
    v.emphysema = flag(d.emphysema);
    v.size = format_fixed(d.size_mm, 1);
    v.size += w.diameter;
    // The diameter is the converted size and the brackets hold the volume as typed: 0.5 cm³ shows
    // 9.8 as the diameter, then 0.5 with its unit.
    if (d.volume) {
        v.size += w.volume_open;
        v.size += format_general6(d.volume->volume);
        v.size += ' ';
        v.size += d.volume->unit;
        v.size += w.volume_close;
    }
    v.type = type_words(w, d.type);
    v.upper_lobe = d.upper_lobe ? w.upper_yes : w.upper_no;
    v.count = std::to_string(d.count);
    v.spiculation = flag(d.spiculation);
    return v;
}

double rounded_percentage(double p) {
    return round_to_decimals(p * 100.0, 2);
}

RiskBand risk_band(double pct) {
    if (pct < kLowBandBelow) {
        return RiskBand::low;
    }
    if (pct <= kHighBandAbove) {
        return RiskBand::intermediate;
    }
    return RiskBand::high;
}

std::string advice_line(Language language, RiskBand band) {
    const BrockWording& w = wording(language);
    switch (band) {
        case RiskBand::low:
            return std::string(w.advice_low);
        case RiskBand::intermediate:
            return std::string(w.advice_intermediate);
        case RiskBand::high:
            return std::string(w.advice_high);
    }
    return {};
}

// `pct` should already come from rounded_percentage: a raw 9.9996 would print as 10.00% yet get
// the low band's advice.
ResultTexts word_result(Language language, double pct, const ResultDetails& details) {
    const BrockWording& w = wording(language);
    ResultTexts texts;
    texts.res = std::string(w.result_prefix) + format_fixed(pct, 2) + "%";
    texts.prompt = advice_line(language, risk_band(pct));
    texts.detail = detail_line(language, details);
    return texts;
}

}  // namespace pelmira
