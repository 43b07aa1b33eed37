// The input state: one observable value for each field of the form, in form order (the Brock
// form, then the sections after it, step by step), made from the form's field list.
// A change by either page or by code shows at once on both. The defaults are those of FormInputs,
// the one place they are written.
#pragma once

#include <array>

#include "calculation/form_fields.h"
#include "calculation/form_inputs.h"
#include "window/observable_value.h"

namespace pelmira {

class InputState : public QObject {
    Q_OBJECT
public:
    InputState();

    // Every field to its default, in form order.
    void reset();
    // The fields as the Calculate action reads them.
    FormInputs inputs() const;
    // The value that holds the form's field `field`.
    TextVar& var_of(std::string FormInputs::*field) {
        return text_vars_.at(form_field_index(field));
    }
    BoolVar& var_of(bool FormInputs::*field) { return flag_vars_.at(form_field_index(field)); }

private:
    std::array<TextVar, kFormTextFieldCount> text_vars_;
    std::array<BoolVar, kFormFlagCount> flag_vars_;

public:
    // The fields under the names the calculator has always given them.
    TextVar& age_var = var_of(&FormInputs::age);
    TextVar& sex_var = var_of(&FormInputs::sex);
    BoolVar& fh_var = var_of(&FormInputs::family_history);
    BoolVar& emph_var = var_of(&FormInputs::emphysema);
    TextVar& size_mode = var_of(&FormInputs::size_mode);
    TextVar& size_var = var_of(&FormInputs::size);
    TextVar& size_unit = var_of(&FormInputs::size_unit);
    TextVar& vol_var = var_of(&FormInputs::volume);
    TextVar& vol_unit = var_of(&FormInputs::volume_unit);
    TextVar& type_var = var_of(&FormInputs::type);
    BoolVar& upper_var = var_of(&FormInputs::upper_lobe);
    TextVar& count_var = var_of(&FormInputs::count);
    BoolVar& spic_var = var_of(&FormInputs::spiculation);
    BoolVar& smoker_var = var_of(&FormInputs::smoker);
    BoolVar& cancer_var = var_of(&FormInputs::extrathoracic_cancer);
    TextVar& uptake_var = var_of(&FormInputs::uptake);
    TextVar& vdt_first_var = var_of(&FormInputs::vdt_first);
    TextVar& vdt_second_var = var_of(&FormInputs::vdt_second);
    TextVar& vdt_unit = var_of(&FormInputs::vdt_unit);
    TextVar& vdt_days_var = var_of(&FormInputs::vdt_days);
    TextVar& fleischner_risk_var = var_of(&FormInputs::fleischner_risk);

signals:
    // A field changed, through any widget on either page or by code.
    void edited();
};

}  // namespace pelmira
