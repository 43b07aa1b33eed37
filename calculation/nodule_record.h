// The nodule record: the patient factors and the nodule that several steps share (the age, sex,
// family history and emphysema; the size in millimetres and the volume it came from, the type,
// the count, the location and spiculation), read and checked once, before any step runs. Each
// step takes the record and reads only its own fields besides.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "calculation/form_codes.h"
#include "calculation/form_inputs.h"
#include "calculation/input_error.h"
#include "model/number_reading.h"
#include "text/texts.h"

namespace pelmira {

// The volume as typed (before any cm³ conversion) and its unit's text, for the volume suffix.
struct VolumeNote {
    double volume;
    std::string unit;
};

// The shared entries as the user typed them, white space around them aside, for the record; the
// size's (the diameter's or the volume's, after the size mode) with the unit list's text of its
// unit.
struct NoduleEntries {
    std::string age;
    std::string size;
    Text PageTexts::*size_unit;
    std::string count;
};

// The shared inputs, checked.
struct NoduleRecord {
    double age;
    Sex sex;
    bool family_history;
    bool emphysema;
    double size_mm;
    std::optional<VolumeNote> volume;  // only in volume mode
    // The volume the size came from, in cubic millimetres, where the size mode reads the volume.
    std::optional<double> volume_mm3;
    NoduleTypeChoice type;
    bool upper_lobe;
    long long count;
    bool spiculation;
    NoduleEntries entered;
};

// The nodule size in millimetres from the fields of the current size mode: the diameter (times
// 10 in cm), or the equivalent spherical diameter of the volume (times 1000 in cm³). Unchecked.
// The only reading of the size fields: the window reads the size through it, and hands the
// reading to the Calculate action.
Reading<double> size_mm_from(const FormInputs& form);

// The checks in the form's order, each reading first, then its range: age, the size from
// `size_mm` (the reading of size_mm_from), the count. The first failure is the result.
std::variant<NoduleRecord, InputError> read_nodule_record(const FormInputs& form,
                                                          const Reading<double>& size_mm);

}  // namespace pelmira
