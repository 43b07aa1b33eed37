// The fixed texts of the page and of the nodule record that every step shares, one table for each
// page language (texts_zh.cpp and texts_en.cpp); each step keeps its own texts beside it. The texts
// of the error box, the window title and the copy action show both languages at once: they are
// joined here from the halves in the two tables.
//
// Every text is a Text or a TextTemplate (text_template.h): a text in braces, such as {pct}, is a
// place for a value, and the compiler checks each text's places against its caller's values.
#pragma once

#include <string>
#include <string_view>

#include "text/language.h"
#include "text/text_of.h"
#include "text/text_template.h"

namespace pelmira {

// The window's fixed texts: tab, header, form, buttons, disclaimer, footer and About box.
struct PageTexts {
    // The notebook tab and the page header.
    Text tab;
    Text title;
    Text logo_name;
    // The form, row by row.
    Text heading_patient;
    Text age_label;
    Text age_note;
    Text sex_label;
    Text male;
    Text female;
    Text family_history_label;
    Text family_history_note;
    Text emphysema_label;
    Text emphysema_note;
    Text heading_nodule;
    Text size_mode_label;
    Text mode_diameter;
    Text mode_volume;
    Text diameter_label;
    Text size_term_note;
    Text volume_label;
    Text volume_hint;
    // The units of the unit lists.
    Text unit_mm;
    Text unit_cm;
    Text unit_mm3;
    Text unit_cm3;
    Text type_label;
    Text type_solid;
    Text type_part_solid;
    Text type_nonsolid;
    Text upper_lobe_label;
    Text upper_lobe_note;
    Text count_label;
    Text count_note;
    Text spiculation_label;
    Text spiculation_note;
    // The buttons, the result area and the disclaimer.
    Text calculate;
    Text reset;
    Text about;
    Text result_initial;
    Text disclaimer;
    // Shown above the results while they no longer belong to the inputs.
    Text out_of_date_notice;
    // Into the record: the print button (Copy is named by copy_result), and the first line of
    // the copied text and of the printed report, with the date as YYYY-MM-DD and the time as
    // HH:MM.
    Text print_button;
    TextTemplate<"version", "date", "time"> record_first_line;
    // Shown beside Copy for a moment after it copied, and spoken.
    Text copied;
    // The printed report's heading of the inputs.
    Text inputs_heading;
    // The small dialog before printing: its title and its two optional fields, which are printed
    // at the top of the report and kept nowhere else.
    Text print_details_title;
    Text chart_number_label;
    Text patient_name_label;
    // What a header and a footer show where a picture is missing (the same in both languages):
    // the hint with the logo's path, the link that opens the picture folder, and the face's
    // placeholder.
    TextTemplate<"path"> logo_missing;
    Text open_folder;
    Text face_missing;
    // The footer's sources: the first step's, then those of the further steps, one after
    // another with the separator between them (step_page_texts.h).
    TextTemplate<"first", "further"> sources;
    Text sources_separator;
    // The About/Sources box: its title, the line that names the version, the heading of the
    // sources (each step's follow it, each a bullet of the box) and the closing note.
    Text about_title;
    TextTemplate<"version"> about_version;
    Text about_heading;
    Text about_note;
    // This language's half of the texts that show both languages.
    Text window_title;
    Text error_box_title;
    Text copy_result;
};

// How every step's record, and the growth detail, show an entry: a value with its unit ("8 mm"),
// and an entry as typed followed by the value the step converted it to ("0.8 cm（8.0 mm）").
struct RecordTexts {
    TextTemplate<"value", "unit"> quantity;
    TextTemplate<"entered", "converted"> entered_and_converted;
};

// This language's half of each input error; a reader's failure repeats the field's text as
// typed.
struct ErrorTexts {
    TextTemplate<"text"> not_a_number, not_a_whole_number;
    Text age_out_of_range, diameter_out_of_range, count_out_of_range;
    // The lines below an error's first: that a blank entry must be filled in (before the
    // reader's message), and the field at fault, with the range its check allows after a range
    // error.
    TextTemplate<"field"> required;
    TextTemplate<"field"> field;
    TextTemplate<"field", "range"> field_in_range;
    // The names of the nodule record's fields (each step names its own).
    Text age_field, diameter_field, volume_field, count_field;
    // The ranges, filled in from the limits of the checks: a decimal above a bound, a diameter
    // in millimetres, a volume by its equivalent diameter, a whole number within two bounds.
    TextTemplate<"min", "max"> range_above, range_diameter, range_equivalent_diameter;
    TextTemplate<"min", "max"> range_whole;
};

// The usage line: the launch total, or the offline text.
struct UsageTexts {
    TextTemplate<"total"> launches;
    Text offline;
};

struct LanguageTexts {
    PageTexts page;
    RecordTexts record;
    ErrorTexts errors;
    UsageTexts usage;
};

extern const LanguageTexts kChineseTexts;
extern const LanguageTexts kEnglishTexts;

inline const LanguageTexts& texts_for(Language language) {
    return language == Language::zh ? kChineseTexts : kEnglishTexts;
}

// The footer's credit link, which also names the face picture for screen readers: a name, the
// same in both languages.
inline constexpr Text kCreditText = "Provided by YTer Orvessa";

// The texts that show both languages, Chinese first.
std::string bilingual_window_title();
std::string bilingual_error_box_title();
std::string bilingual_copy_result();
// An input error in both languages, such as "年齡/ Age out of range"; a reader's failure with
// the field's text in both halves.
std::string bilingual_error(TextOf error);
std::string bilingual_error(TextTemplate<"text"> ErrorTexts::*error, std::string_view text);
// The lines an input error adds, in both languages, from the field's name: "本次大小：必填 /
// Later size: required", "欄位：本次大小 / Field: Later size", and the field with the range its
// check allows, "欄位：年齡（須大於 0，至多 120） / Field: Age (more than 0, at most 120)".
std::string bilingual_required_line(TextOf field);
std::string bilingual_field_line(TextOf field);
std::string bilingual_field_line(TextOf field, TextTemplate<"min", "max"> ErrorTexts::*range,
                                 std::string_view min, std::string_view max);

// The texts of the error table, by member: error_text<&ErrorTexts::age_field>.
template <auto member>
std::string_view error_text(Language language) {
    return (texts_for(language).errors.*member).view();
}
// And of the page's table: page_text<&PageTexts::age_label>.
template <auto member>
std::string_view page_text(Language language) {
    return (texts_for(language).page.*member).view();
}

}  // namespace pelmira
