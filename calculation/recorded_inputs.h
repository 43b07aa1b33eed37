// The inputs of a result as they go into the medical record beside it: each under the form's own
// label, its value worded as the result's detail lines word it, so that the record and the lines
// never disagree.
#pragma once

#include <string>
#include <vector>

#include "calculation/pathway_wording.h"
#include "calculation/result_wording.h"
#include "text/language.h"

namespace pelmira {

struct RecordedInput {
    std::string label;
    std::string value;
};

// The Brock form's inputs in form order; the size under the label of the mode it was entered in.
std::vector<RecordedInput> recorded_brock_inputs(Language language, const ResultDetails& details);

// The answers of the section after PET-CT, appended.
void record_herder_inputs(std::vector<RecordedInput>& inputs, Language language,
                          const HerderFigures& figures);

// The growth entries, appended: both sizes as volumes, as the growth detail shows them.
void record_growth_inputs(std::vector<RecordedInput>& inputs, Language language,
                          const GrowthFigures& figures);

}  // namespace pelmira
