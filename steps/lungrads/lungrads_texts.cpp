// The Lung-RADS step's texts, Chinese then English, character for character.
#include "steps/lungrads/lungrads_texts.h"

namespace pelmira {

namespace {

// Holds the step's whole wording as two constant tables with the same fields, one for each
// language, and hands out one of them by language. Nothing is computed here: words in braces, such
// as {category}, stand for values filled in elsewhere, so they must stay exactly as spelled when a
// sentence is reworded or its word order changes. constinit makes the compiler reject a table that
// would need code run at startup, so the texts are ready before any other static object could ask
// for them. Limits quoted in the wording, such as 1.5 mm or <10 mm, are plain text and must be
// kept in step with the classification rules by hand.
constinit const LungRadsTexts kChinese{
    .page =
        {
            .heading = "肺癌篩檢 LDCT：Lung-RADS v2022",
            .caption = "依最可疑的發現分類；大小取上方的結節大小：直徑視為長短軸的平均值（取至 0.1 "
                       "mm），體積取至整數 mm³。與前次篩檢的比較依放射科判讀。不分類非典型肺囊腫。",
            .calculate_name = "計算：肺癌篩檢（Lung-RADS）",
            .sources = {{"American College of Radiology. Lung-RADS v2022；Christensen J, et al. "
                         "CHEST 2024;165:738–753（肺癌篩檢 LDCT 分類）。",
                         ""}},
            .footer_source = "ACR 2022（Lung-RADS）",
        },
    .exam_label = "篩檢檢查",
    .exam_none = "非篩檢 CT",
    .exam_baseline = "首次（基準）篩檢",
    .exam_follow_up = "追蹤篩檢",
    .finding_label = "最可疑的發現",
    .finding_nodule = "結節（上方的型態與大小）",
    .finding_juxtapleural = "胸膜旁實性結節：邊緣平滑，呈卵圓、透鏡或三角形",
    .finding_benign = "無結節，或具良性鈣化或含脂肪的結節",
    .finding_airway_central = "氣道病灶：節段或更近端",
    .finding_airway_subsegmental = "氣道病灶：次節段",
    .finding_not_evaluable = "部分或全部肺部無法評估",
    .finding_prior_pending = "正在調閱先前的胸部 CT 以供比較",
    .finding_infection = "疑似感染或發炎的變化",
    .change_label = "與前次篩檢相比",
    .change_unspecified = "未選",
    .change_new = "新出現",
    .change_growing = "生長：12 個月內平均直徑（部份實性結節為其實性部分）增加超過 1.5 mm",
    .change_slow = "多次篩檢間緩慢生長",
    .change_stable = "穩定或縮小",
    .prior_label = "前次類別",
    .prior_1_or_2 = "1 或 2 類",
    .prior_3 = "3 類",
    .prior_4a = "4A 類",
    .prior_4b_benign = "4B 類，檢查後證實為良性",
    .prior_4b_not_benign = "4B 類，未證實為良性",
    .prior_note =
        "前次為 4X 時，選其 3、4A 或 4B（未證實良性）類，並在仍有可疑特徵時勾選 4X；前次為 0 "
        "類時，依基準或新出現分類。",
    .solid_label = "實性部分（mm）",
    .x_label = "另有增加惡性懷疑的特徵（4X）",
    .s_label = "有與肺癌無關、具臨床意義的發現（S）",
    .change_not_chosen = "與前次篩檢相比",
    .solid_field = "實性部分",
    .solid_out_of_range = "實性部分（mm）",
    .result = "Lung-RADS v2022：{category} 類（{descriptor}）",
    .descriptor_0 = "不完整",
    .descriptor_1 = "陰性",
    .descriptor_2 = "良性外觀或表現",
    .descriptor_3 = "可能良性",
    .descriptor_4a = "可疑",
    .descriptor_4b = "非常可疑",
    .descriptor_4x = "具增加懷疑的特徵",
    .not_classified = "Lung-RADS v2022：未分類",
    .advice_0a = "需補充肺癌篩檢 CT 影像。",
    .advice_0b = "需與先前的胸部 CT 比較。",
    .advice_0c = "1–3 個月後 LDCT 追蹤，屆時依最可疑的結節重新分類。",
    .advice_annual = "繼續每年篩檢：12 個月後 LDCT。",
    .advice_3 = "6 個月後 LDCT。",
    .advice_4a = "3 個月後 LDCT；若有 ≥8 mm 的實性結節或實性部分，可考慮 PET-CT。",
    .advice_4b =
        "診斷性胸部 CT（可加顯影劑）、PET-CT（≥8 mm "
        "的實性結節或實性部分）和/或組織取樣，依惡性機率與共病決定。",
    .advice_airway_4b = "進一步診斷檢查與臨床評估，考慮支氣管鏡檢查。",
    .advice_not_classified = "Lung-RADS v2022 未為生長中的次節段氣道病灶定出類別，請依放射科判讀。",
    .advice_s = "S：另有與肺癌無關的顯著發現，請另行處理。",
    .detail = "{exam}；{finding}",
    .read_baseline = "基準篩檢",
    .read_follow_up = "追蹤篩檢",
    .read_follow_up_change = "追蹤篩檢，{change}",
    .read_new = "新出現",
    .read_growing = "生長",
    .read_slow = "緩慢生長",
    .read_stable = "穩定或縮小",
    .read_prior = "，前次 {prior}",
    .read_prior_1_or_2 = "1 或 2 類",
    .read_prior_3 = "3 類",
    .read_prior_4a = "4A 類",
    .read_prior_4b_benign = "4B 類（良性）",
    .read_prior_4b_not_benign = "4B 類（未證實良性）",
    .nodule_by_diameter = "{type}結節，平均直徑 {s} mm",
    .type_solid = "實性",
    .type_part_solid = "部份實性",
    .type_ground_glass = "毛玻璃",
    .nodule_by_volume = "{type}結節，體積 {v} mm³",
    .solid_component = "，實性部分 {c} mm",
    .juxtapleural = "胸膜旁",
    .note_juxtapleural =
        "注意：胸膜旁規則僅適用於基準或新出現、<10 mm 的實性結節；已依一般結節分類。",
    .note_4x = "注意：4X 只適用於 3 類與 4 類。",
    .note_screening = "注意：篩檢檢查依 Lung-RADS 處置；上方 Fleischner 指引不適用於篩檢。",
    .yes = "有",
    .no = "無",
};

// Mirrors the Chinese table field by field, and a change to one nearly always needs the same
// change in the other. Designated initializers must follow the declaration order of LungRadsTexts,
// and a field left out still compiles unless it lacks a default, so compare both tables after
// adding one. Fragments carry their own joints: read_prior and solid_component open with a comma,
// and "juxtapleural " ends in a space that Chinese does not need. With type_part_solid,
// nodule_by_diameter gives "part-solid nodule, mean diameter {s} mm", and solid_component can
// follow it directly. The read_ and type_ texts are lower case because they stand inside a
// sentence, unlike the form labels.
constinit const LungRadsTexts kEnglish{
    .page =
        {
            .heading = "Lung cancer screening LDCT: Lung-RADS v2022",
            .caption = "Classifies the most suspicious finding. The size is the nodule size above: "
                       "a diameter as the mean of the long and short axes (to 0.1 mm), a volume to "
                       "the whole mm³. The change since the prior screen is the radiologist's "
                       "reading. Atypical pulmonary cysts are not classified here.",
            .calculate_name = "Calculate: lung cancer screening (Lung-RADS)",
            .sources = {{"American College of Radiology. Lung-RADS v2022; Christensen J, et al. "
                         "CHEST 2024;165:738–753 (lung cancer screening LDCT categories).",
                         ""}},
            .footer_source = "ACR 2022 (Lung-RADS)",
        },
    .exam_label = "Screening exam",
    .exam_none = "Not a screening CT",
    .exam_baseline = "Baseline screen",
    .exam_follow_up = "Follow-up screen",
    .finding_label = "Most suspicious finding",
    .finding_nodule = "Nodule (type and size above)",
    .finding_juxtapleural =
        "Juxtapleural solid nodule: smooth margins, oval, lentiform or triangular",
    .finding_benign = "No nodule, or a nodule with benign calcification or fat",
    .finding_airway_central = "Airway lesion: segmental or more proximal",
    .finding_airway_subsegmental = "Airway lesion: subsegmental",
    .finding_not_evaluable = "Part or all of the lungs cannot be evaluated",
    .finding_prior_pending = "Prior chest CT being located for comparison",
    .finding_infection = "Findings suggesting infection or inflammation",
    .change_label = "Since the prior screen",
    .change_unspecified = "Not chosen",
    .change_new = "New",
    .change_growing =
        "Growing: mean diameter (of a part-solid nodule, its solid component) up by more than 1.5 "
        "mm within 12 months",
    .change_slow = "Slowly growing over several screens",
    .change_stable = "Stable or smaller",
    .prior_label = "Prior category",
    .prior_1_or_2 = "Category 1 or 2",
    .prior_3 = "Category 3",
    .prior_4a = "Category 4A",
    .prior_4b_benign = "Category 4B, proven benign after work-up",
    .prior_4b_not_benign = "Category 4B, not proven benign",
    .prior_note =
        "After a 4X, choose its category 3, 4A or 4B (not proven benign) and tick 4X while the "
        "features remain; after a category 0, classify as baseline or new.",
    .solid_label = "Solid component (mm)",
    .x_label = "Other features that increase suspicion (4X)",
    .s_label = "A clinically significant finding unrelated to lung cancer (S)",
    .change_not_chosen = "Change since the prior screen not chosen",
    .solid_field = "Solid component",
    .solid_out_of_range = "Solid component out of range",
    .result = "Lung-RADS v2022: category {category} ({descriptor})",
    .descriptor_0 = "incomplete",
    .descriptor_1 = "negative",
    .descriptor_2 = "benign appearance or behavior",
    .descriptor_3 = "probably benign",
    .descriptor_4a = "suspicious",
    .descriptor_4b = "very suspicious",
    .descriptor_4x = "with features that increase suspicion",
    .not_classified = "Lung-RADS v2022: not classified",
    .advice_0a = "Additional lung cancer screening CT images are needed.",
    .advice_0b = "Comparison with prior chest CT is needed.",
    .advice_0c = "LDCT in 1–3 months, then classify again by the most suspicious nodule.",
    .advice_annual = "Continue annual screening: LDCT in 12 months.",
    .advice_3 = "LDCT in 6 months.",
    .advice_4a =
        "LDCT in 3 months; PET-CT may be considered for a solid nodule or solid component of ≥8 "
        "mm.",
    .advice_4b =
        "Diagnostic chest CT with or without contrast, PET-CT (for a solid nodule or solid "
        "component of ≥8 mm) and/or tissue sampling, depending on the probability of malignancy "
        "and comorbidities.",
    .advice_airway_4b = "Diagnostic work-up and clinical evaluation for a possible bronchoscopy.",
    .advice_not_classified =
        "Lung-RADS v2022 gives no category for a growing subsegmental airway lesion: follow the "
        "radiologist's reading.",
    .advice_s = "S: manage the significant finding unrelated to lung cancer on its own.",
    .detail = "{exam}; {finding}",
    .read_baseline = "baseline screen",
    .read_follow_up = "follow-up screen",
    .read_follow_up_change = "follow-up screen, {change}",
    .read_new = "new",
    .read_growing = "growing",
    .read_slow = "slowly growing",
    .read_stable = "stable or smaller",
    .read_prior = ", prior {prior}",
    .read_prior_1_or_2 = "category 1 or 2",
    .read_prior_3 = "category 3",
    .read_prior_4a = "category 4A",
    .read_prior_4b_benign = "category 4B (benign)",
    .read_prior_4b_not_benign = "category 4B (not proven benign)",
    .nodule_by_diameter = "{type} nodule, mean diameter {s} mm",
    .type_solid = "solid",
    .type_part_solid = "part-solid",
    .type_ground_glass = "ground-glass",
    .nodule_by_volume = "{type} nodule, volume {v} mm³",
    .solid_component = ", solid component {c} mm",
    .juxtapleural = "juxtapleural ",
    .note_juxtapleural =
        "Note: the juxtapleural rule is only for a solid nodule under 10 mm at baseline or new; "
        "classified as a nodule.",
    .note_4x = "Note: 4X applies to categories 3 and 4 only.",
    .note_screening =
        "Note: manage a screening exam by Lung-RADS; the Fleischner guideline above is not for "
        "screening.",
    .yes = "Yes",
    .no = "No",
};

}  // namespace

// Gives callers their only way to the two tables, which are private to this source file through
// the unnamed namespace. The result refers to a table with static storage, so it is never null,
// needs no release and stays valid until the program ends; a caller may keep the reference instead
// of asking again. Both tables are const, so calls from several threads need no lock. To fill a
// sentence, take the template and its parts from one returned table: result with "4A" and
// descriptor_4a reads "Lung-RADS v2022: category 4A (suspicious)" in English, and mixing tables
// would mix languages within the line.
const LungRadsTexts& lungrads_texts(Language language) {
    // Only Language::zh selects Chinese; every other value falls through to English without an
    // error, so a language added to the enum later would show English until it gets a table and a
    // branch here. Both operands are const objects of the same type, so the conditional yields the
    // chosen table itself and not a temporary copy, which is what makes returning a reference
    // valid. Keep that in mind when adding a third choice: an operand of another type, or one
    // built on the spot, could leave the caller with a dangling reference.
    return language == Language::zh ? kChinese : kEnglish;
}

}  // namespace pelmira
