/*
 * Turns two nodule sizes and the days between their scans, as typed in the form, into a volume
 * change, a doubling time and the BTS advice, worded in both languages. run_growth_step drives it:
 * read_growth_inputs checks the text and brings both sizes to cubic millimetres, the formulas of
 * nodule_growth.h give the figures, and word_growth and recorded_inputs word the same figures for
 * each language. Reading has to come first, because the change is divided by the earlier volume,
 * which must be above zero. The figures stay unrounded until an advice is chosen or a text is
 * written. The only shared state is constant tables.
 */
#include "steps/growth/growth_step.h"

#include <cmath>

#include "calculation/form_codes.h"
#include "calculation/input_limits.h"
#include "calculation/recorded_inputs.h"
#include "model/brock_model.h"
#include "model/number_format.h"
#include "model/number_reading.h"
#include "steps/growth/nodule_growth.h"

namespace pelmira {

namespace growth {

// growth_unit_from_code pairs these codes by position with its own array of units, so reordering
// one list alone would read a size in the wrong unit.
constexpr std::array kUnitCodes{code::mm, code::cm, code::mm3, code::cm3};
// The header declares these four fields extern, which gives the const objects external linkage.
// The tables below keep their addresses, so each must stay one object with static storage.
const TextField vdt_first{"vdt_first_var", TextFieldKind::entry, ""};
const TextField vdt_second{"vdt_second_var", TextFieldKind::entry, ""};
const TextField vdt_unit{"vdt_unit", TextFieldKind::choice, code::mm, kUnitCodes};
const TextField vdt_days{"vdt_days_var", TextFieldKind::entry, ""};
constexpr std::array<FormField, 4> kFields{&vdt_first, &vdt_second, &vdt_unit, &vdt_days};

// Same order as kUnitCodes: a choice holds only its text here, with no code to match it by.
constexpr std::array kUnitChoices{
    ChoiceText{page_text<&PageTexts::unit_mm>},
    ChoiceText{page_text<&PageTexts::unit_cm>},
    ChoiceText{page_text<&PageTexts::unit_mm3>},
    ChoiceText{page_text<&PageTexts::unit_cm3>},
};
// One unit for both sizes, on a row of its own after them.
constexpr std::array kRows{
    SectionRow{.kind = RowKind::entry,
               .label = text_of<growth_texts, &GrowthTexts::earlier_size_label>,
               .field = &vdt_first},
    SectionRow{.kind = RowKind::entry,
               .label = text_of<growth_texts, &GrowthTexts::later_size_label>,
               .field = &vdt_second},
    SectionRow{.kind = RowKind::list,
               .label = text_of<growth_texts, &GrowthTexts::unit_label>,
               .field = &vdt_unit,
               .choices = kUnitChoices,
               .width = 6},
    SectionRow{.kind = RowKind::entry,
               .label = text_of<growth_texts, &GrowthTexts::interval_label>,
               .field = &vdt_days},
};

}  // namespace growth

// One advice line and one detail line, as word_growth fills exactly one of each.
const StepDefinition kGrowthStep{
    .name = "growth",
    .fields = growth::kFields,
    .run = run_growth_step,
    .texts = step_page_texts_of<growth_texts>,
    .rows = growth::kRows,
    .shows_heading = true,
    .advice_lines = 1,
    .detail_lines = 1,
};

namespace {

// Inclusive and compared after rounding to one decimal: 24.96 becomes 25.0 and counts as growth,
// 24.94 becomes 24.9 and does not.
constexpr double kGrowthChangeFrom = 25.0;
// Exclusive, on whole days: 399.6 rounds to 400 and is no longer under it.
constexpr double kFastDoublingBelow = 400.0;
// Still part of the middle band: 600.4 rounds to 600 and stays there, 600.6 rounds to 601 and is
// over.
constexpr double kSlowDoublingAbove = 600.0;

// A minimum of one day keeps out a zero interval, which would give a doubling time of zero. The
// check and the range message both take these two limits, so they agree.
constexpr long long kMinDays = 1;
constexpr long long kMaxDays = 3650;

// Ties a field to its name and its range text for error messages. This one also serves when the
// change between the two sizes is not finite.
constexpr FormEntry kEarlierEntry{&growth::vdt_first,
                                  text_of<growth_texts, &GrowthTexts::earlier_size_field>,
                                  text_of<growth_texts, &GrowthTexts::earlier_size_out_of_range>};
constexpr FormEntry kLaterEntry{&growth::vdt_second,
                                text_of<growth_texts, &GrowthTexts::later_size_field>,
                                text_of<growth_texts, &GrowthTexts::later_size_out_of_range>};
constexpr FormEntry kDaysEntry{&growth::vdt_days,
                               text_of<growth_texts, &GrowthTexts::interval_field>,
                               text_of<growth_texts, &GrowthTexts::interval_out_of_range>};

// The unit list's text of a unit.
Text PageTexts::*unit_text(GrowthUnit unit) {
    // The result is a pointer to a member, not a text, so it holds for either language until a
    // table is applied to it. A new unit needs a case here.
    switch (unit) {
        case GrowthUnit::mm:
            return &PageTexts::unit_mm;
        case GrowthUnit::cm:
            return &PageTexts::unit_cm;
        case GrowthUnit::mm3:
            return &PageTexts::unit_mm3;
        case GrowthUnit::cm3:
            return &PageTexts::unit_cm3;
    }
    // Reached only by a value that is none of the enumerators; without a return the function would
    // run off its end, which is undefined.
    return &PageTexts::unit_mm;
}

constexpr bool is_volume(GrowthUnit unit) {
    return unit == GrowthUnit::mm3 || unit == GrowthUnit::cm3;
}

// The size's range error: a volume is checked by its equivalent diameter.
InputError size_error(const FormEntry& entry, GrowthUnit unit) {
    // Only diameter or volume matters to the range, so mm and cm share one, as do mm³ and cm³.
    return range_error(entry, size_range(is_volume(unit)));
}

// The size's volume in cubic millimetres, or the error when it is no number or out of range.
std::variant<double, InputError> read_volume_mm3(const FormInputs& form, const FormEntry& entry,
                                                 GrowthUnit unit) {
    const Reading<double> size = read_decimal(form[*entry.field]);
    if (!size) {
        return reading_error(form, entry, size.message());
    }
    double volume = 0.0;
    double diameter = 0.0;
    // Both values are worked out whichever was typed: the diameter is what gets range-checked, the
    // volume is what gets returned. For example, 1 cm becomes 10 mm and then π × 1000 / 6, about
    // 523.6 mm³.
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
        // The negated comparison above also turns away a NaN volume, for which volume <= 0.0 would
        // be false.
        return size_error(entry, unit);
    }
    return volume;
}

// A size as typed with its unit, followed by its volume unless it was typed in cubic
// millimetres.
std::string size_words(Language language, std::string_view typed, GrowthUnit unit,
                       double volume_mm3) {
    std::string entered = entered_with_unit(language, typed, unit_text(unit));
    if (unit == GrowthUnit::mm3) {
        return entered;
    }
    return entered_and_converted(
        language, entered,
        quantity(language, format_general6(volume_mm3), unit_text(GrowthUnit::mm3)));
}

std::vector<RecordedInput> recorded_inputs(Language language, const GrowthFigures& figures) {
    const GrowthTexts& t = growth_texts(language);
    // Not const, because two of its strings are moved out below.
    GrowthValues v = growth_values(language, figures);
    return {
        {std::string(t.earlier_size_label), std::move(v.earlier)},
        {std::string(t.later_size_label), std::move(v.later)},
        // The label names the unit ("間隔（天）"), so the days stand alone, as typed.
        {std::string(t.interval_label), figures.entered.days},
    };
}

}  // namespace

