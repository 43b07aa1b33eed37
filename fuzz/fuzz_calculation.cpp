// The whole Calculate action on fuzzed field texts: exactly one outcome; the checks run in their
// order (the Brock fields, the model, the codes of the later steps' choices, then the growth
// entries), so an outcome agrees with the readings of the fields before it; every text is
// well-formed UTF-8 where the texts typed into it are; a Brock or Herder result shows a percentage
// from 0.00 to 100.00 in two decimals and the advice line of that shown value's band; the Herder
// lines are there only for one of the four uptake codes, the growth lines only when a growth entry
// is filled in, the growth advice is the one of the change and doubling time shown, and the
// growth detail repeats the entries as typed; the Lung-RADS lines are there only at a screening
// exam, start with the category of its version and agree between the pages, its errors and codes
// coming after every earlier step's. An input error's message has the lines of its kind (a blank
// entry's "required" line, the reader's message or the range error's line, the line that names the
// field, with its range after a range error), and a typed text adds no line to it.
//
// Input: one byte with a bit for each tick box of the form, in form order, then the texts of the
// form's text fields in form order, split on "|" (the fields of the nodule record and of each step
// in the list's order give both). Fields the
// input does not reach keep the window's defaults. A choice's text picks one of the choice's codes
// when it is a single byte below their number; any other text is taken as typed, so texts outside
// the codes are tried too.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <algorithm>

#include "calculation/form_codes.h"
#include "calculation/form_fields.h"
#include "calculation/nodule_fields.h"
#include "calculation/nodule_record.h"
#include "fuzz_check.h"
#include "model/brock_model.h"
#include "steps/calculation.h"
#include "steps/growth/nodule_growth.h"
#include "steps/herder/herder_model.h"
#include "steps/lungrads/lungrads_texts.h"
#include "steps/step_list.h"
#include "text/texts.h"
#include "text/utf8.h"

