// Every fixed text of the Traditional Chinese page, character for character.
#include "text/texts.h"

namespace pelmira {

// Supplies the Traditional Chinese wording in the same constant type as the English table, but
// with slots that differ in places. The Brock size text takes {size_mm} and the growth detail
// {v1}, {v2} and {days}, with units written into the sentence, so the values must arrive as bare
// numbers in those units. Members left out, such as quantity, interval_days and the range texts,
// keep the defaults LanguageTexts gives them. The out-of-range entries hold just a field name, not
// a full sentence. Plain answers read 有/無 while the upper-lobe answer reads 是/否, which is why the
// two pairs are separate members.
constinit const LanguageTexts kChineseTexts{
    .page =
        {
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
            .unit_mm = "mm",
            .unit_cm = "cm",
            .unit_mm3 = "mm³",
            .unit_cm3 = "cm³",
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
            .calculate_brock_name = "計算：Brock 惡性風險",
            .calculate_herder_name = "計算：PET-CT 後（Herder）",
            .calculate_growth_name = "計算：兩次掃描間的生長",
            .calculate_fleischner_name = "計算：偶發結節的追蹤（Fleischner）",
            .reset = "清除",
            .about = "關於/來源",
            .result_initial = "請輸入參數後按「計算」",
            .disclaimer = "本評估僅做為一般性參考，無法取代臨床判斷。",
            .out_of_date_notice = "輸入已變更，請按「計算」更新結果。",
            .heading_herder = "PET-CT 後：Herder 模型",
            .herder_caption =
                "使用上方的年齡、結節直徑、棘狀與上葉位置；適用於 Brock 風險 10–70% 的結節。",
            .smoker_label = "目前或曾經吸菸",
            .cancer_label = "胸腔外癌症病史（診斷已超過 5 年）",
            .uptake_label = "PET-CT 的 FDG 攝取",
            .uptake_not_done = "未做 PET-CT",
            .uptake_absent = "無攝取（與背景肺組織相同）",
            .uptake_faint = "微弱（≤ 縱膈血池）",
            .uptake_moderate = "中等（> 縱膈血池）",
            .uptake_intense = "強烈（明顯高於縱膈血池）",
            .heading_growth = "兩次掃描間的生長：體積倍增時間",
            .growth_caption = "直徑以球形換算為體積；BTS 的 VDT 界值適用於實性結節。",
            .earlier_size_label = "前次大小",
            .later_size_label = "本次大小",
            .growth_unit_label = "單位（兩次大小）",
            .interval_label = "間隔（天）",
            .heading_fleischner = "偶發結節的追蹤：Fleischner 2017",
            .fleischner_caption = "使用上方的結節大小、型態與數量；大小應為長短軸的平均值。"
                                  "不適用於肺癌篩檢、已知原發癌症或免疫功能低下的病人。",
            .fleischner_risk_label = "病人風險",
            .risk_unspecified = "未指定",
            .risk_low = "低風險：極少或沒有吸菸史及其他危險因子",
            .risk_high = "高風險：有吸菸史或其他危險因子",
            .print_button = "列印…",
            .record_first_line = "Pelmira {version}，{date} {time}",
            .copied = "已複製",
            .heading_brock = "Brock 模型：惡性風險",
            .inputs_heading = "輸入資料",
            .print_details_title = "列印報告",
            .chart_number_label = "病歷號碼",
            .patient_name_label = "病人姓名",
            .logo_missing = "[logo.* not found]\nTried: {path}",
            .open_folder = "(open folder)",
            .face_missing = "[face.png]",
            .sources = "來源：McWilliams A, et al. NEJM 2013;369:910–919（Brock/ PanCan）；BTS "
                       "肺結節指南（<10% 追蹤；10–70% PET-CT + Herder；>70% 考慮侵入性處置）。"
                       "其他步驟：Swensen 1997（Mayo）；Herder 2005；Callister 2015（BTS 2015）；"
                       "MacMahon 2017（Fleischner）。",
            .about_title = "關於/來源",
            .about_version = "Pelmira {version}",
            .about_heading = "來源與說明：",
            .source_brock =
                "McWilliams A, et al. NEJM 2013;369:910–919（Brock/PanCan 模型，含直徑^(-0.5) "
                "尺寸轉換）。",
            .source_bts =
                "British Thoracic Society (BTS) 肺結節指南：<10% 低風險 → 以 CT 追蹤；10–70% "
                "→ PET-CT 並以 Herder 模型整合；>70% → 考慮侵入性處置。",
            .source_mayo = "Swensen SJ, et al. Arch Intern Med 1997;157:849–855（Mayo 模型，PET-CT "
                           "前的機率）。",
            .source_herder =
                "Herder GJ, et al. Chest 2005;128:2490–2496（Herder 模型，加入 PET-CT 的 "
                "FDG 攝取）。",
            .source_growth = "Callister MEJ, et al. Thorax 2015;70 Suppl 2:ii1–ii54（BTS "
                             "肺結節指南 2015；體積倍增時間）。",
            .source_fleischner = "MacMahon H, et al. Radiology 2017;284:228–243（Fleischner 學會 "
                                 "2017 偶發肺結節指引）。",
            .about_note = "注意：本工具僅供臨床決策輔助。",
            .window_title = "Brock (PanCan) 肺結節惡性風險計算器",
            .error_box_title = "輸入錯誤",
            .copy_result = "複製結果",
        },
    .brock =
        {
            .result = "惡性風險估計：{pct}%",
            .advice_low = "BTS：低風險（<10%）。通常建議 CT 追蹤監測。",
            .advice_intermediate =
                "BTS：中間風險（10–70%）。建議安排 PET-CT，並以 Herder 模型整合決策。",
            .advice_high = "BTS：高風險（>70%）。可考慮外科切除或組織診斷（依 MDT 討論）。",
            .detail =
                "年齡 {age} 歲；性別 {sex}；家族史 {fh}；肺氣腫 {emph}；大小 {size}；型態 "
                "{type}；上葉 {upper}；結節數 {count}；棘狀 {spic}。\nlog-odds = {lo}，機率 p = "
                "{p}",
            .size_diameter = "{size_mm} mm 直徑",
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
        },
    .herder =
        {
            .result = "PET-CT 後惡性風險（Herder）：{pct}%",
            .advice_low = "Herder：低風險（<10%）。建議 CT 追蹤監測。",
            .advice_intermediate =
                "Herder：中間風險（10–70%）。考慮影像導引切片，依個人風險與意願決定。",
            .advice_high = "Herder：高風險（>70%）。考慮手術切除或非手術治療（依 MDT 討論）。",
            .mayo_line =
                "Mayo：吸菸 {smoker}；胸腔外癌症病史 {cancer}；log-odds = {lo}，機率 p = {p}。",
            .herder_line = "Herder：FDG 攝取 {uptake}；log-odds = {lo}，機率 p = {p}",
            .yes = "有",
            .no = "無",
            .uptake_absent = "無",
            .uptake_faint = "微弱",
            .uptake_moderate = "中等",
            .uptake_intense = "強烈",
            .note_not_solid = "注意：PET-CT 與 Herder 模型以實性結節驗證。",
            .note_mayo_size = "注意：Mayo 模型建立於 4–30 mm 的結節。",
        },
    .growth =
        {
            .result_doubling = "體積倍增時間（VDT）：{vdt} 天；體積變化 {chg}%",
            .result_no_increase = "體積未增加（變化 {chg}%）：無倍增時間",
            .advice_not_growth = "BTS：體積變化低於 25%，不視為生長。",
            .advice_under_400 = "BTS：VDT 少於 400 天。考慮切片、切除或非手術治療。",
            .advice_400_to_600 = "BTS：VDT 400–600 天。與病人討論切片或持續 CT 追蹤。",
            .advice_over_600 = "BTS：VDT 超過 600 天。考慮持續追蹤或結束追蹤。",
            .detail = "前次 {v1} mm³；本次 {v2} mm³；間隔 {days} 天。",
        },
    .fleischner =
        {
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
        },
    .errors =
        {
            .not_a_number = "不是有效的數字：「{text}」",
            .not_a_whole_number = "不是有效的整數：「{text}」",
            .age_out_of_range = "年齡",
            .diameter_out_of_range = "直徑（mm）",
            .count_out_of_range = "結節數量",
            .earlier_size_out_of_range = "前次大小",
            .later_size_out_of_range = "本次大小",
            .interval_out_of_range = "間隔天數",
        },
    .usage =
        {
            .launches = "使用次數：{total} 次",
            .offline = "全球使用次數：離線",
        },
};

}  // namespace pelmira
