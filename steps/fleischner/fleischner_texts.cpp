// The fleischner step's texts, Chinese then English, character for character.
#include "steps/fleischner/fleischner_texts.h"

namespace pelmira {

namespace {

// constinit makes the compiler refuse a table that it cannot build at compile time, so code
// running during start-up can already read it. The designated initialisers must follow the member
// order of FleischnerTexts. A member left out is initialised from an empty list, which need not be
// an error, so give a new member an entry in both tables. Names in braces are the placeholders
// declared with each TextTemplate. The separators belong to the template, not to the inserted
// words: 實性, 單一 and 6–8 mm in result read "Fleischner 2017：實性，單一，6–8 mm".
constinit const FleischnerTexts kChinese{
    .page =
        {
            .heading = "偶發結節的追蹤：Fleischner 2017",
            .caption = "使用上方的結節大小、型態與數量；大小應為長短軸的平均值。"
                       "不適用於肺癌篩檢、已知原發癌症或免疫功能低下的病人。",
            .calculate_name = "計算：偶發結節的追蹤（Fleischner）",
            .sources = {{"MacMahon H, et al. Radiology 2017;284:228–243（Fleischner 學會 "
                         "2017 偶發肺結節指引）。",
                         ""}},
            .footer_source = "MacMahon 2017（Fleischner）",
        },
    .risk_label = "病人風險",
    .risk_unspecified = "未指定",
    .risk_low = "低風險：極少或沒有吸菸史及其他危險因子",
    .risk_high = "高風險：有吸菸史或其他危險因子",
    .result = "Fleischner 2017：{type}，{number}，{size}",
    .type_solid = "實性",
    .type_part_solid = "部份實性",
    .type_ground_glass = "毛玻璃",
    .single = "單一",
    .multiple = "多發",
    .size_below_6_mm = "<6 mm",
    .size_6_to_8_mm = "6–8 mm",
    .size_above_8_mm = ">8 mm",
    .size_from_6_mm = "≥6 mm",
    .size_below_100_mm3 = "<100 mm³",
    .size_100_to_250_mm3 = "100–250 mm³",
    .size_above_250_mm3 = ">250 mm³",
    .size_from_100_mm3 = "≥100 mm³",
    .none = "不需常規追蹤。",
    .optional_12_months = "可選擇於 12 個月時 CT 追蹤。",
    .single_mid_low = "6–12 個月時 CT，之後考慮 18–24 個月時 CT。",
    .single_mid_high = "6–12 個月時 CT，之後 18–24 個月時 CT。",
    .single_large = "考慮 3 個月時 CT、PET-CT 或組織取樣。",
    .multiple_low = "3–6 個月時 CT，之後考慮 18–24 個月時 CT。",
    .multiple_high = "3–6 個月時 CT，之後 18–24 個月時 CT。",
    .ground_glass_large = "6–12 個月時 CT 確認持續存在，之後每 2 年 CT，直到滿 5 年。",
    .part_solid_large =
        "3–6 個月時 CT 確認持續存在；若無變化且實性部分仍小於 6 mm，每年 CT，共 5 年。",
    .multiple_subsolid_small = "3–6 個月時 CT；若穩定，考慮於 2 年及 4 年時 CT。",
    .multiple_subsolid_large = "3–6 個月時 CT；之後依最可疑的結節處理。",
    .low_risk = "低風險：{advice}",
    .high_risk = "高風險：{advice}",
    .detail_diameter = "平均直徑四捨五入為 {r} mm。",
    .detail_volume = "依體積（mm³）分組。",
    .note_age = "注意：Fleischner 指引不適用於 35 歲以下的病人。",
    .note_part_solid = "注意：持續存在、實性部分 ≥6 mm 的部份實性結節應視為高度可疑。",
};

// Literals side by side are joined with nothing between them, so a piece that breaks between two
// words must end in a space. The type and number words are lower case because they land inside the
// result line: "Fleischner 2017: solid, single, 6–8 mm". Each recommendation ends with its own
// full stop, so low_risk and high_risk add none: low_risk around single_mid_low gives "Low risk:
// CT at 6–12 months, then consider CT at 18–24 months." The size words hold a three-way and a
// two-way split: ≥6 mm spans 6–8 mm and >8 mm together, and 8 mm itself belongs to the middle
// class.
constinit const FleischnerTexts kEnglish{
    .page =
        {
            .heading = "Follow-up of an incidental nodule: Fleischner 2017",
            .caption = "Uses the nodule size, type and count above; the size should be "
                       "the mean of the long and short axes. Not for lung cancer "
                       "screening, or for patients with a known primary cancer or "
                       "immunosuppression.",
            .calculate_name = "Calculate: follow-up of an incidental nodule (Fleischner)",
            .sources = {{"MacMahon H, et al. Radiology 2017;284:228–243 (Fleischner Society "
                         "2017 guideline for incidental pulmonary nodules).",
                         ""}},
            .footer_source = "MacMahon 2017 (Fleischner)",
        },
    .risk_label = "Patient risk",
    .risk_unspecified = "Not specified",
    .risk_low = "Low: minimal or no smoking history and no other risk factors",
    .risk_high = "High: smoking history or other risk factors",
    .result = "Fleischner 2017: {type}, {number}, {size}",
    .type_solid = "solid",
    .type_part_solid = "part-solid",
    .type_ground_glass = "ground-glass",
    .single = "single",
    .multiple = "multiple",
    .size_below_6_mm = "<6 mm",
    .size_6_to_8_mm = "6–8 mm",
    .size_above_8_mm = ">8 mm",
    .size_from_6_mm = "≥6 mm",
    .size_below_100_mm3 = "<100 mm³",
    .size_100_to_250_mm3 = "100–250 mm³",
    .size_above_250_mm3 = ">250 mm³",
    .size_from_100_mm3 = "≥100 mm³",
    .none = "No routine follow-up.",
    .optional_12_months = "Optional CT at 12 months.",
    .single_mid_low = "CT at 6–12 months, then consider CT at 18–24 months.",
    .single_mid_high = "CT at 6–12 months, then CT at 18–24 months.",
    .single_large = "Consider CT at 3 months, PET-CT, or tissue sampling.",
    .multiple_low = "CT at 3–6 months, then consider CT at 18–24 months.",
    .multiple_high = "CT at 3–6 months, then CT at 18–24 months.",
    .ground_glass_large =
        "CT at 6–12 months to confirm persistence, then CT every 2 years until 5 years.",
    .part_solid_large =
        "CT at 3–6 months to confirm persistence. If unchanged and the "
        "solid component remains <6 mm, annual CT for 5 years.",
    .multiple_subsolid_small = "CT at 3–6 months. If stable, consider CT at 2 and 4 years.",
    .multiple_subsolid_large =
        "CT at 3–6 months. Subsequent management based on the most suspicious nodule(s).",
    .low_risk = "Low risk: {advice}",
    .high_risk = "High risk: {advice}",
    .detail_diameter = "Mean diameter rounded to the nearest mm: {r} mm.",
    .detail_volume = "Grouped by volume (mm³).",
    .note_age = "Note: the Fleischner guideline does not apply to patients younger than 35.",
    .note_part_solid =
        "Note: a persistent part-solid nodule whose solid component is ≥6 mm is highly "
        "suspicious.",
};

}  // namespace

// Only Language::zh is tested for, so a language added to the enum would get the English table
// until this choice is extended. The reference is to a constant with static storage: nothing is
// copied, and a caller may keep it, or a reference to one of its members, for as long as the
// program runs.
const FleischnerTexts& fleischner_texts(Language language) {
    return language == Language::zh ? kChinese : kEnglish;
}

}  // namespace pelmira
