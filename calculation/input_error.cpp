/*
 * Builds the error box texts for entries that do not read as numbers or lie out of range, each
 * returned with the field at fault. The allowed ranges are worded from the limits themselves, so a
 * changed limit shows up in the message.
 */
#include "calculation/input_error.h"

#include "calculation/input_limits.h"
#include "model/number_format.h"
#include "model/number_reading.h"

namespace pelmira {

AllowedRange age_range() {
    return {&ErrorTexts::range_above, format_general6(kDecimalAbove), format_general6(kMaxAge)};
}

// Only the wording depends on by_volume; the bounds stay in millimetres of diameter.
AllowedRange size_range(bool by_volume) {
    return {by_volume ? &ErrorTexts::range_equivalent_diameter : &ErrorTexts::range_diameter,
            format_general6(kDecimalAbove), format_general6(kMaxSizeMm)};
}

AllowedRange whole_range(long long min, long long max) {
    return {&ErrorTexts::range_whole, std::to_string(min), std::to_string(max)};
}

InputError reading_error(const FormInputs& form, const FormEntry& entry,
                         std::string_view reader_message) {
    std::string message;
    // A blank entry gets three lines, with "required" first; any other gets two.
    if (is_blank(form[*entry.field])) {
        message.append(bilingual_required_line(entry.name)).append("\n");
    }
    message.append(reader_message).append("\n").append(bilingual_field_line(entry.name));
    return {std::move(message), entry.field};
}

InputError range_error(const FormEntry& entry, const AllowedRange& range) {
    return {bilingual_error(entry.out_of_range) + "\n" +
                bilingual_field_line(entry.name, range.wording, range.min, range.max),
            entry.field};
}

}  // namespace pelmira