namespace {

using namespace pelmira;

FormInputs inputs_from(std::string_view bytes) {
    FormInputs in;
    if (bytes.empty()) {
        return in;
    }
    const auto flags = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    std::size_t flag = 0;
    std::vector<const TextField*> texts;
    for (const FormField& field : form_fields()) {
        if (const auto* const* text = std::get_if<const TextField*>(&field)) {
            texts.push_back(*text);
        } else {
            in[*std::get<const FlagField*>(field)] = (flags >> flag++ & 1U) != 0;
        }
    }
    // Every tick box has its bit in the first byte: a ninth would never be ticked.
    PELMIRA_FUZZ_CHECK(flag <= 8);
    for (const TextField* field : texts) {
        if (bytes.empty()) {
            break;
        }
        const std::size_t bar = bytes.find('|');
        const std::string_view text = bytes.substr(0, bar);
        bytes.remove_prefix(bar == std::string_view::npos ? bytes.size() : bar + 1);
        const bool picks_code =
            text.size() == 1 && static_cast<unsigned char>(text.front()) < field->codes.size();
        in[*field] = picks_code ? field->codes[static_cast<unsigned char>(text.front())] : text;
    }
    return in;
}

// Whether a choice holds one of its declared codes.
bool listed(const FormInputs& in, const TextField& field) {
    return std::find(field.codes.begin(), field.codes.end(), in[field]) != field.codes.end();
}

bool within(double value, double max) {
    return value > 0.0 && value <= max;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool valid_utf8(const StepLines& texts) {
    return is_valid_utf8(texts.result) && is_valid_utf8(texts.advice) &&
           is_valid_utf8(texts.detail);
}

bool all_empty(const StepLines& texts) {
    return texts.result.empty() && texts.advice.empty() && texts.detail.empty();
}

bool none_empty(const StepLines& texts) {
    return !texts.result.empty() && !texts.advice.empty() && !texts.detail.empty();
}

// Digits, a point and exactly `decimals` decimals (no point when `decimals` is 0), with a
// leading "-" when `signed_ok`; the text is consumed from the front.
bool take_fixed(std::string_view& text, int decimals, bool signed_ok) {
    if (signed_ok && text.starts_with('-')) {
        text.remove_prefix(1);
    }
    std::size_t digits = 0;
    while (digits < text.size() && is_digit(text[digits])) {
        ++digits;
    }
    if (digits == 0) {
        return false;
    }
    if (decimals == 0) {
        text.remove_prefix(digits);
        return true;
    }
    if (text.size() < digits + 1 + decimals || text[digits] != '.') {
        return false;
    }
    for (int i = 1; i <= decimals; ++i) {
        if (!is_digit(text[digits + i])) {
            return false;
        }
    }
    text.remove_prefix(digits + 1 + decimals);
    return true;
}

// The number of a fixed-point text that `take_fixed` accepted.
double value_of(std::string_view text) {
    return std::stod(std::string(text));
}

// The percentage of a result line: the text between the line's opening and the closing,
// which must be digits, a point and exactly two decimals. -1 when it is not.
double shown_percentage(const std::string& line, std::string_view opening,
                        std::string_view closing = "%") {
    if (!line.starts_with(opening) || !line.ends_with(closing) ||
        line.size() < opening.size() + closing.size()) {
        return -1.0;
    }
    std::string_view number = std::string_view(line).substr(
        opening.size(), line.size() - opening.size() - closing.size());
    const std::string_view whole = number;
    if (!take_fixed(number, 2, false) || !number.empty()) {
        return -1.0;
    }
    return value_of(whole);
}

RiskBand band_of_shown(double pct) {
    return pct < 10.0 ? RiskBand::low : pct <= 70.0 ? RiskBand::intermediate : RiskBand::high;
}

// "log-odds = {lo}{between}{p}" at the start of `line`, with both numbers in four decimals and
// the probability from 0 to 1; what follows is left in `line`. The probability, or -1.
double take_model_numbers(std::string_view& line, std::string_view between) {
    constexpr std::string_view kLogOdds = "log-odds = ";
    if (!line.starts_with(kLogOdds)) {
        return -1.0;
    }
    line.remove_prefix(kLogOdds.size());
    if (!take_fixed(line, 4, true) || !line.starts_with(between)) {
        return -1.0;
    }
    line.remove_prefix(between.size());
    const std::string_view p_text = line;
    if (!take_fixed(line, 4, false)) {
        return -1.0;
    }
    const double p = value_of(p_text.substr(0, p_text.size() - line.size()));
    return p <= 1.0 ? p : -1.0;
}

// The Brock detail ends, after its last line break, with the model's numbers.
bool model_numbers_end(const std::string& detail, std::string_view between) {
    const std::size_t line_break = detail.rfind('\n');
    if (line_break == std::string::npos) {
        return false;
    }
    std::string_view rest = std::string_view(detail).substr(line_break + 1);
    return take_model_numbers(rest, between) >= 0.0 && rest.empty();
}

// The words of one language that the Herder and growth checks compare against.
struct PathwayLines {
    std::string_view earlier_opening;      // the growth detail up to the earlier size
    std::string_view later_opening;        // before the later size
    std::string_view interval_opening;     // before the interval
    std::string_view herder_opening;       // the Herder result line up to its percentage
    std::string_view mayo_opening;         // the Mayo line up to the smoker answer
    std::string_view mayo_cancer;          // between the two answers
    std::string_view item_separator;       // after the cancer answer, before "log-odds = "
    std::string_view herder_line_opening;  // the Herder line up to the uptake words
    std::string_view probability_between;  // between the log-odds and p
    std::string_view mayo_end;             // after the Mayo line's p
    std::string_view vdt_opening, vdt_between, change_closing;  // the doubling result line
    std::string_view no_increase_opening, no_increase_closing;  // the other result line
};

constexpr PathwayLines kZhLines{"前次 ",
                                "；本次 ",
                                "；間隔 ",
                                "PET-CT 後惡性風險（Herder）：",
                                "Mayo：吸菸 ",
                                "；胸腔外癌症病史 ",
                                "；",
                                "Herder：FDG 攝取 ",
                                "，機率 p = ",
                                "。",
                                "體積倍增時間（VDT）：",
                                " 天；體積變化 ",
                                "%",
                                "體積未增加（變化 ",
                                "%）：無倍增時間"};
constexpr PathwayLines kEnLines{"Earlier ",
                                "; later ",
                                "; interval ",
                                "Malignancy risk after PET-CT (Herder): ",
                                "Mayo: Smoker ",
                                "; Extrathoracic cancer ",
                                "; ",
                                "Herder: FDG uptake ",
                                ", p = ",
                                ".",
                                "Volume doubling time (VDT): ",
                                " days; volume change ",
                                "%",
                                "No volume increase (change ",
                                "%): no doubling time"};

// The Herder lines of one page; the shown percentage, or -1 when a line is not as it should be.
double check_herder(Language language, const PathwayLines& lines, const StepLines& texts,
                    const FormInputs& in) {
    const HerderTexts& w = herder_texts(language);
    const double pct = shown_percentage(texts.result, lines.herder_opening);
    PELMIRA_FUZZ_CHECK(pct >= 0.0 && pct <= 100.0);
    PELMIRA_FUZZ_CHECK(texts.advice == herder_advice_line(language, band_of_shown(pct)));

    // The Mayo line with both answers, the Herder line with the uptake, then any notes.
    std::string_view detail = texts.detail;
    const std::size_t first_break = detail.find('\n');
    PELMIRA_FUZZ_CHECK(first_break != std::string_view::npos);
    std::string_view mayo = detail.substr(0, first_break);
    std::string answers(lines.mayo_opening);
    answers.append(in[herder::smoker] ? w.yes : w.no).append(lines.mayo_cancer);
    answers.append(in[herder::extrathoracic_cancer] ? w.yes : w.no).append(lines.item_separator);
    PELMIRA_FUZZ_CHECK(mayo.starts_with(answers));
    mayo.remove_prefix(answers.size());
    PELMIRA_FUZZ_CHECK(take_model_numbers(mayo, lines.probability_between) >= 0.0);
    PELMIRA_FUZZ_CHECK(mayo == lines.mayo_end);

    std::string_view rest = detail.substr(first_break + 1);
    const std::size_t second_break = rest.find('\n');
    std::string_view herder = rest.substr(0, second_break);
    std::string uptake(lines.herder_line_opening);
    uptake.append(uptake_words(language, *uptake_from_code(in[herder::uptake])->uptake))
        .append(lines.item_separator);
    PELMIRA_FUZZ_CHECK(herder.starts_with(uptake));
    herder.remove_prefix(uptake.size());
    const double p = take_model_numbers(herder, lines.probability_between);
    PELMIRA_FUZZ_CHECK(p >= 0.0 && herder.empty());
    // The result's two decimals and the detail's four come from the same probability.
    PELMIRA_FUZZ_CHECK(std::fabs(p * 100.0 - pct) <= 0.0101);

    // A note on the nodule type only for a type that the Brock sum does not count as solid.
    const bool type_note = texts.detail.find(w.note_not_solid) != std::string::npos;
    PELMIRA_FUZZ_CHECK(type_note ==
                       (in[field::type] == "part-solid" || in[field::type] == "nonsolid"));
    return pct;
}

// The change as shown: "0.0", or one decimal with "+" before a positive and "-" before a
// negative value.
std::optional<double> take_change(std::string_view& text) {
    if (text.starts_with("0.0") && (text.size() == 3 || !is_digit(text[3]))) {
        text.remove_prefix(3);
        return 0.0;
    }
    const bool positive = text.starts_with('+');
    if (!positive && !text.starts_with('-')) {
        return std::nullopt;
    }
    const std::string_view number = text.substr(1);
    std::string_view rest = number;
    if (!take_fixed(rest, 1, false)) {
        return std::nullopt;
    }
    const double value = value_of(number.substr(0, number.size() - rest.size()));
    if (value == 0.0) {
        return std::nullopt;  // a rounded zero is shown without a sign
    }
    text = rest;
    return positive ? value : -value;
}

// What the growth result line shows: the doubling time in whole days, if any, and the change.
struct ShownGrowth {
    std::optional<double> doubling_days;
    double change_pct;
};

ShownGrowth check_growth_result(const PathwayLines& lines, std::string_view line) {
    if (line.starts_with(lines.vdt_opening)) {
        line.remove_prefix(lines.vdt_opening.size());
        const std::string_view vdt_text = line;
        PELMIRA_FUZZ_CHECK(take_fixed(line, 0, false));
        const double vdt = value_of(vdt_text.substr(0, vdt_text.size() - line.size()));
        PELMIRA_FUZZ_CHECK(line.starts_with(lines.vdt_between));
        line.remove_prefix(lines.vdt_between.size());
        const std::optional<double> change = take_change(line);
        PELMIRA_FUZZ_CHECK(change && line == lines.change_closing);
        // A doubling time only for a volume that grew.
        PELMIRA_FUZZ_CHECK(*change >= 0.0);
        return {vdt, *change};
    }
    PELMIRA_FUZZ_CHECK(line.starts_with(lines.no_increase_opening));
    line.remove_prefix(lines.no_increase_opening.size());
    const std::optional<double> change = take_change(line);
    PELMIRA_FUZZ_CHECK(change && line == lines.no_increase_closing);
    // No doubling time only for a volume that did not grow measurably; it cannot shrink by all.
    PELMIRA_FUZZ_CHECK(*change <= 0.0 && *change >= -100.0);
    return {std::nullopt, *change};
}

// The growth lines of one page: the advice is the one of the numbers shown, and the detail
// repeats the sizes as typed, each with its unit (the unit codes are the unit list's texts), and
// the interval as typed.
ShownGrowth check_growth(Language language, const PathwayLines& lines, const StepLines& texts,
                         const FormInputs& in) {
    const ShownGrowth shown = check_growth_result(lines, texts.result);
    GrowthAdvice expected = GrowthAdvice::not_growth;
    if (shown.doubling_days && shown.change_pct >= 25.0) {
        expected = *shown.doubling_days < 400.0    ? GrowthAdvice::under_400
                   : *shown.doubling_days <= 600.0 ? GrowthAdvice::from_400_to_600
                                                   : GrowthAdvice::over_600;
    }
    PELMIRA_FUZZ_CHECK(texts.advice == growth_advice_line(language, expected));
    const std::string unit = " " + std::string(in[growth::vdt_unit]);
    const std::string earlier =
        std::string(lines.earlier_opening).append(trimmed(in[growth::vdt_first])).append(unit);
    const std::string later =
        std::string(lines.later_opening).append(trimmed(in[growth::vdt_second])).append(unit);
    const std::string interval =
        std::string(lines.interval_opening).append(trimmed(in[growth::vdt_days])).append(" ");
    PELMIRA_FUZZ_CHECK(texts.detail.starts_with(earlier));
    PELMIRA_FUZZ_CHECK(texts.detail.find(later) != std::string::npos);
    PELMIRA_FUZZ_CHECK(texts.detail.find(interval) != std::string::npos);
    return shown;
}

// An input error as the checks should word it: the first line (the reader's message, or the
// range error's line), the field's names, whether its text was blank, and for a range error the
// upper bound its range gives.
struct ExpectedError {
    std::string first_line;
    std::string_view zh_field;
    std::string_view en_field;
    bool blank = false;
    std::optional<std::string> at_most;  // a range error
};

ExpectedError reading_failure(const std::string& message, std::string_view zh, std::string_view en,
                              std::string_view text) {
    return {message, zh, en, is_blank(text), std::nullopt};
}

ExpectedError range_failure(TextOf first_line, std::string_view zh, std::string_view en,
                            std::string_view at_most) {
    return {bilingual_error(first_line), zh, en, false, std::string(at_most)};
}

std::vector<std::string_view> lines_of(std::string_view message) {
    std::vector<std::string_view> lines;
    for (std::size_t from = 0;;) {
        const std::size_t line_break = message.find('\n', from);
        lines.push_back(message.substr(from, line_break - from));
        if (line_break == std::string_view::npos) {
            return lines;
        }
        from = line_break + 1;
    }
}

// The message's lines: "required" for a blank entry, the first line, then the field; no other.
bool worded_as(const std::string& message, const ExpectedError& e) {
    const std::vector<std::string_view> lines = lines_of(message);
    if (lines.size() != (e.blank ? 3U : 2U)) {
        return false;
    }
    const std::string zh = std::string(e.zh_field);
    const std::string en = std::string(e.en_field);
    if (e.blank && lines.front() != zh + "：必填 / " + en + ": required") {
        return false;
    }
    const std::string_view field = lines.back();
    if (lines[lines.size() - 2] != e.first_line) {
        return false;
    }
    if (!e.at_most) {
        return field == "欄位：" + zh + " / Field: " + en;
    }
    const std::string at_most(*e.at_most);
    const std::size_t between = field.find("） / Field: " + en + " (");
    return field.starts_with("欄位：" + zh + "（") && between != std::string_view::npos &&
           field.substr(0, between).ends_with("至多 " + at_most) &&
           field.ends_with("at most " + at_most + ")");
}

// True when a growth size that read as a number is in range: 0 < diameter, or the volume's
// equivalent diameter, <= 200 mm, and a diameter's volume above zero.
bool growth_size_fine(double value, std::string_view unit) {
    if (unit == "mm³" || unit == "cm³") {
        const double volume = unit == "cm³" ? value * 1000.0 : value;
        return within(volume_to_equiv_diameter_mm(volume), 200.0);
    }
    const double diameter = unit == "cm" ? value * 10.0 : value;
    return within(diameter, 200.0) && sphere_volume_mm3(diameter) > 0.0;
}

// A growth size in cubic millimetres: a volume as given (cm³ times 1000), or the sphere of a
// diameter (cm times 10).
double growth_volume_mm3(double value, std::string_view unit) {
    if (unit == "mm³" || unit == "cm³") {
        return unit == "cm³" ? value * 1000.0 : value;
    }
    return sphere_volume_mm3(unit == "cm" ? value * 10.0 : value);
}

// The growth entries' first failure in form order, or none.
std::optional<ExpectedError> growth_error(const FormInputs& in) {
    const Reading<double> earlier = read_decimal(in[growth::vdt_first]);
    if (!earlier.ok()) {
        PELMIRA_FUZZ_CHECK(pelmira::fuzz::repeats_start_of(
            earlier.message(), with_line_breaks_as_spaces(in[growth::vdt_first])));
        return reading_failure(earlier.message(), "前次大小", "Earlier size",
                               in[growth::vdt_first]);
    }
    if (!growth_size_fine(earlier.value(), in[growth::vdt_unit])) {
        return range_failure(text_of<growth_texts, &GrowthTexts::earlier_size_out_of_range>,
                             "前次大小", "Earlier size", "200 mm");
    }
    const Reading<double> later = read_decimal(in[growth::vdt_second]);
    if (!later.ok()) {
        PELMIRA_FUZZ_CHECK(pelmira::fuzz::repeats_start_of(
            later.message(), with_line_breaks_as_spaces(in[growth::vdt_second])));
        return reading_failure(later.message(), "本次大小", "Later size", in[growth::vdt_second]);
    }
    if (!growth_size_fine(later.value(), in[growth::vdt_unit])) {
        return range_failure(text_of<growth_texts, &GrowthTexts::later_size_out_of_range>,
                             "本次大小", "Later size", "200 mm");
    }
    // A change of volume beyond every double counts against the earlier size.
    const double earlier_mm3 = growth_volume_mm3(earlier.value(), in[growth::vdt_unit]);
    const double later_mm3 = growth_volume_mm3(later.value(), in[growth::vdt_unit]);
    if (!std::isfinite(((later_mm3 - earlier_mm3) / earlier_mm3) * 100.0)) {
        return range_failure(text_of<growth_texts, &GrowthTexts::earlier_size_out_of_range>,
                             "前次大小", "Earlier size", "200 mm");
    }
    const Reading<long long> days = read_whole_number(in[growth::vdt_days]);
    if (!days.ok()) {
        return reading_failure(days.message(), "間隔天數", "Interval in days",
                               in[growth::vdt_days]);
    }
    if (days.value() < 1 || days.value() > 3650) {
        return range_failure(text_of<growth_texts, &GrowthTexts::interval_out_of_range>, "間隔天數",
                             "Interval in days", "3650");
    }
    return std::nullopt;
}

// `value` correctly rounded to `decimals` decimals, an exact tie to the even digit, as the C
// library prints it; and that text.
std::string rounded_text(double value, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
double rounded(double value, int decimals) {
    return std::strtod(rounded_text(value, decimals).c_str(), nullptr);
}

// What the Lung-RADS step comes to once every step before it has passed: not due, a code outside
// its list, an input error, or lines. Its choices are read in form order where they are read:
// the exam; the finding; at a follow-up screen the change, for every finding that can grow; the
// prior category where the change is "stable or smaller" (not for a subsegmental airway lesion);
// the solid component of a part-solid nodule where its category depends on it.
struct LungRadsExpectation {
    enum class Kind { not_due, unknown_code, error, due } kind;
    std::string_view code;               // a code outside its list
    std::optional<ExpectedError> error;  // an input error, of `field`
    const TextField* field;

    static LungRadsExpectation of(Kind kind) { return {kind, {}, std::nullopt, nullptr}; }
    static LungRadsExpectation unknown(std::string_view code) {
        return {Kind::unknown_code, code, std::nullopt, nullptr};
    }
    static LungRadsExpectation failure(ExpectedError error, const TextField& field) {
        return {Kind::error, {}, std::move(error), &field};
    }
};

LungRadsExpectation lungrads_expectation(const FormInputs& in, double size_mm) {
    using Kind = LungRadsExpectation::Kind;
    // The codes in the order the form declares them.
    const std::span<const std::string_view> exams = lungrads::exam.codes;
    const std::span<const std::string_view> findings = lungrads::finding.codes;
    const std::span<const std::string_view> changes = lungrads::change.codes;
    PELMIRA_FUZZ_CHECK(exams.size() == 3 && findings.size() == 8 && changes.size() == 5 &&
                       lungrads::prior.codes.size() == 5);
    const std::string_view none = exams[0], baseline = exams[1];
    const std::string_view nodule = findings[0], juxtapleural = findings[1],
                           airway_central = findings[3], airway_subsegmental = findings[4];
    const std::string_view unspecified = changes[0], new_nodule = changes[1], growing = changes[2],
                           stable = changes[4];

    if (!listed(in, lungrads::exam)) {
        return LungRadsExpectation::unknown(in[lungrads::exam]);
    }
    if (in[lungrads::exam] == none) {
        return LungRadsExpectation::of(Kind::not_due);
    }
    if (!listed(in, lungrads::finding)) {
        return LungRadsExpectation::unknown(in[lungrads::finding]);
    }
    const bool at_baseline = in[lungrads::exam] == baseline;
    const std::string_view finding = in[lungrads::finding];
    const bool a_nodule = finding == nodule || finding == juxtapleural;
    std::string_view change;
    if (!at_baseline && (a_nodule || finding == airway_central || finding == airway_subsegmental)) {
        if (!listed(in, lungrads::change)) {
            return LungRadsExpectation::unknown(in[lungrads::change]);
        }
        if (in[lungrads::change] == unspecified) {
            return LungRadsExpectation::failure(
                ExpectedError{
                    bilingual_error(text_of<lungrads_texts, &LungRadsTexts::change_not_chosen>),
                    "與前次篩檢相比", "Since the prior screen", false, std::nullopt},
                lungrads::change);
        }
        change = in[lungrads::change];
    }
    if (change == stable && finding != airway_subsegmental && !listed(in, lungrads::prior)) {
        return LungRadsExpectation::unknown(in[lungrads::prior]);
    }
    // Any type but these two is read as solid. The size as the category table reads it: the
    // diameter to 0.1 mm, or in any mode but the diameter's the volume to the whole mm³.
    const bool part_solid = in[field::type] == field::type.codes[1];
    const bool by_volume = in[field::size_mode] != field::size_mode.codes[0];
    const double s = rounded(size_mm, 1);
    bool from_6_mm = s >= 6.0;
    if (by_volume) {
        const double typed = read_decimal(in[field::volume]).value();
        const double mm3 =
            in[field::volume_unit] == field::volume_unit.codes[1] ? typed * 1000.0 : typed;
        from_6_mm = rounded(mm3, 0) >= 113.0;
    }
    const bool reads_solid = part_solid && a_nodule &&
                             (at_baseline ? from_6_mm : change == new_nodule || change == growing);
    if (!reads_solid) {
        return LungRadsExpectation::of(Kind::due);
    }
    const Reading<double> solid = read_decimal(in[lungrads::solid]);
    if (!solid.ok()) {
        PELMIRA_FUZZ_CHECK(pelmira::fuzz::repeats_start_of(
            solid.message(), with_line_breaks_as_spaces(in[lungrads::solid])));
        return LungRadsExpectation::failure(
            reading_failure(solid.message(), "實性部分", "Solid component", in[lungrads::solid]),
            lungrads::solid);
    }
    // The rounded solid component, above zero and at most the rounded diameter (in volume mode
    // the volume's equivalent diameter).
    if (!within(rounded(solid.value(), 1), s)) {
        return LungRadsExpectation::failure(
            range_failure(text_of<lungrads_texts, &LungRadsTexts::solid_out_of_range>, "實性部分",
                          "Solid component", rounded_text(size_mm, 1) + " mm"),
            lungrads::solid);
    }
    return LungRadsExpectation::of(Kind::due);
}

// The category that a Lung-RADS result line of the language shows, with S where it has it, or
// "" for one not classified; nothing when the line is neither.
std::optional<std::string> shown_category(Language language, const std::string& line) {
    const LungRadsTexts& t = lungrads_texts(language);
    if (line == t.not_classified.view()) {
        return std::string();
    }
    const std::string opening =
        language == Language::zh ? "Lung-RADS v2022：" : "Lung-RADS v2022: category ";
    const std::string_view closing = language == Language::zh ? " 類（" : " (";
    if (!line.starts_with(opening)) {
        return std::nullopt;
    }
    const std::size_t end = line.find(closing, opening.size());
    if (end == std::string::npos || end == opening.size()) {
        return std::nullopt;
    }
    return line.substr(opening.size(), end - opening.size());
}

// The Lung-RADS lines of a page at a screening exam; the category shown.
std::string check_lungrads(Language language, const StepLines& lines, const FormInputs& in) {
    const LungRadsTexts& t = lungrads_texts(language);
    PELMIRA_FUZZ_CHECK(none_empty(lines) && valid_utf8(lines));
    PELMIRA_FUZZ_CHECK(lines.result.starts_with("Lung-RADS v2022"));
    const std::optional<std::string> category = shown_category(language, lines.result);
    PELMIRA_FUZZ_CHECK(category);
    // S on every category when its box is ticked, with its own advice line; never on "not
    // classified". 4X only from its box.
    const bool with_s = category->ends_with('S');
    PELMIRA_FUZZ_CHECK(with_s == (in[lungrads::s_finding] && !category->empty()));
    PELMIRA_FUZZ_CHECK(lines.advice.ends_with("\n" + std::string(t.advice_s)) == with_s);
    if (category->starts_with("4X")) {
        PELMIRA_FUZZ_CHECK(in[lungrads::x_features]);
    }
    // The detail ends with the note that screening is managed by Lung-RADS.
    PELMIRA_FUZZ_CHECK(lines.detail.ends_with("\n" + std::string(t.note_screening)));
    return *category;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FormInputs in = inputs_from(fuzz::bytes_of(data, size));
    const CalculationOutcome outcome = calculate(in, size_mm_from(in));
    PELMIRA_FUZZ_CHECK(!outcome.valueless_by_exception());

    const Reading<double> age = read_decimal(in[field::age]);
    const bool age_fine = age.ok() && within(age.value(), 120.0);
    const Reading<double> size_mm = size_mm_from(in);
    const bool size_fine = size_mm.ok() && within(size_mm.value(), 200.0);
    const Reading<long long> count = read_whole_number(in[field::count]);
    const bool count_fine = count.ok() && count.value() > 0 && count.value() <= 100;
    const bool brock_fine = age_fine && size_fine && count_fine;
    const bool model_fails = brock_fine && size_mm.value() / 10.0 == 0.0;
    const bool growth_given = !is_blank(in[growth::vdt_first]) ||
                              !is_blank(in[growth::vdt_second]) || !is_blank(in[growth::vdt_days]);
    // The steps after the Brock estimate read their choices first, in the list's order: a code
    // outside its list stops the action, the uptake's before the growth unit's; the growth unit
    // only once the growth step is due.
    static_assert(step_index(&kHerderStep) < step_index(&kGrowthStep) &&
                  step_index(&kGrowthStep) < step_index(&kFleischnerStep));
    const bool uptake_listed = listed(in, herder::uptake);
    const bool unit_listed = !growth_given || listed(in, growth::vdt_unit);
    const bool codes_listed = uptake_listed && unit_listed;
    // The follow-up's risk is read last, after the growth entries.
    const bool risk_listed = listed(in, fleischner::risk);
    const std::optional<ExpectedError> growth_failure =
        brock_fine && !model_fails && codes_listed && growth_given ? growth_error(in)
                                                                   : std::nullopt;
    // Lung-RADS, the last step, reads its choices and its entry only once every step before it
    // has passed.
    static_assert(step_index(&kFleischnerStep) < step_index(&kLungRadsStep) &&
                  step_index(&kLungRadsStep) == kStepCount - 1);
    using LungRadsKind = LungRadsExpectation::Kind;
    const std::optional<LungRadsExpectation> lungrads =
        brock_fine && !model_fails && codes_listed && !growth_failure && risk_listed
            ? std::optional(lungrads_expectation(in, size_mm.value()))
            : std::nullopt;
    const auto lungrads_comes_to = [&lungrads](LungRadsKind kind) {
        return lungrads && lungrads->kind == kind;
    };

    // Every text the action writes is well-formed where the texts it repeats are.
    const bool typed_utf8 =
        is_valid_utf8(in[field::age]) && is_valid_utf8(in[field::size]) &&
        is_valid_utf8(in[field::volume]) && is_valid_utf8(in[field::count]) &&
        is_valid_utf8(in[field::type]) && is_valid_utf8(in[field::volume_unit]) &&
        is_valid_utf8(in[growth::vdt_first]) && is_valid_utf8(in[growth::vdt_second]) &&
        is_valid_utf8(in[growth::vdt_days]) && is_valid_utf8(in[lungrads::solid]);

    if (const auto* error = std::get_if<InputError>(&outcome)) {
        PELMIRA_FUZZ_CHECK(!typed_utf8 || is_valid_utf8(error->message));
        // The first failing check, and only that one: the Brock fields, then the growth entries,
        // then the Lung-RADS change and solid component.
        // The size is the diameter's, or in any other mode the volume's, checked by its
        // equivalent diameter.
        const bool by_diameter = in[field::size_mode] == "diameter";
        const std::string_view zh_size = by_diameter ? "結節直徑" : "結節體積";
        const std::string_view en_size = by_diameter ? "Nodule diameter" : "Nodule volume";
        if (!age.ok()) {
            PELMIRA_FUZZ_CHECK(worded_as(
                error->message, reading_failure(age.message(), "年齡", "Age", in[field::age])));
        } else if (!age_fine) {
            PELMIRA_FUZZ_CHECK(worded_as(
                error->message,
                range_failure(error_text<&ErrorTexts::age_out_of_range>, "年齡", "Age", "120")));
        } else if (!size_mm.ok()) {
            const std::string_view typed = by_diameter ? in[field::size] : in[field::volume];
            PELMIRA_FUZZ_CHECK(worded_as(
                error->message, reading_failure(size_mm.message(), zh_size, en_size, typed)));
            PELMIRA_FUZZ_CHECK(
                pelmira::fuzz::repeats_start_of(error->message, with_line_breaks_as_spaces(typed)));
        } else if (!size_fine) {
            PELMIRA_FUZZ_CHECK(worded_as(
                error->message, range_failure(error_text<&ErrorTexts::diameter_out_of_range>,
                                              zh_size, en_size, "200 mm")));
            PELMIRA_FUZZ_CHECK((error->message.find("等效直徑") == std::string::npos) ==
                               by_diameter);
        } else if (!count.ok()) {
            PELMIRA_FUZZ_CHECK(worded_as(
                error->message,
                reading_failure(count.message(), "結節數量", "Nodule count", in[field::count])));
        } else if (!count_fine) {
            PELMIRA_FUZZ_CHECK(
                worded_as(error->message, range_failure(error_text<&ErrorTexts::count_out_of_range>,
                                                        "結節數量", "Nodule count", "100")));
        } else if (growth_failure) {
            // A growth error only after valid Brock inputs, a model that gave a result and listed
            // codes.
            PELMIRA_FUZZ_CHECK(!model_fails && codes_listed && growth_given);
            PELMIRA_FUZZ_CHECK(worded_as(error->message, *growth_failure));
            PELMIRA_FUZZ_CHECK(error->field == &growth::vdt_first ||
                               error->field == &growth::vdt_second ||
                               error->field == &growth::vdt_days);
        } else {
            // A Lung-RADS error only after every earlier step passed, the follow-up's risk too.
            PELMIRA_FUZZ_CHECK(lungrads_comes_to(LungRadsKind::error));
            PELMIRA_FUZZ_CHECK(worded_as(error->message, *lungrads->error));
            PELMIRA_FUZZ_CHECK(error->field == lungrads->field);
        }
        return 0;
    }

    PELMIRA_FUZZ_CHECK(brock_fine);
    if (std::holds_alternative<ModelFailure>(outcome)) {
        // Only a size whose tenth is zero stops the model.
        PELMIRA_FUZZ_CHECK(model_fails);
        return 0;
    }
    if (const auto* unknown = std::get_if<UnknownCode>(&outcome)) {
        PELMIRA_FUZZ_CHECK(
            !model_fails &&
            (!codes_listed ||
             (!growth_failure && (!risk_listed || lungrads_comes_to(LungRadsKind::unknown_code)))));
        PELMIRA_FUZZ_CHECK(unknown->code == (!uptake_listed ? in[herder::uptake]
                                             : !unit_listed ? in[growth::vdt_unit]
                                             : !risk_listed ? in[fleischner::risk]
                                                            : lungrads->code));
        return 0;
    }
    PELMIRA_FUZZ_CHECK(!model_fails && codes_listed && risk_listed && !growth_failure);
    PELMIRA_FUZZ_CHECK(lungrads_comes_to(LungRadsKind::due) ||
                       lungrads_comes_to(LungRadsKind::not_due));

    const auto& result = std::get<CalculationResult>(outcome);
    const double pct_zh = shown_percentage(result.zh.of(&kBrockStep).result, "惡性風險估計：");
    const double pct_en =
        shown_percentage(result.en.of(&kBrockStep).result, "Estimated malignancy risk: ");
    PELMIRA_FUZZ_CHECK(pct_zh >= 0.0 && pct_zh <= 100.0);
    PELMIRA_FUZZ_CHECK(pct_en == pct_zh);
    const RiskBand band = band_of_shown(pct_en);
    PELMIRA_FUZZ_CHECK(result.zh.of(&kBrockStep).advice == brock_advice_line(Language::zh, band));
    PELMIRA_FUZZ_CHECK(result.en.of(&kBrockStep).advice == brock_advice_line(Language::en, band));

    // The detail line repeats the count as a plain whole number and ends with the log-odds and
    // the probability in four decimals. The type and unit texts are shown as typed, so the
    // model's numbers are looked for after the last line break.
    const std::string count_text = std::to_string(count.value());
    const std::string& zh_detail = result.zh.of(&kBrockStep).detail;
    const std::string& en_detail = result.en.of(&kBrockStep).detail;
    PELMIRA_FUZZ_CHECK(zh_detail.find("；結節數 " + count_text + "；") != std::string::npos);
    PELMIRA_FUZZ_CHECK(en_detail.find("; Count " + count_text + "; ") != std::string::npos);
    PELMIRA_FUZZ_CHECK(model_numbers_end(zh_detail, "，機率 p = "));
    PELMIRA_FUZZ_CHECK(model_numbers_end(en_detail, ", p = "));
    if (in[field::size_mode] == "volume") {
        PELMIRA_FUZZ_CHECK(en_detail.find(" (from volume ") != std::string::npos);
    }
    if (typed_utf8) {
        PELMIRA_FUZZ_CHECK(valid_utf8(result.zh.of(&kBrockStep)) &&
                           valid_utf8(result.en.of(&kBrockStep)));
    }
    // The follow-up's lines come with the Brock lines, always.
    PELMIRA_FUZZ_CHECK(none_empty(result.zh.of(&kFleischnerStep)) &&
                       none_empty(result.en.of(&kFleischnerStep)));
    // The pathway's lines repeat no typed text but the growth entries, which read as numbers and
    // so are well-formed: always well-formed.
    PELMIRA_FUZZ_CHECK(valid_utf8(result.zh.of(&kHerderStep)) &&
                       valid_utf8(result.en.of(&kHerderStep)));
    PELMIRA_FUZZ_CHECK(valid_utf8(result.zh.of(&kGrowthStep)) &&
                       valid_utf8(result.en.of(&kGrowthStep)));
    PELMIRA_FUZZ_CHECK(valid_utf8(result.zh.of(&kFleischnerStep)) &&
                       valid_utf8(result.en.of(&kFleischnerStep)));

    // After PET-CT: lines only for one of the four uptake codes, the same figure on both pages.
    if (in[herder::uptake] != "not-done") {
        PELMIRA_FUZZ_CHECK(none_empty(result.zh.of(&kHerderStep)) &&
                           none_empty(result.en.of(&kHerderStep)));
        const double herder_zh =
            check_herder(Language::zh, kZhLines, result.zh.of(&kHerderStep), in);
        const double herder_en =
            check_herder(Language::en, kEnLines, result.en.of(&kHerderStep), in);
        PELMIRA_FUZZ_CHECK(herder_zh == herder_en);
    } else {
        PELMIRA_FUZZ_CHECK(all_empty(result.zh.of(&kHerderStep)) &&
                           all_empty(result.en.of(&kHerderStep)));
    }

    // Growth: lines only when an entry is filled in, the same figures on both pages.
    if (growth_given) {
        PELMIRA_FUZZ_CHECK(none_empty(result.zh.of(&kGrowthStep)) &&
                           none_empty(result.en.of(&kGrowthStep)));
        const ShownGrowth zh = check_growth(Language::zh, kZhLines, result.zh.of(&kGrowthStep), in);
        const ShownGrowth en = check_growth(Language::en, kEnLines, result.en.of(&kGrowthStep), in);
        PELMIRA_FUZZ_CHECK(zh.doubling_days == en.doubling_days && zh.change_pct == en.change_pct);
    } else {
        PELMIRA_FUZZ_CHECK(all_empty(result.zh.of(&kGrowthStep)) &&
                           all_empty(result.en.of(&kGrowthStep)));
    }

    // Lung-RADS: lines only at a screening exam, the same category on both pages, and its inputs
    // in the record with them; none of either otherwise.
    const StepLines& lungrads_zh = result.zh.of(&kLungRadsStep);
    const StepLines& lungrads_en = result.en.of(&kLungRadsStep);
    const bool screening = lungrads_comes_to(LungRadsKind::due);
    if (screening) {
        PELMIRA_FUZZ_CHECK(check_lungrads(Language::zh, lungrads_zh, in) ==
                           check_lungrads(Language::en, lungrads_en, in));
    } else {
        PELMIRA_FUZZ_CHECK(all_empty(lungrads_zh) && all_empty(lungrads_en));
    }
    for (const Language language : {Language::zh, Language::en}) {
        const std::string_view exam_label = lungrads_texts(language).exam_label;
        const std::vector<RecordedInput>& inputs = result.in(language).inputs;
        const auto exams = std::count_if(inputs.begin(), inputs.end(), [&](const RecordedInput& i) {
            return i.label == exam_label;
        });
        PELMIRA_FUZZ_CHECK(exams == (screening ? 1 : 0));
        for (const RecordedInput& input : inputs) {
            PELMIRA_FUZZ_CHECK(!typed_utf8 ||
                               (is_valid_utf8(input.label) && is_valid_utf8(input.value)));
        }
    }
    return 0;
}
