#include "calculation/result_wording.h"

#include "model/number_format.h"

namespace pelmira {

namespace {

constexpr double kLowBandBelow = 10.0;
constexpr double kHighBandAbove = 70.0;

// Everything that differs between the Chinese and the English result texts.
struct Wording {
    std::string_view result_prefix;
    std::string_view age, age_unit, sex, female, male, family_history, emphysema, size, type,
        upper_lobe, count, spiculation;
    std::string_view yes, no, upper_yes, upper_no;
    std::string_view diameter, volume_open, volume_close;
    std::string_view item_separator, items_end, probability;
    std::string_view (*type_map)(std::string_view);
};

constexpr Wording kChinese{
    .result_prefix = "惡性風險估計：",
    .age = "年齡 ",
    .age_unit = " 歲",
    .sex = "性別 ",
    .female = "女",
    .male = "男",
    .family_history = "家族史 ",
    .emphysema = "肺氣腫 ",
    .size = "大小 ",
    .type = "型態 ",
    .upper_lobe = "上葉 ",
    .count = "結節數 ",
    .spiculation = "棘狀 ",
    .yes = "有",
    .no = "無",
    .upper_yes = "是",
    .upper_no = "否",
    .diameter = " mm 直徑",
    .volume_open = "（由體積 ",
    .volume_close = " 換算）",
    .item_separator = "；",
    .items_end = "。\nlog-odds = ",
    .probability = "，機率 p = ",
    .type_map = type_map_zh,
};

constexpr Wording kEnglish{
    .result_prefix = "Estimated malignancy risk: ",
    .age = "Age ",
    .age_unit = "",
    .sex = "Sex ",
    .female = "Female",
    .male = "Male",
    .family_history = "Family history ",
    .emphysema = "Emphysema ",
    .size = "Size ",
    .type = "Type ",
    .upper_lobe = "Upper lobe ",
    .count = "Count ",
    .spiculation = "Spiculation ",
    .yes = "Yes",
    .no = "No",
    .upper_yes = "Yes",
    .upper_no = "No",
    .diameter = " mm diameter",
    .volume_open = " (from volume ",
    .volume_close = ")",
    .item_separator = "; ",
    .items_end = ".\nlog-odds = ",
    .probability = ", p = ",
    .type_map = type_map_en,
};

const Wording& wording(Language language) {
    return language == Language::zh ? kChinese : kEnglish;
}

std::string detail_line(const Wording& w, const ResultDetails& d) {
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
    item(w.type, w.type_map(d.type));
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

std::string_view type_map_zh(std::string_view type) {
    if (type == "solid")
        return "實性";
    if (type == "part-solid")
        return "部份實性";
    if (type == "nonsolid")
        return "非實性/毛玻璃";
    return type;
}

std::string_view type_map_en(std::string_view type) {
    if (type == "solid")
        return "Solid";
    if (type == "part-solid")
        return "Part-solid";
    if (type == "nonsolid")
        return "Nonsolid / ground-glass";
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
    return {};
}

ResultTexts word_result(Language language, double pct, const ResultDetails& details) {
    const Wording& w = wording(language);
    ResultTexts texts;
    texts.res = std::string(w.result_prefix) + format_fixed(pct, 2) + "%";
    texts.prompt = advice_line(language, risk_band(pct));
    texts.detail = detail_line(w, details);
    return texts;
}

}  // namespace pelmira
