// The form as the Calculate action reads it: each declared field's text (or tick), its default
// until it is set. Choices hold their codes ("part-solid", "cm³", "faint"), which each owner's
// readers turn into its own types.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "calculation/form_fields.h"

namespace pelmira {

class FormInputs {
public:
    // The field's value, set to its default the first time it is asked for here.
    std::string& operator[](const TextField& field);
    bool& operator[](const FlagField& field);
    // The field's value; its default where it was never set.
    std::string_view operator[](const TextField& field) const;
    bool operator[](const FlagField& field) const;

private:
    // Few fields, each looked up by the address of its declaration; a deque, so that a value
    // handed out stays where it is as others are added.
    std::deque<std::pair<const TextField*, std::string>> texts_;
    std::deque<std::pair<const FlagField*, bool>> flags_;
};

}  // namespace pelmira
