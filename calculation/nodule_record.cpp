#include "calculation/nodule_record.h"

#include "calculation/input_limits.h"
#include "calculation/recorded_inputs.h"
#include "model/brock_model.h"

namespace pelmira {

namespace {

constexpr FormEntry kAgeEntry{&FormInputs::age, &ErrorTexts::age_field,
                              &ErrorTexts::age_out_of_range};
constexpr FormEntry kDiameterEntry{&FormInputs::size, &ErrorTexts::diameter_field,
                                   &ErrorTexts::diameter_out_of_range};
// A volume is checked by its equivalent diameter, and its range error says so.
constexpr FormEntry kVolumeEntry{&FormInputs::volume, &ErrorTexts::volume_field,
                                 &ErrorTexts::diameter_out_of_range};
constexpr FormEntry kCountEntry{&FormInputs::count, &ErrorTexts::count_field,
                                &ErrorTexts::count_out_of_range};

// A volume typed in the volume unit `unit`, in cubic millimetres (times 1000 in cm³).
double in_mm3(double typed, std::string_view unit) {
    return volume_unit_from_code(unit) == VolumeUnit::cm3 ? typed * kCm3ToMm3 : typed;
}

}  // namespace

Reading<double> size_mm_from(const FormInputs& form) {
    if (!reads_volume(size_mode_from_code(form.size_mode))) {
        Reading<double> diameter = read_decimal(form.size);
        if (diameter && diameter_unit_from_code(form.size_unit) == DiameterUnit::cm) {
            return Reading<double>::success(diameter.value() * kCmToMm);
        }
        return diameter;
    }
    const Reading<double> volume = read_decimal(form.volume);
    if (!volume) {
        return volume;
    }
    return Reading<double>::success(
        volume_to_equiv_diameter_mm(in_mm3(volume.value(), form.volume_unit)));
}

std::variant<NoduleRecord, InputError> read_nodule_record(const FormInputs& form,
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
    const FormEntry& size_entry = reads_volume(mode) ? kVolumeEntry : kDiameterEntry;
    if (!size_mm) {
        return reading_error(form, size_entry, size_mm.message());
    }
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
    return NoduleRecord{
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

}  // namespace pelmira
