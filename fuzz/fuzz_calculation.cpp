// The whole Calculate action on fuzzed field texts: exactly one outcome; the checks run in their
// order, so an outcome agrees with the readings of the fields before it; a result shows a
// percentage from 0.00 to 100.00 in two decimals, and the advice line of that shown value's band.
//
// Input: one byte of flags, then the texts of age|sex|size_mode|size|size_unit|volume|
// volume_unit|type|count, split on "|". Fields the input does not reach keep the window's
// defaults, except that flag bits may pick the other value of a two-way choice.
#include <cmath>
#include <string>
#include <variant>

#include "calculation/calculation.h"
#include "fuzz_check.h"

namespace {

using namespace pelmira;

FormInputs inputs_from(std::string_view bytes) {
    FormInputs in;
    if (bytes.empty()) {
        return in;
    }
    const auto flags = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    in.family_history = (flags & 0x01) != 0;
    in.emphysema = (flags & 0x02) != 0;
    in.upper_lobe = (flags & 0x04) != 0;
    in.spiculation = (flags & 0x08) != 0;
    if (flags & 0x10) {
        in.sex = "female";
    }
    if (flags & 0x20) {
        in.size_mode = "volume";
    }
    if (flags & 0x40) {
        in.size_unit = "cm";
    }
    if (flags & 0x80) {
        in.volume_unit = "cm³";
    }

    std::string* const fields[] = {&in.age,         &in.sex,       &in.size_mode,
                                   &in.size,        &in.size_unit, &in.volume,
                                   &in.volume_unit, &in.type,      &in.count};
    for (std::string* field : fields) {
        if (bytes.empty()) {
            break;
        }
        const std::size_t bar = bytes.find('|');
        field->assign(bytes.substr(0, bar));
        bytes.remove_prefix(bar == std::string_view::npos ? bytes.size() : bar + 1);
    }
    return in;
}

bool within(double value, double max) {
    return value > 0.0 && value <= max;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The percentage of a result line: the text between the line's opening and "%", which must be
// digits, a point and exactly two decimals. -1 when it is not.
double shown_percentage(const std::string& line, std::string_view opening) {
    if (!line.starts_with(opening) || !line.ends_with("%")) {
        return -1.0;
    }
    const std::string number = line.substr(opening.size(), line.size() - opening.size() - 1);
    const std::size_t point = number.find('.');
    if (point == std::string::npos || point == 0 || number.size() - point != 3) {
        return -1.0;
    }
    for (std::size_t i = 0; i < number.size(); ++i) {
        if (i != point && !is_digit(number[i])) {
            return -1.0;
        }
    }
    return std::stod(number);
}

RiskBand band_of_shown(double pct) {
    return pct < 10.0 ? RiskBand::low : pct <= 70.0 ? RiskBand::intermediate : RiskBand::high;
}

// Digits, a point and exactly `decimals` decimals, with a leading "-" when `signed_ok`; the text
// is consumed from the front.
bool take_fixed(std::string_view& text, int decimals, bool signed_ok) {
    if (signed_ok && text.starts_with('-')) {
        text.remove_prefix(1);
    }
    std::size_t digits = 0;
    while (digits < text.size() && is_digit(text[digits])) {
        ++digits;
    }
    if (digits == 0 || text.size() < digits + 1 + decimals || text[digits] != '.') {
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

// "log-odds = {lo}{between}{p}" after the last line break, with both numbers in four decimals
// and the probability from 0 to 1.
bool model_numbers_end(const std::string& detail, std::string_view between) {
    const std::size_t line_break = detail.rfind('\n');
    if (line_break == std::string::npos) {
        return false;
    }
    std::string_view rest = std::string_view(detail).substr(line_break + 1);
    constexpr std::string_view kLogOdds = "log-odds = ";
    if (!rest.starts_with(kLogOdds)) {
        return false;
    }
    rest.remove_prefix(kLogOdds.size());
    if (!take_fixed(rest, 4, true) || !rest.starts_with(between)) {
        return false;
    }
    rest.remove_prefix(between.size());
    const std::string_view p_text = rest;
    if (!take_fixed(rest, 4, false) || !rest.empty()) {
        return false;
    }
    const double p = std::stod(std::string(p_text));
    return p >= 0.0 && p <= 1.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FormInputs in = inputs_from(fuzz::bytes_of(data, size));
    const CalculationOutcome outcome = calculate(in);
    PELMIRA_FUZZ_CHECK(!outcome.valueless_by_exception());

    const Reading<double> age = read_decimal(in.age);
    const bool age_fine = age.ok() && within(age.value(), 120.0);
    const Reading<double> size_mm = size_mm_from(in);
    const bool size_fine = size_mm.ok() && within(size_mm.value(), 200.0);
    const Reading<long long> count = read_whole_number(in.count);
    const bool count_fine = count.ok() && count.value() > 0 && count.value() <= 100;

    if (const auto* error = std::get_if<InputError>(&outcome)) {
        // The first failing check, and only that one.
        if (!age.ok()) {
            PELMIRA_FUZZ_CHECK(error->message == age.message());
        } else if (!age_fine) {
            PELMIRA_FUZZ_CHECK(error->message == kAgeOutOfRange);
        } else if (!size_mm.ok()) {
            PELMIRA_FUZZ_CHECK(error->message == size_mm.message());
            const std::string& field = in.size_mode == "diameter" ? in.size : in.volume;
            PELMIRA_FUZZ_CHECK(error->message.find(field) != std::string::npos);
        } else if (!size_fine) {
            PELMIRA_FUZZ_CHECK(error->message == kDiameterOutOfRange);
        } else if (!count.ok()) {
            PELMIRA_FUZZ_CHECK(error->message == count.message());
        } else {
            PELMIRA_FUZZ_CHECK(!count_fine);
            PELMIRA_FUZZ_CHECK(error->message == kCountOutOfRange);
        }
        return 0;
    }

    PELMIRA_FUZZ_CHECK(age_fine && size_fine && count_fine);
    if (std::holds_alternative<ModelFailure>(outcome)) {
        // Only a size whose tenth is zero stops the model.
        PELMIRA_FUZZ_CHECK(size_mm.value() / 10.0 == 0.0);
        return 0;
    }
    PELMIRA_FUZZ_CHECK(size_mm.value() / 10.0 != 0.0);

    const auto& result = std::get<CalculationResult>(outcome);
    const double pct_zh = shown_percentage(result.zh.res, "惡性風險估計：");
    const double pct_en = shown_percentage(result.en.res, "Estimated malignancy risk: ");
    PELMIRA_FUZZ_CHECK(pct_zh >= 0.0 && pct_zh <= 100.0);
    PELMIRA_FUZZ_CHECK(pct_en == pct_zh);
    const RiskBand band = band_of_shown(pct_en);
    PELMIRA_FUZZ_CHECK(result.zh.prompt == advice_line(Language::zh, band));
    PELMIRA_FUZZ_CHECK(result.en.prompt == advice_line(Language::en, band));

    // The detail line repeats the count as a plain whole number and ends with the log-odds and
    // the probability in four decimals. The type and unit texts are shown as typed, so the
    // model's numbers are looked for after the last line break.
    const std::string count_text = std::to_string(count.value());
    PELMIRA_FUZZ_CHECK(result.zh.detail.find("；結節數 " + count_text + "；") != std::string::npos);
    PELMIRA_FUZZ_CHECK(result.en.detail.find("; Count " + count_text + "; ") != std::string::npos);
    PELMIRA_FUZZ_CHECK(model_numbers_end(result.zh.detail, "，機率 p = "));
    PELMIRA_FUZZ_CHECK(model_numbers_end(result.en.detail, ", p = "));
    if (in.size_mode == "volume") {
        PELMIRA_FUZZ_CHECK(result.en.detail.find(" (from volume ") != std::string::npos);
    }
    return 0;
}
