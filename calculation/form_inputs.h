// The form as the window's input state holds it: every field's text (or tick), with the window's
// defaults, in the order of the form. Choices hold their codes ("part-solid", "cm³", "faint"),
// which form_codes.h turns into the calculation's own types.
#pragma once

#include <string>

#include "calculation/form_codes.h"

namespace pelmira {

struct FormInputs {
    // The Brock form.
    std::string age = "60";
    std::string sex{code::male};
    bool family_history = false;
    bool emphysema = false;
    std::string size_mode{code::diameter};
    std::string size = "8";
    std::string size_unit{code::mm};
    std::string volume;
    std::string volume_unit{code::mm3};
    std::string type{code::solid};
    bool upper_lobe = false;
    std::string count = "1";
    bool spiculation = false;
    // After PET-CT.
    bool smoker = false;
    bool extrathoracic_cancer = false;
    std::string uptake{code::not_done};
    // Growth between two scans.
    std::string vdt_first;
    std::string vdt_second;
    std::string vdt_unit{code::mm};
    std::string vdt_days;
    // Follow-up of an incidental nodule.
    std::string fleischner_risk{code::unspecified};
};

}  // namespace pelmira
