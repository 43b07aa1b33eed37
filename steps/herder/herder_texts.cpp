// The herder step's texts, Chinese then English, character for character.
#include "steps/herder/herder_texts.h"

namespace pelmira {

namespace {

// constinit makes the compiler reject the table unless it can be initialised before any code runs,
// so other static objects may use it without an order problem. The names in braces must be those
// of the template's parameters in HerderTexts, and word_herder passes its values in that parameter
// order: smoker, cancer, lo, p for the Mayo line. The words for yes and no mean having or not
// having, so that they read well after both the smoking and the cancer phrase.
constinit const HerderTexts kChinese{
    .page =
        {
            .heading = "PET-CT 後：Herder 模型",
            .caption =
                "使用上方的年齡、結節直徑、棘狀與上葉位置；適用於 Brock 風險 10–70% 的結節。",
            .calculate_name = "計算：PET-CT 後（Herder）",
            .sources = {{"Swensen SJ, et al. Arch Intern Med 1997;157:849–855（Mayo 模型，PET-CT "
                         "前的機率）。",
                         "Herder GJ, et al. Chest 2005;128:2490–2496（Herder 模型，加入 PET-CT 的 "
                         "FDG 攝取）。"}},
            .footer_source = "Swensen 1997（Mayo）；Herder 2005",
        },
    .smoker_label = "目前或曾經吸菸",
    .cancer_label = "胸腔外癌症病史（診斷已超過 5 年）",
    .uptake_label = "PET-CT 的 FDG 攝取",
    .choice_not_done = "未做 PET-CT",
    .choice_absent = "無攝取（與背景肺組織相同）",
    .choice_faint = "微弱（≤ 縱膈血池）",
    .choice_moderate = "中等（> 縱膈血池）",
    .choice_intense = "強烈（明顯高於縱膈血池）",
    .result = "PET-CT 後惡性風險（Herder）：{pct}%",
    .advice_low = "Herder：低風險（<10%）。建議 CT 追蹤監測。",
    .advice_intermediate = "Herder：中間風險（10–70%）。考慮影像導引切片，依個人風險與意願決定。",
    .advice_high = "Herder：高風險（>70%）。考慮手術切除或非手術治療（依 MDT 討論）。",
    .mayo_line = "Mayo：吸菸 {smoker}；胸腔外癌症病史 {cancer}；log-odds = {lo}，機率 p = {p}。",
    .herder_line = "Herder：FDG 攝取 {uptake}；log-odds = {lo}，機率 p = {p}",
    .yes = "有",
    .no = "無",
    .uptake_absent = "無",
    .uptake_faint = "微弱",
    .uptake_moderate = "中等",
    .uptake_intense = "強烈",
    .note_not_solid = "注意：PET-CT 與 Herder 模型以實性結節驗證。",
    .note_mayo_size = "注意：Mayo 模型建立於 4–30 mm 的結節。",
};

// Keeps the same placeholders as the Chinese table, since one set of fill calls serves both; a
// value of 12.34 for pct ends the result line with 12.34%. The uptake words are in lower case
// because they stand inside the Herder line, and they also serve as the recorded answer. The
// borders 10, 70, 4 and 30 are plain text here: changing kMayoSmallestMm or kMayoLargestMm in the
// step does not change the note, so both tables must be edited with them.
constinit const HerderTexts kEnglish{
    .page =
        {
            .heading = "After PET-CT: Herder model",
            .caption = "Uses the age, nodule diameter, spiculation and upper-lobe location "
                       "above; for nodules with a Brock risk of 10–70%.",
            .calculate_name = "Calculate: after PET-CT (Herder)",
            .sources = {{"Swensen SJ, et al. Arch Intern Med 1997;157:849–855 (Mayo model: "
                         "probability before PET-CT).",
                         "Herder GJ, et al. Chest 2005;128:2490–2496 (Herder model: adds the "
                         "FDG uptake on PET-CT)."}},
            .footer_source = "Swensen 1997 (Mayo); Herder 2005",
        },
    .smoker_label = "Current or former smoker",
    .cancer_label = "Extrathoracic cancer diagnosed more than 5 years ago",
    .uptake_label = "FDG uptake on PET-CT",
    .choice_not_done = "PET-CT not done",
    .choice_absent = "Absent (as background lung)",
    .choice_faint = "Faint (≤ mediastinal blood pool)",
    .choice_moderate = "Moderate (> mediastinal blood pool)",
    .choice_intense = "Intense (well above mediastinal blood pool)",
    .result = "Malignancy risk after PET-CT (Herder): {pct}%",
    .advice_low = "Herder: Low risk (<10%). CT surveillance is recommended.",
    .advice_intermediate =
        "Herder: Intermediate risk (10–70%). Consider image-guided "
        "biopsy, weighing individual risk and preference.",
    .advice_high =
        "Herder: High risk (>70%). Consider excision or non-surgical "
        "treatment per MDT discussion.",
    .mayo_line =
        "Mayo: Smoker {smoker}; Extrathoracic cancer {cancer}; log-odds = {lo}, "
        "p = {p}.",
    .herder_line = "Herder: FDG uptake {uptake}; log-odds = {lo}, p = {p}",
    .yes = "Yes",
    .no = "No",
    .uptake_absent = "absent",
    .uptake_faint = "faint",
    .uptake_moderate = "moderate",
    .uptake_intense = "intense",
    .note_not_solid = "Note: PET-CT and the Herder model were validated on solid nodules.",
    .note_mayo_size = "Note: the Mayo model was derived on nodules of 4–30 mm.",
};

}  // namespace

// The reference is to a table with static storage, so callers may keep it for the whole run
// without copying.
const HerderTexts& herder_texts(Language language) {
    // Only zh selects the Chinese table; another language added to the enumeration would get
    // English until it has a case here.
    return language == Language::zh ? kChinese : kEnglish;
}

}  // namespace pelmira
