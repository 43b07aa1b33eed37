// The wording of the Brock result: the result line, the BTS advice line and the detail line, in
// each page language, from the language's text table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/language.h"

namespace pelmira {

enum class RiskBand { low, intermediate, high };

// The percentage as shown: p × 100 rounded to two decimals (ties to even).
double rounded_percentage(double p);

// The band comes from the rounded percentage, never from p: 9.9995 shows 10.00 and is
// intermediate; 70.003 shows 70.00 and is still intermediate.
RiskBand risk_band(double pct);

// The three lines of one result; all empty when there is no result to show.
struct ResultTexts {
    std::string res;
    std::string prompt;
    std::string detail;
};

// The volume as typed (before any cm³ conversion) and its unit text, for the volume suffix.
struct VolumeNote {
    double volume;
    std::string_view unit;
};

// Everything the detail line repeats.
struct ResultDetails {
    double age;
    bool female;
    bool family_history;
    bool emphysema;
    double size_mm;
    std::string_view type;
    bool upper_lobe;
    long long count;
    bool spiculation;
    double lo;
    double p;
    std::optional<VolumeNote> volume;
};

// The inputs as the detail line shows them, without the detail line's own labels: the record
// repeats them under the form's labels, and must not word them differently.
struct DetailValues {
    std::string age;
    std::string sex;
    std::string family_history;
    std::string emphysema;
    std::string size;
    std::string type;
    std::string upper_lobe;
    std::string count;
    std::string spiculation;
};

DetailValues detail_values(Language language, const ResultDetails& details);

std::string advice_line(Language language, RiskBand band);
ResultTexts word_result(Language language, double pct, const ResultDetails& details);

}  // namespace pelmira
