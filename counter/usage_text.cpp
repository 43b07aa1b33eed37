/*
 * Turns an optional launch total into one language's usage line, both overloads ending in the same
 * lookup.
 */
#include "counter/usage_text.h"

#include "text/texts.h"

namespace pelmira {

std::string usage_text(Language language, std::optional<long long> total) {
    const UsageTexts& texts = texts_for(language).usage;
    // Tests presence, not value: a total of 0 still gives the launches line.
    if (!total) {
        return std::string(texts.offline);
    }
    return texts.launches.fill(std::to_string(*total));
}

std::string usage_text(std::string_view language, std::optional<long long> total) {
    return usage_text(language_from_code(language), total);
}

}  // namespace pelmira
