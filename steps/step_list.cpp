/*
 * Joins what each step in kSteps contributes, its form fields and its footer source, in list
 * order.
 */
#include "steps/step_list.h"

#include <span>

#include "calculation/nodule_fields.h"
#include "text/texts.h"

namespace pelmira {

std::vector<FormField> form_fields() {
    std::vector<FormField> fields(kNoduleFields.begin(), kNoduleFields.end());
    for (const Step step : kSteps) {
        fields.insert(fields.end(), step->fields.begin(), step->fields.end());
    }
    return fields;
}

std::string sources_line(Language language) {
    const PageTexts& t = texts_for(language).page;
    std::string further;
    // The first step's source is passed to the template separately below.
    for (const Step step : std::span(kSteps).subspan(1)) {
        const std::string_view source = step->texts(language).footer_source;
        if (source.empty()) {
            continue;
        }
        // Testing the text so far, not the position, avoids stray separators: "", "A", "", "B"
        // gives A, separator, B.
        if (!further.empty()) {
            further.append(t.sources_separator);
        }
        further.append(source);
    }
    return t.sources.fill(kSteps.front()->texts(language).footer_source, further);
}

}  // namespace pelmira
