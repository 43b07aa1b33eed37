// What a step's section shows, row by row, as plain data: the window builds each row's widgets
// from it and binds them to the row's field. The texts are named by function (text_of.h), so the
// rows of every step are of one type.
#pragma once

#include <span>
#include <string_view>

#include "calculation/form_fields.h"
#include "text/text_of.h"

namespace pelmira {

// The text one choice of a radio group or a list shows. A row's choices stand in the order of
// its field's codes, one for each: the field holds the codes, the row only their texts.
struct ChoiceText {
    TextOf text;
};

enum class RowKind {
    // A heading within the section (`space` above it).
    heading,
    // The label in the first column, the entry (`width` characters) and a note after it.
    entry,
    // The label in the first column, the tick box and a note after it.
    check,
    // A tick box that shows its own text (the label), from the fields' column on: for questions
    // longer than the form's labels.
    check_with_text,
    // The label, then the choices side by side in one row.
    radios,
    // The label, then the choices one under another.
    radio_column,
    // The label and a read-only list of the choices (`width` characters wide, or with `across`
    // running to the end of the row).
    list,
    // A note in the notes' colour under the row before it, wrapped as the captions are.
    note,
    // The nodule's size: the diameter's or the volume's controls, as the size mode shows.
    size,
};

struct SectionRow {
    RowKind kind;
    TextOf label;
    // The field the row's widget holds; none for a heading or the size row.
    FormField field = static_cast<const TextField*>(nullptr);
    std::span<const ChoiceText> choices = {};
    TextOf note = nullptr;
    int width = 10;
    int space = 0;
    bool across = false;
};

}  // namespace pelmira
