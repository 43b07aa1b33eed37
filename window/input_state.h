// The input state: the fields that both language pages show and edit, in the order of the
// form (the Brock form, then the section after PET-CT, then the growth section). Each is an
// observable value, so a change by either page or by code shows at once on both. Each field is
// paired once, in input_state.cpp, with the form value that Calculate reads; the defaults are
// those of FormInputs, the one place they are written.
#pragma once

#include "calculation/form_inputs.h"
#include "calculation/input_error.h"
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
    // The text field that holds the form value `field`.
    TextVar& var_of(InputField field);

    TextVar age_var;
    TextVar sex_var;
    BoolVar fh_var;
    BoolVar emph_var;
    TextVar size_mode;
    TextVar size_var;
    TextVar size_unit;
    TextVar vol_var;
    TextVar vol_unit;
    TextVar type_var;
    BoolVar upper_var;
    TextVar count_var;
    BoolVar spic_var;
    BoolVar smoker_var;
    BoolVar cancer_var;
    TextVar uptake_var;
    TextVar vdt_first_var;
    TextVar vdt_second_var;
    TextVar vdt_unit;
    TextVar vdt_days_var;

signals:
    // A field changed, through any widget on either page or by code.
    void edited();
};

}  // namespace pelmira
