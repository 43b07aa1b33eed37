#include "calculation/recorded_inputs.h"

#include "text/texts.h"

namespace pelmira {

namespace {

// The growth detail's volumes are always in cubic millimetres, whatever unit the sizes were
// entered in, and its wording, not the number, carries that unit.
constexpr std::string_view kGrowthVolumeUnit = " mm³";

const PageTexts& labels(Language language) {
    return texts_for(language).page;
}

}  // namespace

std::vector<RecordedInput> recorded_brock_inputs(Language language, const ResultDetails& details) {
    const PageTexts& t = labels(language);
    DetailValues v = detail_values(language, details);
    std::vector<RecordedInput> inputs;
    inputs.reserve(15);
    inputs.push_back({t.age_label, std::move(v.age)});
    inputs.push_back({t.sex_label, std::move(v.sex)});
    inputs.push_back({t.family_history_label, std::move(v.family_history)});
    inputs.push_back({t.emphysema_label, std::move(v.emphysema)});
    inputs.push_back({details.volume ? t.volume_label : t.diameter_label, std::move(v.size)});
    inputs.push_back({t.type_label, std::move(v.type)});
    inputs.push_back({t.upper_lobe_label, std::move(v.upper_lobe)});
    inputs.push_back({t.count_label, std::move(v.count)});
    inputs.push_back({t.spiculation_label, std::move(v.spiculation)});
    return inputs;
}

void record_herder_inputs(std::vector<RecordedInput>& inputs, Language language,
                          const HerderFigures& figures) {
    const PageTexts& t = labels(language);
    inputs.push_back({t.smoker_label, std::string(mayo_answer_words(language, figures.smoker))});
    inputs.push_back(
        {t.cancer_label, std::string(mayo_answer_words(language, figures.extrathoracic_cancer))});
    inputs.push_back({t.uptake_label, std::string(uptake_words(language, figures.uptake))});
}

void record_growth_inputs(std::vector<RecordedInput>& inputs, Language language,
                          const GrowthFigures& figures) {
    const PageTexts& t = labels(language);
    GrowthValues v = growth_values(figures);
    inputs.push_back({t.earlier_size_label, v.earlier_mm3.append(kGrowthVolumeUnit)});
    inputs.push_back({t.later_size_label, v.later_mm3.append(kGrowthVolumeUnit)});
    inputs.push_back({t.interval_label, std::move(v.days)});
}

}  // namespace pelmira
