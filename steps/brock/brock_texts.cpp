// The brock step's texts, Chinese then English, character for character.
#include "steps/brock/brock_texts.h"

namespace pelmira {

namespace {

// Constant-initialised, so the table is ready before any dynamic initialisation in the program can
// ask for it. The names in braces are those of the TextTemplate members in the header. The detail
// puts 歲 after {age}, so the value filled in must be a bare number. The advice repeats the 10% and
// 70% limits in words, and a change to the bands has to be made here too.
constinit const BrockTexts kChinese{
    .page =
        {
            .heading = "Brock 模型：惡性風險",
            .caption = "",
            .calculate_name = "計算：Brock 惡性風險",
            .sources =
                {{"McWilliams A, et al. NEJM 2013;369:910–919（Brock/PanCan 模型，含直徑^(-0.5) "
                  "尺寸轉換）。",
                  "British Thoracic Society (BTS) 肺結節指南：<10% 低風險 → 以 CT 追蹤；10–70% "
                  "→ PET-CT 並以 Herder 模型整合；>70% → 考慮侵入性處置。"}},
            .footer_source = "McWilliams A, et al. NEJM 2013;369:910–919（Brock/ PanCan）；BTS "
                             "肺結節指南（<10% 追蹤；10–70% PET-CT + Herder；>70% 考慮侵入性處置）",
        },
    .result = "惡性風險估計：{pct}%",
    .advice_low = "BTS：低風險（<10%）。通常建議 CT 追蹤監測。",
    .advice_intermediate = "BTS：中間風險（10–70%）。建議安排 PET-CT，並以 Herder 模型整合決策。",
    .advice_high = "BTS：高風險（>70%）。可考慮外科切除或組織診斷（依 MDT 討論）。",
    .detail =
        "年齡 {age} 歲；性別 {sex}；家族史 {fh}；肺氣腫 {emph}；大小 {size}；型態 "
        "{type}；上葉 {upper}；結節數 {count}；棘狀 {spic}。\nlog-odds = {lo}，機率 p = "
        "{p}",
    .size_diameter = "{size} 直徑",
    .volume_suffix = "（由體積 {volume} {unit} 換算）",
    .female = "女",
    .male = "男",
    .yes = "有",
    .no = "無",
    .upper_yes = "是",
    .upper_no = "否",
    .type_solid = "實性",
    .type_part_solid = "部份實性",
    .type_nonsolid = "非實性/毛玻璃",
};

// The members stand in the order of the struct, as designated initialisers require. The volume
// suffix opens with a space because it is appended directly to the diameter, while the Chinese one
// opens with a full-width bracket and needs none. The words for yes and for the upper lobe are the
// same here but differ in Chinese (有 and 是), which is why the struct keeps them apart.
constinit const BrockTexts kEnglish{
    .page =
        {
            .heading = "Brock model: malignancy risk",
            .caption = "",
            .calculate_name = "Calculate: Brock malignancy risk",
            .sources = {{"McWilliams A, et al. NEJM 2013;369:910–919 (Brock/PanCan model with "
                         "fractional polynomial size term: diameter^(-0.5)).",
                         "British Thoracic Society (BTS) guideline: <10% low risk → CT follow-up; "
                         "10–70% → PET-CT and apply Herder model; >70% → consider invasive "
                         "management."}},
            .footer_source = "McWilliams A, et al. NEJM 2013;369:910–919 (Brock/PanCan); British "
                             "Thoracic Society guideline (<10% follow-up; 10–70% PET-CT + Herder; "
                             ">70% consider invasive management)",
        },
    .result = "Estimated malignancy risk: {pct}%",
    .advice_low = "BTS: Low risk (<10%). CT surveillance is usually recommended.",
    .advice_intermediate =
        "BTS: Intermediate risk (10–70%). Obtain PET-CT and apply the "
        "Herder model to guide management.",
    .advice_high =
        "BTS: High risk (>70%). Consider surgical resection or tissue "
        "diagnosis per MDT discussion.",
    .detail =
        "Age {age}; Sex {sex}; Family history {fh}; Emphysema {emph}; Size {size}; "
        "Type {type}; Upper lobe {upper}; Count {count}; Spiculation {spic}.\n"
        "log-odds = {lo}, p = {p}",
    .size_diameter = "{size} diameter",
    .volume_suffix = " (from volume {volume} {unit})",
    .female = "Female",
    .male = "Male",
    .yes = "Yes",
    .no = "No",
    .upper_yes = "Yes",
    .upper_no = "No",
    .type_solid = "Solid",
    .type_part_solid = "Part-solid",
    .type_nonsolid = "Nonsolid / ground-glass",
};

}  // namespace

// A language other than zh gets the English table. The reference is to a table with static
// storage, so callers may keep it for the whole run.
const BrockTexts& brock_texts(Language language) {
    return language == Language::zh ? kChinese : kEnglish;
}

}  // namespace pelmira