std::optional<GrowthUnit> growth_unit_from_code(std::string_view text) {
    constexpr std::array units{GrowthUnit::mm, GrowthUnit::cm, GrowthUnit::mm3, GrowthUnit::cm3};
    return value_of_code(growth::kUnitCodes, units, text);
}

GrowthReading read_growth_inputs(const FormInputs& form) {
    // A step that is not due reads none of its choices.
    if (is_blank(form[growth::vdt_first]) && is_blank(form[growth::vdt_second]) &&
        is_blank(form[growth::vdt_days])) {
        // This becomes the variant's empty optional, not an error, and run_growth_step answers it
        // with NotDue. The unit takes no part in the test, so choosing one alone does not make the
        // step due.
        return std::nullopt;
    }
    // Read before the sizes because converting them needs it; an unknown unit is therefore
    // reported ahead of a bad size.
    const std::optional<GrowthUnit> unit = growth_unit_from_code(form[growth::vdt_unit]);
    if (!unit) {
        return UnknownCode{"growth unit", std::string(form[growth::vdt_unit])};
    }
    const std::variant<double, InputError> earlier = read_volume_mm3(form, kEarlierEntry, *unit);
    if (const auto* error = std::get_if<InputError>(&earlier)) {
        return *error;
    }
    const std::variant<double, InputError> later = read_volume_mm3(form, kLaterEntry, *unit);
    if (const auto* error = std::get_if<InputError>(&later)) {
        return *error;
    }
    // Both error alternatives have returned by now, so these std::get calls cannot throw.
    const double earlier_mm3 = std::get<double>(earlier);
    const double later_mm3 = std::get<double>(later);
    // An earlier size so small that the change beyond it exceeds every double would show an
    // infinite change; no nodule is measured at such a size.
    if (!std::isfinite(volume_change_percent(earlier_mm3, later_mm3))) {
        // A later 1000 mm³ over an earlier 1e-307 mm³ is a ratio near 1e310, beyond the largest
        // double of about 1.8e308. Both sizes have passed their own checks, so this can only be
        // tested once both are known.
        return size_error(kEarlierEntry, *unit);
    }
    const Reading<long long> days = read_whole_number(form[growth::vdt_days]);
    if (!days) {
        return reading_error(form, kDaysEntry, days.message());
    }
    if (!within(days.value(), kMinDays, kMaxDays)) {
        return range_error(kDaysEntry, whole_range(kMinDays, kMaxDays));
    }
    // The typed texts are copied into strings beside the parsed numbers, so the result does not
    // depend on the form and can be shown as entered.
    return GrowthInputs{.earlier_mm3 = earlier_mm3,
                        .later_mm3 = later_mm3,
                        .days = days.value(),
                        .entered = {.earlier = std::string(trimmed(form[growth::vdt_first])),
                                    .later = std::string(trimmed(form[growth::vdt_second])),
                                    .days = std::string(trimmed(form[growth::vdt_days])),
                                    .unit = *unit}};
}

