#include "window/input_state.h"

namespace pelmira {

namespace {

QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

std::string text_of(const TextVar& var) {
    return var.get().toStdString();
}

}  // namespace

InputState::InputState() {
    assign(FormInputs{});
}

void InputState::reset() {
    assign(FormInputs{});
}

void InputState::assign(const FormInputs& values) {
    age_var.set(text_of(values.age));
    sex_var.set(text_of(values.sex));
    fh_var.set(values.family_history);
    emph_var.set(values.emphysema);
    size_mode.set(text_of(values.size_mode));
    size_var.set(text_of(values.size));
    size_unit.set(text_of(values.size_unit));
    vol_var.set(text_of(values.volume));
    vol_unit.set(text_of(values.volume_unit));
    type_var.set(text_of(values.type));
    upper_var.set(values.upper_lobe);
    count_var.set(text_of(values.count));
    spic_var.set(values.spiculation);
}

FormInputs InputState::inputs() const {
    return FormInputs{
        .age = text_of(age_var),
        .sex = text_of(sex_var),
        .family_history = fh_var.get(),
        .emphysema = emph_var.get(),
        .size_mode = text_of(size_mode),
        .size = text_of(size_var),
        .size_unit = text_of(size_unit),
        .volume = text_of(vol_var),
        .volume_unit = text_of(vol_unit),
        .type = text_of(type_var),
        .upper_lobe = upper_var.get(),
        .count = text_of(count_var),
        .spiculation = spic_var.get(),
    };
}

}  // namespace pelmira
