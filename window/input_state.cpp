#include "window/input_state.h"

#include <array>
#include <variant>

namespace pelmira {

namespace {

template <typename Var, typename Value>
struct Field {
    Var InputState::*var;
    Value FormInputs::*value;
};
using TextField = Field<TextVar, std::string>;
using FlagField = Field<BoolVar, bool>;
using AnyField = std::variant<TextField, FlagField>;

// Every field of the input state with the form value it holds, in form order.
constexpr std::array kFields{
    AnyField{TextField{&InputState::age_var, &FormInputs::age}},
    AnyField{TextField{&InputState::sex_var, &FormInputs::sex}},
    AnyField{FlagField{&InputState::fh_var, &FormInputs::family_history}},
    AnyField{FlagField{&InputState::emph_var, &FormInputs::emphysema}},
    AnyField{TextField{&InputState::size_mode, &FormInputs::size_mode}},
    AnyField{TextField{&InputState::size_var, &FormInputs::size}},
    AnyField{TextField{&InputState::size_unit, &FormInputs::size_unit}},
    AnyField{TextField{&InputState::vol_var, &FormInputs::volume}},
    AnyField{TextField{&InputState::vol_unit, &FormInputs::volume_unit}},
    AnyField{TextField{&InputState::type_var, &FormInputs::type}},
    AnyField{FlagField{&InputState::upper_var, &FormInputs::upper_lobe}},
    AnyField{TextField{&InputState::count_var, &FormInputs::count}},
    AnyField{FlagField{&InputState::spic_var, &FormInputs::spiculation}},
    AnyField{FlagField{&InputState::smoker_var, &FormInputs::smoker}},
    AnyField{FlagField{&InputState::cancer_var, &FormInputs::extrathoracic_cancer}},
    AnyField{TextField{&InputState::uptake_var, &FormInputs::uptake}},
    AnyField{TextField{&InputState::vdt_first_var, &FormInputs::vdt_first}},
    AnyField{TextField{&InputState::vdt_second_var, &FormInputs::vdt_second}},
    AnyField{TextField{&InputState::vdt_unit, &FormInputs::vdt_unit}},
    AnyField{TextField{&InputState::vdt_days_var, &FormInputs::vdt_days}},
};

QString to_shown(const std::string& value) {
    return QString::fromStdString(value);
}
bool to_shown(bool value) {
    return value;
}
std::string to_form(const QString& value) {
    return value.toStdString();
}
bool to_form(bool value) {
    return value;
}

}  // namespace

InputState::InputState() {
    for (const AnyField& field : kFields) {
        std::visit(
            [this](const auto& f) {
                using Var = std::remove_reference_t<decltype(this->*f.var)>;
                connect(&(this->*f.var), &Var::changed, this, &InputState::edited);
            },
            field);
    }
}

TextVar& InputState::var_of(InputField field) {
    for (const AnyField& any : kFields) {
        if (const auto* text = std::get_if<TextField>(&any); text && text->value == field) {
            return this->*text->var;
        }
    }
    return age_var;  // every text value of the form has its field above
}

void InputState::reset() {
    const FormInputs defaults;
    for (const AnyField& field : kFields) {
        std::visit([&](const auto& f) { (this->*f.var).set(to_shown(defaults.*f.value)); }, field);
    }
}

FormInputs InputState::inputs() const {
    FormInputs form;
    for (const AnyField& field : kFields) {
        std::visit([&](const auto& f) { form.*f.value = to_form((this->*f.var).get()); }, field);
    }
    return form;
}

}  // namespace pelmira
