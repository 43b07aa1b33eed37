// Every fixed text of the English page, character for character.
#include "text/texts.h"

namespace pelmira {

// Supplies the English wording as one constant table, grouped by page, model, growth, follow-up,
// error and usage texts. Names in braces such as {pct} are slots for values, so their spelling
// must match whatever fills them. Designated initializers must follow the declaration order in
// LanguageTexts. constinit requires a constant initializer, so the table is ready before any
// dynamic initialization runs. Adjacent literals join without a separator, so a piece needs its
// own trailing space. Weights here are only text: editing one changes no calculation. By the
// notes, age 70 adds 0.0287 × 8 = 0.2296, and a 0.4 cm diameter adds about 0.
constinit const LanguageTexts kEnglishTexts{
    .page =
        {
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
            .unit_mm = "mm",
            .unit_cm = "cm",
            .unit_mm3 = "mm³",
            .unit_cm3 = "cm³",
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
            .calculate_brock_name = "Calculate: Brock malignancy risk",
            .calculate_herder_name = "Calculate: after PET-CT (Herder)",
            .calculate_growth_name = "Calculate: growth between two scans",
            .calculate_fleischner_name =
                "Calculate: follow-up of an incidental nodule (Fleischner)",
            .reset = "Reset",
            .about = "About/Sources",
            .result_initial = "Enter inputs then click Calculate",
            .disclaimer = "This assessment is for general reference only and does not replace "
                          "clinical judgment.",
            .out_of_date_notice = "Inputs changed: press Calculate to update the results.",
            .heading_herder = "After PET-CT: Herder model",
            .herder_caption = "Uses the age, nodule diameter, spiculation and upper-lobe location "
                              "above; for nodules with a Brock risk of 10–70%.",
            .smoker_label = "Current or former smoker",
            .cancer_label = "Extrathoracic cancer diagnosed more than 5 years ago",
            .uptake_label = "FDG uptake on PET-CT",
            .uptake_not_done = "PET-CT not done",
            .uptake_absent = "Absent (as background lung)",
            .uptake_faint = "Faint (≤ mediastinal blood pool)",
            .uptake_moderate = "Moderate (> mediastinal blood pool)",
            .uptake_intense = "Intense (well above mediastinal blood pool)",
            .heading_growth = "Growth between two scans: volume doubling time",
            .growth_caption = "A diameter is turned into the volume of a sphere; the BTS VDT "
                              "thresholds are for solid nodules.",
            .earlier_size_label = "Earlier size",
            .later_size_label = "Later size",
            .growth_unit_label = "Unit (both sizes)",
            .interval_label = "Interval (days)",
            .heading_fleischner = "Follow-up of an incidental nodule: Fleischner 2017",
            .fleischner_caption = "Uses the nodule size, type and count above; the size should be "
                                  "the mean of the long and short axes. Not for lung cancer "
                                  "screening, or for patients with a known primary cancer or "
                                  "immunosuppression.",
            .fleischner_risk_label = "Patient risk",
            .risk_unspecified = "Not specified",
            .risk_low = "Low: minimal or no smoking history and no other risk factors",
            .risk_high = "High: smoking history or other risk factors",
            .print_button = "Print…",
            .record_first_line = "Pelmira {version}, {date} {time}",
            .copied = "Copied",
            .heading_brock = "Brock model: malignancy risk",
            .inputs_heading = "Inputs",
            .print_details_title = "Print report",
            .chart_number_label = "Chart number",
            .patient_name_label = "Patient name",
            .logo_missing = "[logo.* not found]\nTried: {path}",
            .open_folder = "(open folder)",
            .face_missing = "[face.png]",
            .sources = "Sources: McWilliams A, et al. NEJM 2013;369:910–919 (Brock/PanCan); "
                       "British Thoracic Society guideline (<10% follow-up; 10–70% PET-CT + "
                       "Herder; >70% consider invasive management). Further steps: Swensen 1997 "
                       "(Mayo); Herder 2005; Callister 2015 (BTS 2015); MacMahon 2017 "
                       "(Fleischner).",
            .about_title = "About/Sources",
            .about_version = "Pelmira {version}",
            .about_heading = "Sources & Notes:",
            .source_brock = "McWilliams A, et al. NEJM 2013;369:910–919 (Brock/PanCan model with "
                            "fractional polynomial size term: diameter^(-0.5)).",
            .source_bts = "British Thoracic Society (BTS) guideline: <10% low risk → CT follow-up; "
                          "10–70% → PET-CT and apply Herder model; >70% → consider invasive "
                          "management.",
            .source_mayo = "Swensen SJ, et al. Arch Intern Med 1997;157:849–855 (Mayo model: "
                           "probability before PET-CT).",
            .source_herder = "Herder GJ, et al. Chest 2005;128:2490–2496 (Herder model: adds the "
                             "FDG uptake on PET-CT).",
            .source_growth = "Callister MEJ, et al. Thorax 2015;70 Suppl 2:ii1–ii54 (BTS pulmonary "
                             "nodule guideline 2015; volume doubling time).",
            .source_fleischner =
                "MacMahon H, et al. Radiology 2017;284:228–243 (Fleischner Society "
                "2017 guideline for incidental pulmonary nodules).",
            .about_note = "Disclaimer: This tool is for decision support only.",
            .window_title = "Pulmonary Nodule Malignancy Risk (Brock)",
            .error_box_title = "Input error",
            .copy_result = "Copy result",
        },
    .brock =
        {
            .result = "Estimated malignancy risk: {pct}%",
            .advice_low = "BTS: Low risk (<10%). CT surveillance is usually recommended.",
            .advice_intermediate = "BTS: Intermediate risk (10–70%). Obtain PET-CT and apply the "
                                   "Herder model to guide management.",
            .advice_high = "BTS: High risk (>70%). Consider surgical resection or tissue "
                           "diagnosis per MDT discussion.",
            .detail = "Age {age}; Sex {sex}; Family history {fh}; Emphysema {emph}; Size {size}; "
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
            .quantity = "{value} {unit}",
            .entered_and_converted = "{entered} ({converted})",
        },
    .herder =
        {
            .result = "Malignancy risk after PET-CT (Herder): {pct}%",
            .advice_low = "Herder: Low risk (<10%). CT surveillance is recommended.",
            .advice_intermediate = "Herder: Intermediate risk (10–70%). Consider image-guided "
                                   "biopsy, weighing individual risk and preference.",
            .advice_high = "Herder: High risk (>70%). Consider excision or non-surgical "
                           "treatment per MDT discussion.",
            .mayo_line = "Mayo: Smoker {smoker}; Extrathoracic cancer {cancer}; log-odds = {lo}, "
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
        },
    .growth =
        {
            .result_doubling = "Volume doubling time (VDT): {vdt} days; volume change {chg}%",
            .result_no_increase = "No volume increase (change {chg}%): no doubling time",
            .advice_not_growth = "BTS: A volume change below 25% is not counted as growth.",
            .advice_under_400 =
                "BTS: VDT under 400 days. Consider biopsy, excision or non-surgical treatment.",
            .advice_400_to_600 = "BTS: VDT of 400–600 days. Discuss biopsy or continued CT "
                                 "surveillance with the patient.",
            .advice_over_600 =
                "BTS: VDT over 600 days. Consider continued surveillance or discharge.",
            .detail = "Earlier {v1}; later {v2}; interval {interval}.",
            .interval_days = "{days} days",
        },
    .fleischner =
        {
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
            .part_solid_large = "CT at 3–6 months to confirm persistence. If unchanged and the "
                                "solid component remains <6 mm, annual CT for 5 years.",
            .multiple_subsolid_small = "CT at 3–6 months. If stable, consider CT at 2 and 4 years.",
            .multiple_subsolid_large =
                "CT at 3–6 months. Subsequent management based on the most suspicious nodule(s).",
            .low_risk = "Low risk: {advice}",
            .high_risk = "High risk: {advice}",
            .detail_diameter = "Mean diameter rounded to the nearest mm: {r} mm.",
            .detail_volume = "Grouped by volume (mm³).",
            .note_age =
                "Note: the Fleischner guideline does not apply to patients younger than 35.",
            .note_part_solid =
                "Note: a persistent part-solid nodule whose solid component is ≥6 mm is highly "
                "suspicious.",
        },
    .errors =
        {
            .not_a_number = "Not a valid number: \"{text}\"",
            .not_a_whole_number = "Not a valid whole number: \"{text}\"",
            .age_out_of_range = "Age out of range",
            .diameter_out_of_range = "Diameter out of range",
            .count_out_of_range = "Count out of range",
            .earlier_size_out_of_range = "Earlier size out of range",
            .later_size_out_of_range = "Later size out of range",
            .interval_out_of_range = "Interval out of range",
            .required = "{field}: required",
            .field = "Field: {field}",
            .field_in_range = "Field: {field} ({range})",
            .age_field = "Age",
            .diameter_field = "Nodule diameter",
            .volume_field = "Nodule volume",
            .count_field = "Nodule count",
            .earlier_size_field = "Earlier size",
            .later_size_field = "Later size",
            .interval_field = "Interval in days",
            .range_above = "more than {min}, at most {max}",
            .range_diameter = "more than {min} mm, at most {max} mm",
            .range_equivalent_diameter = "equivalent diameter more than {min} mm, at most {max} mm",
            .range_whole = "a whole number, at least {min}, at most {max}",
        },
    .usage =
        {
            .launches = "Global launches: {total}",
            .offline = "Global launches: offline",
        },
};

}  // namespace pelmira
