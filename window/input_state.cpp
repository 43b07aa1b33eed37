#include "window/input_state.h"

namespace pelmira {

InputState::InputState() {
    for (TextVar& var : text_vars_) {
        connect(&var, &TextVar::changed, this, &InputState::edited);
    }
    for (BoolVar& var : flag_vars_) {
        connect(&var, &BoolVar::changed, this, &InputState::edited);
    }
}

void InputState::reset() {
    const FormInputs defaults;
    for (std::size_t i = 0; i < kFormTextFields.size(); ++i) {
        text_vars_[i].set(QString::fromStdString(defaults.*kFormTextFields[i].value));
    }
    for (std::size_t i = 0; i < kFormFlags.size(); ++i) {
        flag_vars_[i].set(defaults.*kFormFlags[i]);
    }
}

FormInputs InputState::inputs() const {
    FormInputs form;
    for (std::size_t i = 0; i < kFormTextFields.size(); ++i) {
        form.*kFormTextFields[i].value = text_vars_[i].get().toStdString();
    }
    for (std::size_t i = 0; i < kFormFlags.size(); ++i) {
        form.*kFormFlags[i] = flag_vars_[i].get();
    }
    return form;
}

}  // namespace pelmira
