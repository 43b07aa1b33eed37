/*
 * Carries the growth step from the form's entries to its lines on both pages. read_growth_inputs
 * checks the entries and turns both sizes into cubic millimetres, run_growth_step derives the
 * change and the doubling time from them, and word_growth picks the wording. Those figures are
 * computed once and shared by both languages. Blank entries end the step as not due, while a
 * failed check ends it before any text is written.
 */
#include "calculation/growth_step.h"

#include <cmath>

#include "calculation/form_codes.h"
#include "calculation/input_limits.h"
#include "model/brock_model.h"
#include "model/nodule_growth.h"
#include "model/number_format.h"
#include "model/number_reading.h"
#include "text/texts.h"

namespace pelmira {

namespace {

constexpr long long kMaxDays = 3650;
// Percent, and inclusive: a rounded change of exactly 25.0 already counts as growth.
constexpr double kGrowthChangeFrom = 25.0;
constexpr double kFastDoublingBelow = 400.0;
constexpr double kSlowDoublingAbove = 600.0;
// The growth detail's volumes are always in cubic millimetres, whatever unit the sizes were
// entered in, and its wording, not the number, carries that unit.
constexpr std::string_view kGrowthVolumeUnit = " mm³";

// The size's volume in cubic millimetres, or the error when it is no number or out of range.
Reading<double> read_volume_mm3(std::string_view text, GrowthUnit unit,
                                Text ErrorTexts::*out_of_range) {
    const Reading<double> size = read_decimal(text);
    if (!size) {
        return size;
    }
    double volume = 0.0;
    double diameter = 0.0;
    // Each branch fills both values, because the range check is on the diameter while the result
    // is the volume. "2" in cm³ becomes 2000 mm³ and then its diameter; "1" in cm becomes 10 mm
    // and then about 523.6 mm³.
    switch (unit) {
        case GrowthUnit::mm3:
        case GrowthUnit::cm3:
            volume = unit == GrowthUnit::cm3 ? size.value() * kCm3ToMm3 : size.value();
            diameter = volume_to_equiv_diameter_mm(volume);
            break;
        case GrowthUnit::mm:
        case GrowthUnit::cm:
            diameter = unit == GrowthUnit::cm ? size.value() * kCmToMm : size.value();
            volume = sphere_volume_mm3(diameter);
            break;
    }
    // A diameter so small that its volume rounds to zero would divide by zero in the change.
    if (!within(diameter, kMaxSizeMm) || !(volume > 0.0)) {
        return Reading<double>::failure(bilingual_error(out_of_range));
    }
    return Reading<double>::success(volume);
}

std::vector<RecordedInput> recorded_inputs(Language language, const GrowthFigures& figures) {
    const PageTexts& t = texts_for(language).page;
    // The numbers come from growth_values, as in the detail line, so the record and the page show
    // the same digits.
    GrowthValues v = growth_values(figures);
    return {
        {std::string(t.earlier_size_label), v.earlier_mm3.append(kGrowthVolumeUnit)},
        {std::string(t.later_size_label), v.later_mm3.append(kGrowthVolumeUnit)},
        {std::string(t.interval_label), std::move(v.days)},
    };
}

}  // namespace

GrowthReading read_growth_inputs(const FormInputs& form) {
    // The unit is checked before the blank test, so an unknown code is reported even when no size
    // or interval was entered.
    const std::optional<GrowthUnit> unit = growth_unit_from_code(form.vdt_unit);
    if (!unit) {
        return UnknownCode{"growth unit", form.vdt_unit};
    }
    // Only three blank entries mean that no growth was asked for. Once one is filled, the others
    // go through their readers even if blank.
    if (is_blank(form.vdt_first) && is_blank(form.vdt_second) && is_blank(form.vdt_days)) {
        return std::nullopt;
    }
    const Reading<double> earlier =
        read_volume_mm3(form.vdt_first, *unit, &ErrorTexts::earlier_size_out_of_range);
    if (!earlier) {
        return InputError{earlier.message(), &FormInputs::vdt_first};
    }
    const Reading<double> later =
        read_volume_mm3(form.vdt_second, *unit, &ErrorTexts::later_size_out_of_range);
    if (!later) {
        return InputError{later.message(), &FormInputs::vdt_second};
    }
    // An earlier size so small that the change beyond it exceeds every double would show an
    // infinite change; no nodule is measured at such a size.
    if (!std::isfinite(volume_change_percent(earlier.value(), later.value()))) {
        return InputError{bilingual_error(&ErrorTexts::earlier_size_out_of_range),
                          &FormInputs::vdt_first};
    }
    const Reading<long long> days = read_whole_number(form.vdt_days);
    if (!days) {
        return InputError{days.message(), &FormInputs::vdt_days};
    }
    // Both ends are allowed: 1 and 3650 days pass, 0 and 3651 do not.
    if (days.value() < 1 || days.value() > kMaxDays) {
        return InputError{bilingual_error(&ErrorTexts::interval_out_of_range),
                          &FormInputs::vdt_days};
    }
    return GrowthInputs{earlier.value(), later.value(), days.value()};
}

// Both figures are rounded to the decimals that the result line shows before they are compared, so
// that the advice fits the printed numbers. A change of 24.96 counts as 25.0 and goes on to the
// doubling time, while 24.94 counts as 24.9 and is not_growth. Without a doubling time the answer
// is not_growth whatever the change.
GrowthAdvice growth_advice(double change_pct, std::optional<double> doubling_days) {
    if (!doubling_days || round_to_decimals(change_pct, 1) < kGrowthChangeFrom) {
        return GrowthAdvice::not_growth;
    }
    // Whole days decide: 399.6 becomes 400 and falls in from_400_to_600, as does 600.4, while
    // 600.6 becomes 601 and is over_600.
    const double days = round_to_decimals(*doubling_days, 0);
    if (days < kFastDoublingBelow) {
        return GrowthAdvice::under_400;
    }
    if (days <= kSlowDoublingAbove) {
        return GrowthAdvice::from_400_to_600;
    }
    return GrowthAdvice::over_600;
}

// The plus sign is added here, and a minus comes from the formatting: 12.34 gives "+12.3" and
// -12.34 gives "-12.3". A change of -0.04 rounds to zero, and since negative zero equals 0.0 it
// takes the early return.
std::string signed_change_text(double change_pct) {
    const double rounded = round_to_decimals(change_pct, 1);
    if (rounded == 0.0) {
        return "0.0";  // never "-0.0"
    }
    std::string text = format_fixed(change_pct, 1);
    return rounded > 0.0 ? "+" + text : text;
}

std::string_view growth_advice_line(Language language, GrowthAdvice advice) {
    const GrowthWording& w = texts_for(language).growth;
    switch (advice) {
        case GrowthAdvice::not_growth:
            return w.advice_not_growth;
        case GrowthAdvice::under_400:
            return w.advice_under_400;
        case GrowthAdvice::from_400_to_600:
            return w.advice_400_to_600;
        case GrowthAdvice::over_600:
            return w.advice_over_600;
    }
    // Reached only by a value outside the enumerators; a new one needs its own case or its advice
    // is empty.
    return {};
}

GrowthValues growth_values(const GrowthFigures& f) {
    return {format_general6(f.earlier_mm3), format_general6(f.later_mm3), std::to_string(f.days)};
}

StepLines word_growth(Language language, const GrowthFigures& f) {
    const GrowthWording& w = texts_for(language).growth;
    const std::string change = signed_change_text(f.change_pct);
    const GrowthValues values = growth_values(f);
    // Without a doubling time the other template is used, which takes the change alone; this test
    // keeps the empty optional from being read.
    return {.result = f.doubling_days
                          ? w.result_doubling.fill(format_fixed(*f.doubling_days, 0), change)
                          : w.result_no_increase.fill(change),
            .advice = std::string(
                growth_advice_line(language, growth_advice(f.change_pct, f.doubling_days))),
            .detail = w.detail.fill(values.earlier_mm3, values.later_mm3, values.days)};
}

StepOutcome run_growth_step(const FormInputs& form, const BrockInputs&) {
    GrowthReading reading = read_growth_inputs(form);
    if (auto* error = std::get_if<InputError>(&reading)) {
        return std::move(*error);
    }
    if (auto* unknown = std::get_if<UnknownCode>(&reading)) {
        return std::move(*unknown);
    }
    // This refers into `reading`, which must stay unchanged while `scans` is in use.
    const std::optional<GrowthInputs>& scans = std::get<std::optional<GrowthInputs>>(reading);
    if (!scans) {
        return NotDue{};
    }
    const GrowthFigures figures{
        .earlier_mm3 = scans->earlier_mm3,
        .later_mm3 = scans->later_mm3,
        .days = scans->days,
        .change_pct = volume_change_percent(scans->earlier_mm3, scans->later_mm3),
        .doubling_days =
            volume_doubling_time_days(scans->earlier_mm3, scans->later_mm3, scans->days)};
    return in_both_languages([&](Language language) {
        return StepPage{word_growth(language, figures), recorded_inputs(language, figures)};
    });
}

}  // namespace pelmira
