// The input state: one observable value for each declared field of the form, in form order (the
// nodule record's, then each step's own, step by step), made from the list of the steps. A change
// by either page or by code shows at once on both. The defaults are the fields' declarations.
#pragma once

#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "calculation/form_fields.h"
#include "calculation/form_inputs.h"
#include "calculation/nodule_fields.h"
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
    // The value that holds a declared field.
    TextVar& var(const TextField& field);
    BoolVar& var(const FlagField& field);
    const TextVar& var(const TextField& field) const;
    const BoolVar& var(const FlagField& field) const;

private:
    // A deque: each value stays where it is, bound to its widgets, as the next is made.
    std::deque<std::pair<const TextField*, TextVar>> text_vars_;
    std::deque<std::pair<const FlagField*, BoolVar>> flag_vars_;

public:
    // The nodule record's fields under the names the calculator has always given them; each
    // step's own are found by their declarations.
    TextVar& age_var = var(field::age);
    TextVar& sex_var = var(field::sex);
    BoolVar& fh_var = var(field::family_history);
    BoolVar& emph_var = var(field::emphysema);
    TextVar& size_mode = var(field::size_mode);
    TextVar& size_var = var(field::size);
    TextVar& size_unit = var(field::size_unit);
    TextVar& vol_var = var(field::volume);
    TextVar& vol_unit = var(field::volume_unit);
    TextVar& type_var = var(field::type);
    BoolVar& upper_var = var(field::upper_lobe);
    TextVar& count_var = var(field::count);
    BoolVar& spic_var = var(field::spiculation);

signals:
    // A field changed, through any widget on either page or by code.
    void edited();
};

}  // namespace pelmira
