#include "window/input_state.h"

namespace pelmira {

InputState::InputState() {
    reset();
    for (TextVar* var :
         {&age_var, &sex_var, &size_mode, &size_var, &size_unit, &vol_var, &vol_unit, &type_var,
          &count_var, &uptake_var, &vdt_first_var, &vdt_second_var, &vdt_unit, &vdt_days_var}) {
        connect(var, &TextVar::changed, this, &InputState::edited);
    }
    for (BoolVar* var : {&fh_var, &emph_var, &upper_var, &spic_var, &smoker_var, &cancer_var}) {
        connect(var, &BoolVar::changed, this, &InputState::edited);
    }
}

TextVar& InputState::var_of(InputField field) {
    switch (field) {
        case InputField::age:
            return age_var;
        case InputField::diameter:
            return size_var;
        case InputField::volume:
            return vol_var;
        case InputField::count:
            return count_var;
        case InputField::earlier_size:
            return vdt_first_var;
        case InputField::later_size:
            return vdt_second_var;
        case InputField::interval:
            return vdt_days_var;
    }
    return age_var;
}

void InputState::reset() {
    assign(FormInputs{});
}

void InputState::assign(const FormInputs& values) {
    age_var.set(QString::fromStdString(values.age));
    sex_var.set(QString::fromStdString(values.sex));
    fh_var.set(values.family_history);
    emph_var.set(values.emphysema);
    size_mode.set(QString::fromStdString(values.size_mode));
    size_var.set(QString::fromStdString(values.size));
    size_unit.set(QString::fromStdString(values.size_unit));
    vol_var.set(QString::fromStdString(values.volume));
    vol_unit.set(QString::fromStdString(values.volume_unit));
    type_var.set(QString::fromStdString(values.type));
    upper_var.set(values.upper_lobe);
    count_var.set(QString::fromStdString(values.count));
    spic_var.set(values.spiculation);
    smoker_var.set(values.smoker);
    cancer_var.set(values.extrathoracic_cancer);
    uptake_var.set(QString::fromStdString(values.uptake));
    vdt_first_var.set(QString::fromStdString(values.vdt_first));
    vdt_second_var.set(QString::fromStdString(values.vdt_second));
    vdt_unit.set(QString::fromStdString(values.vdt_unit));
    vdt_days_var.set(QString::fromStdString(values.vdt_days));
}

FormInputs InputState::inputs() const {
    return FormInputs{
        .age = age_var.get().toStdString(),
        .sex = sex_var.get().toStdString(),
        .family_history = fh_var.get(),
        .emphysema = emph_var.get(),
        .size_mode = size_mode.get().toStdString(),
        .size = size_var.get().toStdString(),
        .size_unit = size_unit.get().toStdString(),
        .volume = vol_var.get().toStdString(),
        .volume_unit = vol_unit.get().toStdString(),
        .type = type_var.get().toStdString(),
        .upper_lobe = upper_var.get(),
        .count = count_var.get().toStdString(),
        .spiculation = spic_var.get(),
        .smoker = smoker_var.get(),
        .extrathoracic_cancer = cancer_var.get(),
        .uptake = uptake_var.get().toStdString(),
        .vdt_first = vdt_first_var.get().toStdString(),
        .vdt_second = vdt_second_var.get().toStdString(),
        .vdt_unit = vdt_unit.get().toStdString(),
        .vdt_days = vdt_days_var.get().toStdString(),
    };
}

}  // namespace pelmira
