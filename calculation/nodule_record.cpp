/*
 * Turns the raw form into a checked NoduleRecord, or into the first error met. The size is read on
 * its own: size_mm_from gives millimetres from the fields the size mode selects, and its reading,
 * successful or failed, goes into read_nodule_record together with the form. That function stops
 * at the first bad age, size or count, and only then decodes the choices and keeps the texts as
 * typed.
 */
#include "calculation/nodule_record.h"

#include "calculation/input_limits.h"
#include "calculation/nodule_fields.h"
#include "calculation/recorded_inputs.h"
#include "model/brock_model.h"

namespace pelmira {

namespace {

// An entry carries a field together with its error texts, so picking one entry switches both; the
// size check relies on this.
constexpr FormEntry kAgeEntry{&field::age, error_text<&ErrorTexts::age_field>,
                              error_text<&ErrorTexts::age_out_of_range>};
constexpr FormEntry kDiameterEntry{&field::size, error_text<&ErrorTexts::diameter_field>,
                                   error_text<&ErrorTexts::diameter_out_of_range>};
// A volume is checked by its equivalent diameter, and its range error says so.
constexpr FormEntry kVolumeEntry{&field::volume, error_text<&ErrorTexts::volume_field>,
                                 error_text<&ErrorTexts::diameter_out_of_range>};
constexpr FormEntry kCountEntry{&field::count, error_text<&ErrorTexts::count_field>,
                                error_text<&ErrorTexts::count_out_of_range>};

// A volume typed in the volume unit `unit`, in cubic millimetres (times 1000 in cm³).
double in_mm3(double typed, std::string_view unit) {
    // Any unit other than cm³ leaves the number as it is: 0.5 typed in cm³ gives 500, and 500
    // typed in mm³ stays 500.
    return volume_unit_from_code(unit) == VolumeUnit::cm3 ? typed * kCm3ToMm3 : typed;
}

}  // namespace

Reading<double> size_mm_from(const FormInputs& form) {
    // Only the current mode's fields are read, so text left in the other mode's field can neither
    // change the size nor raise an error.
    if (!reads_volume(size_mode_from_code(form[field::size_mode]))) {
        Reading<double> diameter = read_decimal(form[field::size]);
        // A failed reading skips the conversion and is returned with its message, which
        // read_nodule_record needs for the error.
        if (diameter && diameter_unit_from_code(form[field::size_unit]) == DiameterUnit::cm) {
            return Reading<double>::success(diameter.value() * kCmToMm);
        }
        return diameter;
    }
    const Reading<double> volume = read_decimal(form[field::volume]);
    if (!volume) {
        return volume;
    }
    // The unit conversion has to come first, because the diameter is worked out from cubic
    // millimetres: 0.5 cm³ becomes 500 mm³, then a sphere about 9.85 mm across.
    return Reading<double>::success(
        volume_to_equiv_diameter_mm(in_mm3(volume.value(), form[field::volume_unit])));
}

// `size_mm` must have been read from this same `form`, since the volume branch below takes the
// value of a second reading without testing it.
std::variant<NoduleRecord, InputError> read_nodule_record(const FormInputs& form,
                                                          const Reading<double>& size_mm) {
    const Reading<double> age = read_decimal(form[field::age]);
    if (!age) {
        return reading_error(form, kAgeEntry, age.message());
    }
    if (!within(age.value(), kMaxAge)) {
        return range_error(kAgeEntry, age_range());
    }

    // The size comes from the entry of the current mode, and an error takes the user there.
    const SizeMode mode = size_mode_from_code(form[field::size_mode]);
    // The same entry later supplies the typed size text, so the error and the record refer to one
    // field.
    const FormEntry& size_entry = reads_volume(mode) ? kVolumeEntry : kDiameterEntry;
    if (!size_mm) {
        return reading_error(form, size_entry, size_mm.message());
    }
    if (!within(size_mm.value(), kMaxSizeMm)) {
        return range_error(size_entry, size_range(reads_volume(mode)));
    }

    const Reading<long long> count = read_whole_number(form[field::count]);
    if (!count) {
        return reading_error(form, kCountEntry, count.message());
    }
    if (!within(count.value(), kMinCount, kMaxCount)) {
        return range_error(kCountEntry, whole_range(kMinCount, kMaxCount));
    }

    // Both stay empty when the mode reads the diameter. A mode that reads the volume without being
    // SizeMode::volume fills only `volume_mm3`.
    std::optional<double> volume_mm3;
    std::optional<VolumeNote> volume;
    if (reads_volume(mode)) {
        // The volume read successfully, since the size came from it: once more for the volume as
        // typed (for the detail line, in volume mode) and in cubic millimetres.
        const double typed = read_decimal(form[field::volume]).value();
        volume_mm3 = in_mm3(typed, form[field::volume_unit]);
        if (mode == SizeMode::volume) {
            volume = VolumeNote{typed, std::string(form[field::volume_unit])};
        }
    }
    // The initializers must follow the member order of NoduleRecord, as C++ requires.
    return NoduleRecord{
        .age = age.value(),
        .sex = sex_from_code(form[field::sex]),
        .family_history = form[field::family_history],
        .emphysema = form[field::emphysema],
        .size_mm = size_mm.value(),
        .volume = std::move(volume),
        .volume_mm3 = volume_mm3,
        .type = nodule_type_from_code(form[field::type]),
        .upper_lobe = form[field::upper_lobe],
        .count = count.value(),
        .spiculation = form[field::spiculation],
        .entered = {.age = std::string(trimmed(form[field::age])),
                    .size = std::string(trimmed(form[*size_entry.field])),
                    .size_unit = reads_volume(mode)
                                     ? unit_text(volume_unit_from_code(form[field::volume_unit]))
                                     : unit_text(diameter_unit_from_code(form[field::size_unit])),
                    .count = std::string(trimmed(form[field::count]))}};
}

}  // namespace pelmira
