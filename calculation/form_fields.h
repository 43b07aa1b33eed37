// A field of the form as its owner declares it, once: the nodule record its shared fields, each
// step its own. The input state holds one value for each declared field, the window binds each
// widget to one, and the Calculate action reads them through FormInputs.
#pragma once

#include <span>
#include <string_view>
#include <variant>

namespace pelmira {

enum class TextFieldKind { entry, choice };

// An entry, which takes any text, or a choice, which holds one of its codes.
struct TextField {
    // The input state's name for it ("age_var").
    std::string_view name;
    TextFieldKind kind;
    std::string_view default_text;
    // A choice's codes in the order its widget shows them; none for an entry.
    std::span<const std::string_view> codes = {};
};

// A tick box.
struct FlagField {
    std::string_view name;
    bool default_value = false;
};

// A field of either kind, as lists of fields hold them.
using FormField = std::variant<const TextField*, const FlagField*>;

// The name of either kind of field.
constexpr std::string_view field_name(const FormField& field) {
    return std::visit([](const auto* declared) { return declared->name; }, field);
}

}  // namespace pelmira
