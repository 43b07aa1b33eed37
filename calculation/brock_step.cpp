/*
 * Turns the raw form texts into checked numbers, runs the Brock model once on them and words the
 * outcome in both languages. The size is read first and on its own by size_mm_from;
 * read_brock_inputs takes that reading, checks the entries in order and stops at the first error.
 * run_brock_step then needs only the checked inputs. The detail line and the record draw on the
 * same brock_detail_values, so both word a choice alike. Nothing is kept between calls.
 */
#include "calculation/brock_step.h"

#include "calculation/input_limits.h"
#include "calculation/recorded_inputs.h"
#include "model/brock_model.h"
#include "model/number_format.h"
#include "text/texts.h"

namespace pelmira {

namespace {

// This step records nine inputs itself. The number only sets the initial capacity: recording more
// would cost a reallocation, not fail.
constexpr std::size_t kRecordedInputsOfAllSteps = 16;

// Each entry ties a form field to its name and its range message. They are pointers to members, so
// one constant serves any form and both languages.
constexpr FormEntry kAgeEntry{&FormInputs::age, &ErrorTexts::age_field,
                              &ErrorTexts::age_out_of_range};
constexpr FormEntry kDiameterEntry{&FormInputs::size, &ErrorTexts::diameter_field,
                                   &ErrorTexts::diameter_out_of_range};
// A volume is checked by its equivalent diameter, and its range error says so.
constexpr FormEntry kVolumeEntry{&FormInputs::volume, &ErrorTexts::volume_field,
                                 &ErrorTexts::diameter_out_of_range};
constexpr FormEntry kCountEntry{&FormInputs::count, &ErrorTexts::count_field,
                                &ErrorTexts::count_out_of_range};

// The result is a reference into the language's texts, so callers can hold it without copying.
const BrockWording& wording(Language language) {
    return texts_for(language).brock;
}

// A type code in words; a text outside the codes is shown as typed.
std::string type_words(const BrockWording& w, const NoduleTypeChoice& type) {
    if (type.unlisted_text) {
        return *type.unlisted_text;
    }
    switch (type.type) {
        case NoduleType::solid:
            return std::string(w.type_solid);
        case NoduleType::part_solid:
            return std::string(w.type_part_solid);
        case NoduleType::nonsolid:
            return std::string(w.type_nonsolid);
    }
    // Reached only if the value is none of the enumerators; the switch has no default, which lets
    // compilers warn when a new type is left out.
    return {};
}

// The size as typed with its unit; a diameter in millimetres is the size itself, and any other
// entry is followed by the diameter the step took from it.
std::string recorded_size(Language language, const BrockInputs& inputs) {
    std::string entered =
        entered_with_unit(language, inputs.entered.size, inputs.entered.size_unit);
    // Compares which text member the unit refers to, not its wording, so the test is the same in
    // both languages. An entry of 0.8 cm gets "8.0 mm" added; one of 8 mm stays as it is.
    if (inputs.entered.size_unit == &PageTexts::unit_mm) {
        return entered;
    }
    return entered_and_converted(language, entered, diameter_words(language, inputs.size_mm));
}

// Age and count come from the typed entries because the detail values are formatted: an age of
// 60.4 is "60" in the detail line but stays "60.4" in the record.
std::vector<RecordedInput> recorded_inputs(Language language, const BrockInputs& inputs) {
    const PageTexts& t = texts_for(language).page;
    BrockDetailValues v = brock_detail_values(language, inputs);
    // The entries as typed: the age and count labels carry their units.
    std::string age = inputs.entered.age;
    std::string size = recorded_size(language, inputs);
    std::string count = inputs.entered.count;
    std::vector<RecordedInput> recorded;
    // Room for the inputs of the steps after this one too, which are appended.
    recorded.reserve(kRecordedInputsOfAllSteps);
    // Moves the text out of the variable it is given, so each one may be added only once and must
    // not be read afterwards.
    const auto add = [&recorded](std::string_view label, std::string& value) {
        recorded.push_back({std::string(label), std::move(value)});
    };
    add(t.age_label, age);
    add(t.sex_label, v.sex);
    add(t.family_history_label, v.family_history);
    add(t.emphysema_label, v.emphysema);
    // The size under the label of the entry it was read from.
    add(inputs.volume_mm3 ? t.volume_label : t.diameter_label, size);
    add(t.type_label, v.type);
    add(t.upper_lobe_label, v.upper_lobe);
    add(t.count_label, count);
    add(t.spiculation_label, v.spiculation);
    return recorded;
}

// A volume typed in the volume unit `unit`, in cubic millimetres (times 1000 in cm³).
double in_mm3(double typed, std::string_view unit) {
    return volume_unit_from_code(unit) == VolumeUnit::cm3 ? typed * kCm3ToMm3 : typed;
}

}  // namespace

// Only the fields of the current mode are read, so a bad text in the other entry does no harm. A
// failed reading is handed on unchanged, and its message reaches the user through
// read_brock_inputs.
Reading<double> size_mm_from(const FormInputs& form) {
    if (!reads_volume(size_mode_from_code(form.size_mode))) {
        Reading<double> diameter = read_decimal(form.size);
        // The reading is tested before its value is used. In cm, 0.8 becomes 8 mm.
        if (diameter && diameter_unit_from_code(form.size_unit) == DiameterUnit::cm) {
            return Reading<double>::success(diameter.value() * kCmToMm);
        }
        return diameter;
    }
    const Reading<double> volume = read_decimal(form.volume);
    if (!volume) {
        return volume;
    }
    // The conversion to mm³ has to come before the diameter: 1 cm³ is 1000 mm³, which gives about
    // 12.4 mm, whereas the bare 1 would give about 1.24 mm.
    return Reading<double>::success(
        volume_to_equiv_diameter_mm(in_mm3(volume.value(), form.volume_unit)));
}

// `size_mm` must be the reading size_mm_from made of this same form. The volume is read again
// further down without a test, relying on that reading having succeeded.
std::variant<BrockInputs, InputError> read_brock_inputs(const FormInputs& form,
                                                        const Reading<double>& size_mm) {
    const Reading<double> age = read_decimal(form.age);
    if (!age) {
        return reading_error(form, kAgeEntry, age.message());
    }
    if (!within(age.value(), kMaxAge)) {
        return range_error(kAgeEntry, age_range());
    }

    // The size comes from the entry of the current mode, and an error takes the user there.
    const SizeMode mode = size_mode_from_code(form.size_mode);
    // This one choice decides which field an error points to, which messages it uses and which
    // text goes into the record.
    const FormEntry& size_entry = reads_volume(mode) ? kVolumeEntry : kDiameterEntry;
    if (!size_mm) {
        return reading_error(form, size_entry, size_mm.message());
    }
    // The limit applies to the diameter in either mode, so a volume is judged by its converted
    // size and not by the number typed.
    if (!within(size_mm.value(), kMaxSizeMm)) {
        return range_error(size_entry, size_range(reads_volume(mode)));
    }

    const Reading<long long> count = read_whole_number(form.count);
    if (!count) {
        return reading_error(form, kCountEntry, count.message());
    }
    if (!within(count.value(), kMinCount, kMaxCount)) {
        return range_error(kCountEntry, whole_range(kMinCount, kMaxCount));
    }

    // The two are filled under different conditions: volume_mm3 whenever the mode reads the
    // volume, the note only when the mode is SizeMode::volume itself. Both stay empty for a
    // diameter.
    std::optional<double> volume_mm3;
    std::optional<VolumeNote> volume;
    if (reads_volume(mode)) {
        // The volume read successfully, since the size came from it: once more for the volume as
        // typed (for the detail line, in volume mode) and in cubic millimetres.
        const double typed = read_decimal(form.volume).value();
        volume_mm3 = in_mm3(typed, form.volume_unit);
        if (mode == SizeMode::volume) {
            volume = VolumeNote{typed, form.volume_unit};
        }
    }
    // Designated initializers have to follow the order in which the members are declared. The
    // trimmed texts are copied into strings, so the result does not depend on the form staying
    // alive.
    return BrockInputs{
        .age = age.value(),
        .sex = sex_from_code(form.sex),
        .family_history = form.family_history,
        .emphysema = form.emphysema,
        .size_mm = size_mm.value(),
        .volume = std::move(volume),
        .volume_mm3 = volume_mm3,
        .type = nodule_type_from_code(form.type),
        .upper_lobe = form.upper_lobe,
        .count = count.value(),
        .spiculation = form.spiculation,
        .entered = {.age = std::string(trimmed(form.age)),
                    .size = std::string(trimmed(form.*size_entry.field)),
                    .size_unit = reads_volume(mode)
                                     ? unit_text(volume_unit_from_code(form.volume_unit))
                                     : unit_text(diameter_unit_from_code(form.size_unit)),
                    .count = std::string(trimmed(form.count))}};
}

// One decimal is for display only; the model is given the unrounded size.
std::string diameter_words(Language language, double size_mm) {
    return quantity(language, format_fixed(size_mm, 1), &PageTexts::unit_mm);
}

BrockDetailValues brock_detail_values(Language language, const BrockInputs& in) {
    const BrockWording& w = wording(language);
    const auto flag = [&w](bool value) { return std::string(value ? w.yes : w.no); };
    BrockDetailValues v;
    v.age = format_fixed(in.age, 0);
    v.sex = in.sex == Sex::female ? w.female : w.male;
    v.family_history = flag(in.family_history);
    v.emphysema = flag(in.emphysema);
    // The size is shown as a diameter in either mode. In volume mode the suffix adds the volume as
    // typed, in its own unit: 1 cm³ appears as 12.4 mm followed by 1 and cm³, not 1000.
    v.size = w.size_diameter.fill(diameter_words(language, in.size_mm));
    if (in.volume) {
        v.size += w.volume_suffix.fill(format_general6(in.volume->volume), in.volume->unit);
    }
    v.type = type_words(w, in.type);
    v.upper_lobe = in.upper_lobe ? w.upper_yes : w.upper_no;
    v.count = std::to_string(in.count);
    v.spiculation = flag(in.spiculation);
    return v;
}

std::string_view brock_advice_line(Language language, RiskBand band) {
    return band_advice(wording(language), band);
}

StepLines word_brock(Language language, const BrockInputs& inputs, const RiskEstimate& estimate) {
    const BrockWording& w = wording(language);
    // Rounding comes first, and both the printed result and the risk band use the rounded value.
    // Taking the band from estimate.p instead could put advice for one band beside a percentage
    // that reads as the next.
    const double pct = rounded_percentage(estimate.p);
    const BrockDetailValues v = brock_detail_values(language, inputs);
    // The result line shows a percentage with two decimals, while the detail line gives the lower
    // value and the estimate as fractions with four.
    return {.result = w.result.fill(format_fixed(pct, 2)),
            .advice = std::string(brock_advice_line(language, risk_band(pct))),
            .detail = w.detail.fill(v.age, v.sex, v.family_history, v.emphysema, v.size, v.type,
                                    v.upper_lobe, v.count, v.spiculation,
                                    format_fixed(estimate.lo, 4), format_fixed(estimate.p, 4))};
}

// The form parameter stays unnamed because the checked inputs already hold what is needed. The
// model gets type.type even where the wording shows an unlisted text as typed.
StepOutcome run_brock_step(const FormInputs&, const BrockInputs& brock) {
    const std::optional<RiskEstimate> estimate = brock_probability(
        brock.age, brock.sex == Sex::female, brock.family_history, brock.emphysema, brock.size_mm,
        brock.type.type, brock.upper_lobe, brock.count, brock.spiculation);
    if (!estimate) {
        return ModelFailure{};
    }
    // The model has already run, so the lambda only words its one estimate for each language and
    // the pages cannot differ in their numbers. It captures by reference and must not be kept
    // beyond this call.
    return in_both_languages([&](Language language) {
        return StepPage{word_brock(language, brock, *estimate), recorded_inputs(language, brock)};
    });
}

}  // namespace pelmira
