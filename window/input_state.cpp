/*
 * Holds one observable value per declared form field and gathers them into the inputs of a
 * calculation. The values are made on the first non-const var() call, while the header's reference
 * members are being initialised, and are found afterwards by the address of their field. The
 * constructor body then passes each value's change on as the one edited() signal.
 */
#include "window/input_state.h"

#include <algorithm>
#include <cassert>
#include <variant>

#include "steps/step_list.h"

namespace pelmira {

namespace {

// The values of every field of the form, text and flag, made in form order the first time one is
// asked for: the named members of the header ask before the constructor's body runs.
template <typename Values>
void make_values(Values& texts, auto& flags) {
    // Both containers are filled in one pass, so a text value already there means the flags are
    // there too. Without this check each later var() call would append the whole form again.
    if (!texts.empty()) {
        return;
    }
    for (const FormField& field : form_fields()) {
        if (const auto* const* text = std::get_if<const TextField*>(&field)) {
            // Built in place from the field's address and no further arguments, because a QObject
            // can be neither copied nor moved into the deque.
            texts.emplace_back(std::piecewise_construct, std::forward_as_tuple(*text),
                               std::forward_as_tuple());
        } else {
            flags.emplace_back(std::piecewise_construct,
                               std::forward_as_tuple(std::get<const FlagField*>(field)),
                               std::forward_as_tuple());
        }
    }
}

template <typename Values, typename Field>
auto& value_of(Values& values, const Field& field) {
    // Compares addresses, not contents: the caller must pass the declared field itself, since a
    // copy of it would not be found.
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&field](const auto& value) { return value.first == &field; });
    assert(found != values.end());
    return found->second;
}

}  // namespace

InputState::InputState() {
    make_values(text_vars_, flag_vars_);
    // Named as their fields, which the widgets bound to them take for object names.
    for (auto& [field, var] : text_vars_) {
        var.setObjectName(QString::fromUtf8(field->name.data(), qsizetype(field->name.size())));
        connect(&var, &TextVar::changed, this, &InputState::edited);
    }
    for (auto& [field, var] : flag_vars_) {
        var.setObjectName(QString::fromUtf8(field->name.data(), qsizetype(field->name.size())));
        connect(&var, &BoolVar::changed, this, &InputState::edited);
    }
}

TextVar& InputState::var(const TextField& field) {
    make_values(text_vars_, flag_vars_);
    return value_of(text_vars_, field);
}

BoolVar& InputState::var(const FlagField& field) {
    make_values(text_vars_, flag_vars_);
    return value_of(flag_vars_, field);
}

// Makes nothing, unlike the non-const overload: a constructed InputState already holds every
// value.
const TextVar& InputState::var(const TextField& field) const {
    return value_of(text_vars_, field);
}

const BoolVar& InputState::var(const FlagField& field) const {
    return value_of(flag_vars_, field);
}

void InputState::reset() {
    for (auto& [field, var] : text_vars_) {
        var.set(QString::fromUtf8(field->default_text.data(),
                                  static_cast<qsizetype>(field->default_text.size())));
    }
    for (auto& [field, var] : flag_vars_) {
        var.set(field->default_value);
    }
}

FormInputs InputState::inputs() const {
    FormInputs form;
    for (const auto& [field, var] : text_vars_) {
        form[*field] = var.get().toStdString();
    }
    for (const auto& [field, var] : flag_vars_) {
        form[*field] = var.get();
    }
    return form;
}

}  // namespace pelmira
