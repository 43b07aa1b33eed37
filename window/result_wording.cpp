/*
 * Turns a computed risk and its inputs into the sentences shown to the user, in Chinese or
 * English. The percentage picks a risk band, the band picks the advice, and the input details are
 * strung into one text that ends with the log-odds and probability. Nothing is kept between calls,
 * so the same arguments give the same wording. The Chinese and English detail texts are built
 * separately, so a new input has to be added to both.
 */
#include "window/result_wording.h"

#include "model/number_format.h"

namespace pelmira {

namespace {

// Both limits belong to the intermediate band, and the advice texts quote them as literals, so a
// change here has to be repeated there.
constexpr double kLowBandBelow = 10.0;
constexpr double kHighBandAbove = 70.0;

std::string_view yes_no(Language language, bool value) {
    return language == Language::zh ? (value ? "有" : "無") : (value ? "Yes" : "No");
}

// The diameter in mm always leads; a volume, when present, is added in its own unit to show what
// the diameter was converted from.
std::string size_description(Language language, const ResultDetails& d) {
    std::string text = format_fixed(d.size_mm, 1);
    if (language == Language::zh) {
        text += " mm 直徑";
        if (d.volume) {
            text += "（由體積 ";
            text += format_general6(d.volume->volume);
            text += ' ';
            text += d.volume->unit;
            text += " 換算）";
        }
    } else {
        text += " mm diameter";
        if (d.volume) {
            text += " (from volume ";
            text += format_general6(d.volume->volume);
            text += ' ';
            text += d.volume->unit;
            text += ')';
        }
    }
    return text;
}

std::string detail_line_zh(const ResultDetails& d) {
    std::string text;
    text.reserve(256);
    text += "年齡 " + format_fixed(d.age, 0) + " 歲";
    text += "；性別 ";
    text += d.female ? "女" : "男";
    text += "；家族史 ";
    text += yes_no(Language::zh, d.family_history);
    text += "；肺氣腫 ";
    text += yes_no(Language::zh, d.emphysema);
    text += "；大小 " + size_description(Language::zh, d);
    text += "；型態 ";
    text += type_map_zh(d.type);
    // Not yes_no(), whose Chinese words mean present and absent; a location needs 是 or 否.
    text += "；上葉 ";
    text += d.upper_lobe ? "是" : "否";
    text += "；結節數 " + std::to_string(d.count);
    text += "；棘狀 ";
    text += yes_no(Language::zh, d.spiculation);
    text += "。\nlog-odds = " + format_fixed(d.lo, 4);
    text += "，機率 p = " + format_fixed(d.p, 4);
    return text;
}

std::string detail_line_en(const ResultDetails& d) {
    std::string text;
    text.reserve(256);
    text += "Age " + format_fixed(d.age, 0);
    text += "; Sex ";
    text += d.female ? "Female" : "Male";
    text += "; Family history ";
    text += yes_no(Language::en, d.family_history);
    text += "; Emphysema ";
    text += yes_no(Language::en, d.emphysema);
    text += "; Size " + size_description(Language::en, d);
    text += "; Type ";
    text += type_map_en(d.type);
    text += "; Upper lobe ";
    text += yes_no(Language::en, d.upper_lobe);
    text += "; Count " + std::to_string(d.count);
    text += "; Spiculation ";
    text += yes_no(Language::en, d.spiculation);
    text += ".\nlog-odds = " + format_fixed(d.lo, 4);
    text += ", p = " + format_fixed(d.p, 4);
    return text;
}

}  // namespace

// Rounding before the band is chosen keeps band and printed figure in step: p = 0.09999 gives
// 9.999, which rounds to 10.00 and so counts as intermediate, not low.
double rounded_percentage(double p) { return round_to_decimals(p * 100.0, 2); }

RiskBand risk_band(double pct) {
    if (pct < kLowBandBelow) {
        return RiskBand::low;
    }
    if (pct <= kHighBandAbove) {
        return RiskBand::intermediate;
    }
    return RiskBand::high;
}

// An unknown type comes back unchanged as a view of the caller's own text, which must outlive the
// result.
std::string_view type_map_zh(std::string_view type) {
    if (type == "solid") return "實性";
    if (type == "part-solid") return "部份實性";
    if (type == "nonsolid") return "非實性/毛玻璃";
    return type;
}

std::string_view type_map_en(std::string_view type) {
    if (type == "solid") return "Solid";
    if (type == "part-solid") return "Part-solid";
    if (type == "nonsolid") return "Nonsolid / ground-glass";
    return type;
}

std::string advice_line(Language language, RiskBand band) {
    const bool zh = language == Language::zh;
    switch (band) {
        case RiskBand::low:
            return zh ? "BTS：低風險（<10%）。通常建議 CT 追蹤監測。"
                      : "BTS: Low risk (<10%). CT surveillance is usually recommended.";
        case RiskBand::intermediate:
            return zh ? "BTS：中間風險（10–70%）。建議安排 PET-CT，並以 Herder 模型整合決策。"
                      : "BTS: Intermediate risk (10–70%). Obtain PET-CT and apply the Herder "
                        "model to guide management.";
        case RiskBand::high:
            return zh ? "BTS：高風險（>70%）。可考慮外科切除或組織診斷（依 MDT 討論）。"
                      : "BTS: High risk (>70%). Consider surgical resection or tissue diagnosis "
                        "per MDT discussion.";
    }
    // Reached only by a value outside the three bands, which gets an empty advice.
    return {};
}

// The band is taken from `pct` as given, not from the two decimals printed, so `pct` should
// already have gone through rounded_percentage().
ResultTexts word_result(Language language, double pct, const ResultDetails& details) {
    const std::string shown_pct = format_fixed(pct, 2);
    ResultTexts texts;
    if (language == Language::zh) {
        texts.res = "惡性風險估計：" + shown_pct + "%";
        texts.detail = detail_line_zh(details);
    } else {
        texts.res = "Estimated malignancy risk: " + shown_pct + "%";
        texts.detail = detail_line_en(details);
    }
    texts.prompt = advice_line(language, risk_band(pct));
    return texts;
}

}  // namespace pelmira
