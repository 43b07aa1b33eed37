#include "calculation/result_wording.h"

#include "model/number_format.h"
#include "text/texts.h"

namespace pelmira {

namespace {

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

std::string detail_line(const BrockWording& w, const ResultDetails& d) {
    const auto flag = [&w](bool value) { return value ? w.yes : w.no; };
    std::string text;
    text.reserve(256);
    const auto item = [&](std::string_view label, std::string_view value) {
        if (!text.empty()) {
            text += w.item_separator;
        }
        text += label;
        text += value;
    };
    item(w.age, format_fixed(d.age, 0));
    text += w.age_unit;
    item(w.sex, d.female ? w.female : w.male);
    item(w.family_history, flag(d.family_history));
    item(w.emphysema, flag(d.emphysema));
    std::string size = format_fixed(d.size_mm, 1);
    size += w.diameter;
    if (d.volume) {
        size += w.volume_open;
        size += format_general6(d.volume->volume);
        size += ' ';
        size += d.volume->unit;
        size += w.volume_close;
    }
    item(w.size, size);
    item(w.type, type_words(w, d.type));
    item(w.upper_lobe, d.upper_lobe ? w.upper_yes : w.upper_no);
    item(w.count, std::to_string(d.count));
    item(w.spiculation, flag(d.spiculation));
    text += w.items_end;
    text += format_fixed(d.lo, 4);
    text += w.probability;
    text += format_fixed(d.p, 4);
    return text;
}

}  // namespace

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

ResultTexts word_result(Language language, double pct, const ResultDetails& details) {
    const BrockWording& w = wording(language);
    ResultTexts texts;
    texts.res = std::string(w.result_prefix) + format_fixed(pct, 2) + "%";
    texts.prompt = advice_line(language, risk_band(pct));
    texts.detail = detail_line(w, details);
    return texts;
}

}  // namespace pelmira
