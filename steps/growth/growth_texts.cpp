// The growth step's texts, Chinese then English, character for character.
#include "steps/growth/growth_texts.h"

namespace pelmira {

namespace {

// The limits 25, 400 and 600 in the advice lines repeat constants of growth_step.cpp, so changing
// one there means rewording it in both tables. {chg} arrives with its sign but without the percent
// sign, which the template adds; {vdt} arrives as a bare number of days. {v1}, {v2} and {interval}
// already carry their units, so detail adds none. The range texts here are the bare entry names,
// where the English ones say "out of range".
constinit const GrowthTexts kChinese{
    .page =
        {
            .heading = "兩次掃描間的生長：體積倍增時間",
            .caption = "直徑以球形換算為體積；BTS 的 VDT 界值適用於實性結節。",
            .calculate_name = "計算：兩次掃描間的生長",
            .sources = {{"Callister MEJ, et al. Thorax 2015;70 Suppl 2:ii1–ii54（BTS "
                         "肺結節指南 2015；體積倍增時間）。",
                         ""}},
            .footer_source = "Callister 2015（BTS 2015）",
        },
    .earlier_size_label = "前次大小",
    .later_size_label = "本次大小",
    .unit_label = "單位（兩次大小）",
    .interval_label = "間隔（天）",
    .earlier_size_field = "前次大小",
    .later_size_field = "本次大小",
    .interval_field = "間隔天數",
    .earlier_size_out_of_range = "前次大小",
    .later_size_out_of_range = "本次大小",
    .interval_out_of_range = "間隔天數",
    .result_doubling = "體積倍增時間（VDT）：{vdt} 天；體積變化 {chg}%",
    .result_no_increase = "體積未增加（變化 {chg}%）：無倍增時間",
    .advice_not_growth = "BTS：體積變化低於 25%，不視為生長。",
    .advice_under_400 = "BTS：VDT 少於 400 天。考慮切片、切除或非手術治療。",
    .advice_400_to_600 = "BTS：VDT 400–600 天。與病人討論切片或持續 CT 追蹤。",
    .advice_over_600 = "BTS：VDT 超過 600 天。考慮持續追蹤或結束追蹤。",
    .detail = "前次 {v1}；本次 {v2}；間隔 {interval}。",
    .interval_days = "{days} 天",
};

// "400–600 days" includes both ends, as growth_advice does. The interval is built in two steps: a
// typed 30 fills interval_days as "30 days", which then goes into detail as "interval 30 days."
// with the full stop from detail.
constinit const GrowthTexts kEnglish{
    .page =
        {
            .heading = "Growth between two scans: volume doubling time",
            .caption = "A diameter is turned into the volume of a sphere; the BTS VDT "
                       "thresholds are for solid nodules.",
            .calculate_name = "Calculate: growth between two scans",
            .sources = {{"Callister MEJ, et al. Thorax 2015;70 Suppl 2:ii1–ii54 (BTS pulmonary "
                         "nodule guideline 2015; volume doubling time).",
                         ""}},
            .footer_source = "Callister 2015 (BTS 2015)",
        },
    .earlier_size_label = "Earlier size",
    .later_size_label = "Later size",
    .unit_label = "Unit (both sizes)",
    .interval_label = "Interval (days)",
    .earlier_size_field = "Earlier size",
    .later_size_field = "Later size",
    .interval_field = "Interval in days",
    .earlier_size_out_of_range = "Earlier size out of range",
    .later_size_out_of_range = "Later size out of range",
    .interval_out_of_range = "Interval out of range",
    .result_doubling = "Volume doubling time (VDT): {vdt} days; volume change {chg}%",
    .result_no_increase = "No volume increase (change {chg}%): no doubling time",
    .advice_not_growth = "BTS: A volume change below 25% is not counted as growth.",
    .advice_under_400 =
        "BTS: VDT under 400 days. Consider biopsy, excision or non-surgical treatment.",
    .advice_400_to_600 =
        "BTS: VDT of 400–600 days. Discuss biopsy or continued CT "
        "surveillance with the patient.",
    .advice_over_600 = "BTS: VDT over 600 days. Consider continued surveillance or discharge.",
    .detail = "Earlier {v1}; later {v2}; interval {interval}.",
    .interval_days = "{days} days",
};

}  // namespace

// Anything other than Language::zh gets English. The returned table is a constant with static
// storage, so views into its texts, such as the advice line, remain valid after the call.
const GrowthTexts& growth_texts(Language language) {
    return language == Language::zh ? kChinese : kEnglish;
}

}  // namespace pelmira
