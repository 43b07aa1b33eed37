// The fixed texts of the window, character for character: one table for each page language,
// and the few texts that both languages share.
#pragma once

#include "text/language.h"

namespace pelmira {

// Holds the window's wording as constant data. The struct is a record of string pointers, two
// tables fill it, and one function picks a table by language. Strings that must serve both
// languages at once stand apart as single constants. All of it is constexpr with static storage,
// so it needs no set-up and the pointers stay valid for the whole run. The weights in the notes
// are typed into the strings and nothing here calculates with them, so a changed weight has to be
// edited by hand in both tables.
struct PageTexts {
    // The notebook tab and the page header.
    const char* tab;
    const char* title;
    const char* logo_name;
    // The form, row by row.
    const char* heading_patient;
    const char* age_label;
    // The weight is counted from 62 years: an age of 70 adds 0.0287 × 8 = 0.2296, and an age below
    // 62 lowers the sum.
    const char* age_note;
    const char* sex_label;
    const char* male;
    const char* female;
    const char* family_history_label;
    const char* family_history_note;
    const char* emphysema_label;
    const char* emphysema_note;
    const char* heading_nodule;
    const char* size_mode_label;
    const char* mode_diameter;
    const char* mode_volume;
    const char* diameter_label;
    // The term takes centimetres. It is zero at 4 mm, since 0.4^(-0.5) is 1.5811, and at 10 mm it
    // is -5.3854 × (1 − 1.5811), about +3.129.
    const char* size_term_note;
    const char* volume_label;
    // The equivalent diameter is that of a sphere with the same volume, the cube root of 6V/π:
    // 523.6 mm³ gives about 10 mm.
    const char* volume_hint;
    const char* type_label;
    const char* type_solid;
    const char* type_part_solid;
    const char* type_nonsolid;
    const char* upper_lobe_label;
    const char* upper_lobe_note;
    const char* count_label;
    // The weight is negative and counted from four nodules, so one nodule adds −0.0824 × (1 − 4) =
    // +0.2472 and six take away 0.1648.
    const char* count_note;
    const char* spiculation_label;
    const char* spiculation_note;
    // The buttons, the result area and the disclaimer.
    const char* calculate;
    const char* reset;
    const char* about;
    // This text quotes the wording of the `calculate` button, so the two have to change together
    // in each language.
    const char* result_initial;
    const char* disclaimer;
    // The footer's sources and the About/Sources box (its lines joined by line feeds).
    const char* sources;
    const char* about_title;
    const char* about_message;
};

// Designated initialisers must follow the order in which the struct declares its members. A member
// left out still compiles and becomes a null pointer, so a new text needs an entry in both tables.
inline constexpr PageTexts kChineseTexts{
    .tab = "中文",
    .title = "Brock (PanCan/McWilliams) 肺結節惡性風險計算器",
    .logo_name = "Pelmira 標誌",
    .heading_patient = "基本資訊",
    .age_label = "年齡（歲）",
    .age_note = "權重：0.0287 × (Age − 62)",
    .sex_label = "性別",
    .male = "男 (0)",
    .female = "女 (+0.6011)",
    .family_history_label = "一等親肺癌家族史",
    .family_history_note = "有：+0.2961",
    .emphysema_label = "肺氣腫",
    .emphysema_note = "有：+0.2953",
    .heading_nodule = "結節參數",
    .size_mode_label = "大小輸入模式",
    .mode_diameter = "直徑",
    .mode_volume = "體積",
    .diameter_label = "結節直徑",
    .size_term_note = "尺寸項：-5.3854 × ( 直徑(cm)^(-0.5) − 1.5811 )",
    .volume_label = "結節體積",
    .volume_hint = "自動換算等效直徑（球形假設）",
    .type_label = "結節型態",
    .type_solid = "實性 (0)",
    .type_part_solid = "部份實性 (+0.377)",
    .type_nonsolid = "非實性/毛玻璃 (−0.1276)",
    .upper_lobe_label = "位置在上葉",
    .upper_lobe_note = "上葉：+0.6581",
    .count_label = "結節數量（顆）",
    .count_note = "權重：−0.0824 × (Count − 4)",
    .spiculation_label = "棘狀 (spiculation)",
    .spiculation_note = "有：+0.7729",
    .calculate = "計算",
    .reset = "清除",
    .about = "關於/來源",
    .result_initial = "請輸入參數後按「計算」",
    .disclaimer = "本評估僅做為一般性參考，無法取代臨床判斷。",
    .sources =
        "來源：McWilliams A, et al. NEJM 2013;369:910–919（Brock/ PanCan）；BTS "
        "肺結節指南（<10% 追蹤；10–70% PET-CT + Herder；>70% 考慮侵入性處置）。",
    .about_title = "關於/來源",
    .about_message =
        "來源與說明：\n"
        "  • McWilliams A, et al. NEJM 2013;369:910–919（Brock/PanCan 模型，含直徑^(-0.5) "
        "尺寸轉換）。\n"
        "  • British Thoracic Society (BTS) 肺結節指南：<10% 低風險 → 以 CT 追蹤；10–70% → PET-CT "
        "並以 Herder 模型整合；>70% → 考慮侵入性處置。\n"
        "注意：本工具僅供臨床決策輔助。",
};

// Adjacent literals are joined with nothing between them, so a piece that breaks off between words
// has to keep its trailing space. This table also holds characters outside ASCII, such as × and −,
// and needs the same source encoding as the Chinese one.
inline constexpr PageTexts kEnglishTexts{
    .tab = "English",
    .title = "Pulmonary Nodule Malignancy Risk (Brock / PanCan / McWilliams)",
    .logo_name = "Pelmira logo",
    .heading_patient = "Patient Factors",
    .age_label = "Age (years)",
    .age_note = "Weight: 0.0287 × (Age − 62)",
    .sex_label = "Sex",
    .male = "Male (0)",
    .female = "Female (+0.6011)",
    .family_history_label = "First-degree family history of lung cancer",
    .family_history_note = "If yes: +0.2961",
    .emphysema_label = "Emphysema",
    .emphysema_note = "If yes: +0.2953",
    .heading_nodule = "Nodule Factors",
    .size_mode_label = "Size input mode",
    .mode_diameter = "Diameter",
    .mode_volume = "Volume",
    .diameter_label = "Nodule diameter",
    .size_term_note = "Size term: -5.3854 × ( diameter(cm)^(-0.5) − 1.5811 )",
    .volume_label = "Nodule volume",
    .volume_hint = "Auto-convert to equivalent spherical diameter",
    .type_label = "Nodule type",
    .type_solid = "Solid (0)",
    .type_part_solid = "Part-solid (+0.377)",
    .type_nonsolid = "Nonsolid / ground-glass (−0.1276)",
    .upper_lobe_label = "Located in upper lobe",
    .upper_lobe_note = "Upper lobe: +0.6581",
    .count_label = "Nodule count",
    .count_note = "Weight: −0.0824 × (Count − 4)",
    .spiculation_label = "Spiculation",
    .spiculation_note = "If present: +0.7729",
    .calculate = "Calculate",
    .reset = "Reset",
    .about = "About/Sources",
    .result_initial = "Enter inputs then click Calculate",
    .disclaimer =
        "This assessment is for general reference only and does not replace clinical judgment.",
    .sources =
        "Sources: McWilliams A, et al. NEJM 2013;369:910–919 (Brock/PanCan); British Thoracic "
        "Society guideline (<10% follow-up; 10–70% PET-CT + Herder; >70% consider invasive "
        "management).",
    .about_title = "About/Sources",
    .about_message =
        "Sources & Notes:\n"
        "  • McWilliams A, et al. NEJM 2013;369:910–919 (Brock/PanCan model with fractional "
        "polynomial size term: diameter^(-0.5)).\n"
        "  • British Thoracic Society (BTS) guideline: <10% low risk → CT follow-up; 10–70% → "
        "PET-CT "
        "and apply Herder model; >70% → consider invasive management.\n"
        "Disclaimer: This tool is for decision support only.",
};

// The reference is to a constant that outlives every caller, so it can be kept.
constexpr const PageTexts& page_texts(Language language) {
    // Every value other than `zh` gets English, so a further language would show English until it
    // has a branch here.
    return language == Language::zh ? kChineseTexts : kEnglishTexts;
}

// The footer's credit link, which also names the face picture for screen readers.
inline constexpr const char* kCreditText = "Provided by YTer Orvessa";

// Carries both languages in one string, so it does not depend on which page is open.
inline constexpr const char* kWindowTitle =
    "Brock (PanCan) 肺結節惡性風險計算器  /  Pulmonary Nodule Malignancy Risk (Brock)";
inline constexpr const char* kErrorBoxTitle = "輸入錯誤 / Input error";
// The context-menu action that copies a page's result, advice and detail lines.
inline constexpr const char* kCopyResult = "複製結果 / Copy result";

}  // namespace pelmira