// Rounds to the same decimals as the result line, so that the advice follows the figures the
// reader sees. A change of 30 % with a doubling time of 399.6 days shows 400 days and gives
// from_400_to_600.
GrowthAdvice growth_advice(double change_pct, std::optional<double> doubling_days) {
    // The missing doubling time is tested first, which is what allows the dereference below.
    if (!doubling_days || round_to_decimals(change_pct, 1) < kGrowthChangeFrom) {
        return GrowthAdvice::not_growth;
    }
    const double days = round_to_decimals(*doubling_days, 0);
    if (days < kFastDoublingBelow) {
        return GrowthAdvice::under_400;
    }
    if (days <= kSlowDoublingAbove) {
        return GrowthAdvice::from_400_to_600;
    }
    return GrowthAdvice::over_600;
}

std::string signed_change_text(double change_pct) {
    const double rounded = round_to_decimals(change_pct, 1);
    if (rounded == 0.0) {
        return "0.0";  // never "-0.0"
    }
    std::string text = format_fixed(change_pct, 1);
    return rounded > 0.0 ? "+" + text : text;
}

std::string_view growth_advice_line(Language language, GrowthAdvice advice) {
    const GrowthTexts& w = growth_texts(language);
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
    return {};
}

// Filled by position in the order of GrowthValues. The detail line and the record both take their
// sizes from here, so they show them alike.
GrowthValues growth_values(Language language, const GrowthFigures& f) {
    return {size_words(language, f.entered.earlier, f.entered.unit, f.earlier_mm3),
            size_words(language, f.entered.later, f.entered.unit, f.later_mm3),
            growth_texts(language).interval_days.fill(f.entered.days)};
}

// fill takes its values in the order of the template's names, doubling time before change. For 100
// mm³ growing to 200 mm³ in 90 days the result shows 90 days and +100.0%, with the under_400
// advice. Without a doubling time the other template is used, which has no place for one.
StepLines word_growth(Language language, const GrowthFigures& f) {
    const GrowthTexts& w = growth_texts(language);
    const std::string change = signed_change_text(f.change_pct);
    const GrowthValues values = growth_values(language, f);
    return {.result = f.doubling_days
                          ? w.result_doubling.fill(format_fixed(*f.doubling_days, 0), change)
                          : w.result_no_increase.fill(change),
            .advice = std::string(
                growth_advice_line(language, growth_advice(f.change_pct, f.doubling_days))),
            .detail = w.detail.fill(values.earlier, values.later, values.interval)};
}

// The nodule record goes unused: this step depends on its own entries alone.
StepOutcome run_growth_step(const FormInputs& form, const NoduleRecord&) {
    GrowthReading reading = read_growth_inputs(form);
    if (auto* error = std::get_if<InputError>(&reading)) {
        return std::move(*error);
    }
    if (auto* unknown = std::get_if<UnknownCode>(&reading)) {
        return std::move(*unknown);
    }
    // A reference into reading, which must outlive it. The other two alternatives have already
    // returned, so std::get finds the optional.
    const std::optional<GrowthInputs>& scans = std::get<std::optional<GrowthInputs>>(reading);
    if (!scans) {
        return NotDue{};
    }
    // Computed once, outside the lambda, so both languages word identical numbers.
    const GrowthFigures figures{
        .entered = scans->entered,
        .earlier_mm3 = scans->earlier_mm3,
        .later_mm3 = scans->later_mm3,
        .change_pct = volume_change_percent(scans->earlier_mm3, scans->later_mm3),
        .doubling_days =
            volume_doubling_time_days(scans->earlier_mm3, scans->later_mm3, scans->days)};
    return in_both_languages([&](Language language) {
        return StepPage{word_growth(language, figures), recorded_inputs(language, figures)};
    });
}

}  // namespace pelmira
