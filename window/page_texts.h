// The fixed texts of one language page, character for character.
#pragma once

#include "text/language.h"

namespace pelmira {

struct PageTexts {
    const char* heading_patient;
    const char* age_label;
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
    const char* size_term_note;
    const char* volume_label;
    const char* volume_hint;
    const char* type_label;
    const char* type_solid;
    const char* type_part_solid;
    const char* type_nonsolid;
    const char* upper_lobe_label;
    const char* upper_lobe_note;
    const char* count_label;
    const char* count_note;
    const char* spiculation_label;
    const char* spiculation_note;
    const char* calculate;
    const char* reset;
    const char* about;
    const char* result_initial;
    const char* disclaimer;
};

inline constexpr PageTexts kChineseTexts{
    "基本資訊",
    "年齡（歲）",
    "權重：0.0287 × (Age − 62)",
    "性別",
    "男 (0)",
    "女 (+0.6011)",
    "一等親肺癌家族史",
    "有：+0.2961",
    "肺氣腫",
    "有：+0.2953",
    "結節參數",
    "大小輸入模式",
    "直徑",
    "體積",
    "結節直徑",
    "尺寸項：-5.3854 × ( 直徑(cm)^(-0.5) − 1.5811 )",
    "結節體積",
    "自動換算等效直徑（球形假設）",
    "結節型態",
    "實性 (0)",
    "部份實性 (+0.377)",
    "非實性/毛玻璃 (−0.1276)",
    "位置在上葉",
    "上葉：+0.6581",
    "結節數量（顆）",
    "權重：−0.0824 × (Count − 4)",
    "棘狀 (spiculation)",
    "有：+0.7729",
    "計算",
    "清除",
    "關於/來源",
    "請輸入參數後按「計算」",
    "本評估僅做為一般性參考，無法取代臨床判斷。",
};

inline constexpr PageTexts kEnglishTexts{
    "Patient Factors",
    "Age (years)",
    "Weight: 0.0287 × (Age − 62)",
    "Sex",
    "Male (0)",
    "Female (+0.6011)",
    "First-degree family history of lung cancer",
    "If yes: +0.2961",
    "Emphysema",
    "If yes: +0.2953",
    "Nodule Factors",
    "Size input mode",
    "Diameter",
    "Volume",
    "Nodule diameter",
    "Size term: -5.3854 × ( diameter(cm)^(-0.5) − 1.5811 )",
    "Nodule volume",
    "Auto-convert to equivalent spherical diameter",
    "Nodule type",
    "Solid (0)",
    "Part-solid (+0.377)",
    "Nonsolid / ground-glass (−0.1276)",
    "Located in upper lobe",
    "Upper lobe: +0.6581",
    "Nodule count",
    "Weight: −0.0824 × (Count − 4)",
    "Spiculation",
    "If present: +0.7729",
    "Calculate",
    "Reset",
    "About/Sources",
    "Enter inputs then click Calculate",
    "This assessment is for general reference only and does not replace clinical judgment.",
};

constexpr const PageTexts& page_texts(Language language) {
    return language == Language::zh ? kChineseTexts : kEnglishTexts;
}

// The About/Sources box: title and the four lines joined by line feeds.
inline constexpr const char* kAboutTitleZh = "關於/來源";
inline constexpr const char* kAboutTitleEn = "About/Sources";
inline constexpr const char* kAboutMessageZh =
    "來源與說明：\n"
    "  • McWilliams A, et al. NEJM 2013;369:910–919（Brock/PanCan 模型，含直徑^(-0.5) "
    "尺寸轉換）。\n"
    "  • British Thoracic Society (BTS) 肺結節指南：<10% 低風險 → 以 CT 追蹤；10–70% → PET-CT "
    "並以 Herder 模型整合；>70% → 考慮侵入性處置。\n"
    "注意：本工具僅供臨床決策輔助。";
inline constexpr const char* kAboutMessageEn =
    "Sources & Notes:\n"
    "  • McWilliams A, et al. NEJM 2013;369:910–919 (Brock/PanCan model with fractional "
    "polynomial size term: diameter^(-0.5)).\n"
    "  • British Thoracic Society (BTS) guideline: <10% low risk → CT follow-up; 10–70% → PET-CT "
    "and apply Herder model; >70% → consider invasive management.\n"
    "Disclaimer: This tool is for decision support only.";

// The footer's credit link, which also names the face picture for screen readers.
inline constexpr const char* kCreditText = "Provided by YTer Orvessa";

inline constexpr const char* kWindowTitle =
    "Brock (PanCan) 肺結節惡性風險計算器  /  Pulmonary Nodule Malignancy Risk (Brock)";
inline constexpr const char* kErrorBoxTitle = "輸入錯誤 / Input error";
// The context-menu action that copies a page's result, advice and detail lines.
inline constexpr const char* kCopyResult = "複製結果 / Copy result";
inline constexpr const char* kTabChinese = "中文";
inline constexpr const char* kTabEnglish = "English";

}  // namespace pelmira
