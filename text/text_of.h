// A fixed text chosen by its language, as a plain function pointer: the form's rows, the input
// errors and each step's definition name a text of any table this way without knowing the
// table's type.
#pragma once

#include <string_view>

#include "text/language.h"

namespace pelmira {

using TextOf = std::string_view (*)(Language language);

// The text `member` of the table that `table` gives for a language:
// text_of<growth_texts, &GrowthTexts::unit_label>.
template <auto table, auto member>
std::string_view text_of(Language language) {
    return (table(language).*member).view();
}

}  // namespace pelmira
