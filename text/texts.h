// Every fixed text of the program, one table for each page language (texts_zh.cpp and
// texts_en.cpp), so that a translator or a reviewer reads one place. The texts of the error box,
// the window title and the copy action show both languages at once: they are joined here from
// the halves in the two tables.
//
// Every text is a Text or a TextTemplate (text_template.h): a text in braces, such as {pct}, is a
// place for a value, and the compiler checks each text's places against its caller's values.
#pragma once

#include <string>
#include <string_view>

#include "text/language.h"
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
    // What screen readers call each section's Calculate button, whose visible text is the same
    // in every section.
    Text calculate_brock_name;
    Text calculate_herder_name;
    Text calculate_growth_name;
    Text calculate_fleischner_name;
    Text reset;
    Text about;
    Text result_initial;
    Text disclaimer;
    // Shown above the results while they no longer belong to the inputs.
    Text out_of_date_notice;
    // The section after PET-CT.
    Text heading_herder;
    Text herder_caption;
    Text smoker_label;
    Text cancer_label;
    Text uptake_label;
    Text uptake_not_done;
    Text uptake_absent;
    Text uptake_faint;
    Text uptake_moderate;
    Text uptake_intense;
    // The section on growth between two scans.
    Text heading_growth;
    Text growth_caption;
    Text earlier_size_label;
    Text later_size_label;
    Text growth_unit_label;
    Text interval_label;
    // The section on the follow-up of an incidental nodule.
    Text heading_fleischner;
    Text fleischner_caption;
    Text fleischner_risk_label;
    Text risk_unspecified;
    Text risk_low;
    Text risk_high;
    // Into the record: the print button (Copy is named by copy_result), and the first line of
    // the copied text and of the printed report, with the date as YYYY-MM-DD and the time as
    // HH:MM.
    Text print_button;
    TextTemplate<"version", "date", "time"> record_first_line;
    // Shown beside Copy for a moment after it copied, and spoken.
    Text copied;
    // The printed report: the Brock step's heading (the other steps' are their sections'), and
    // the heading of the inputs.
    Text heading_brock;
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
    // The footer's sources.
    Text sources;
    // The About/Sources box: its title, the line that names the version, the heading of the
    // sources, the sources of each step (each a bullet of the box) and the closing note.
    Text about_title;
    TextTemplate<"version"> about_version;
    Text about_heading;
    Text source_brock;
    Text source_bts;
    Text source_mayo;
    Text source_herder;
    Text source_growth;
    Text source_fleischner;
    Text about_note;
    // This language's half of the texts that show both languages.
    Text window_title;
    Text error_box_title;
    Text copy_result;
};

// The Brock result: the result line, the advice of each band, and the detail line, which repeats
// every input; the size as a diameter, with the volume it came from in volume mode.
struct BrockWording {
    TextTemplate<"pct"> result;
    Text advice_low, advice_intermediate, advice_high;
    TextTemplate<"age", "sex", "fh", "emph", "size", "type", "upper", "count", "spic", "lo", "p">
        detail;
    // The size is the diameter in millimetres as `quantity` words it.
    TextTemplate<"size"> size_diameter;
    TextTemplate<"volume", "unit"> volume_suffix;
    Text female, male;
    Text yes, no, upper_yes, upper_no;
    Text type_solid, type_part_solid, type_nonsolid;
    // How every step's record, and the growth detail, show an entry: a value with its unit
    // ("8 mm"), and an entry as typed followed by the value the step converted it to
    // ("0.8 cm（8.0 mm）").
    TextTemplate<"value", "unit"> quantity;
    TextTemplate<"entered", "converted"> entered_and_converted;
};

// The result after PET-CT: the result line, the advice of each band, and the detail's Mayo
// and Herder lines, with the notes on the models' validity.
struct HerderWording {
    TextTemplate<"pct"> result;
    Text advice_low, advice_intermediate, advice_high;
    TextTemplate<"smoker", "cancer", "lo", "p"> mayo_line;
    TextTemplate<"uptake", "lo", "p"> herder_line;
    Text yes, no;
    Text uptake_absent, uptake_faint, uptake_moderate, uptake_intense;
    Text note_not_solid, note_mayo_size;
};

// The growth between two scans: the change of volume with the doubling time, or without one,
// the advice of each reading, and the detail with both sizes as entered (each with its volume
// where it was converted) and the days between the scans.
struct GrowthWording {
    TextTemplate<"vdt", "chg"> result_doubling;
    TextTemplate<"chg"> result_no_increase;
    Text advice_not_growth, advice_under_400, advice_400_to_600, advice_over_600;
    TextTemplate<"v1", "v2", "interval"> detail;
    // The interval as the detail and the record show it.
    TextTemplate<"days"> interval_days;
};

// The follow-up of an incidental nodule: the result line with the nodule's type, number and size
// class, each recommendation, the advice for one risk, and the detail with its notes.
struct FleischnerWording {
    TextTemplate<"type", "number", "size"> result;
    Text type_solid, type_part_solid, type_ground_glass;
    Text single, multiple;
    Text size_below_6_mm, size_6_to_8_mm, size_above_8_mm, size_from_6_mm;
    Text size_below_100_mm3, size_100_to_250_mm3, size_above_250_mm3, size_from_100_mm3;
    Text none, optional_12_months, single_mid_low, single_mid_high, single_large, multiple_low,
        multiple_high, ground_glass_large, part_solid_large, multiple_subsolid_small,
        multiple_subsolid_large;
    TextTemplate<"advice"> low_risk, high_risk;
    TextTemplate<"r"> detail_diameter;
    Text detail_volume;
    Text note_age, note_part_solid;
};

// This language's half of each input error; a reader's failure repeats the field's text as
// typed.
struct ErrorTexts {
    TextTemplate<"text"> not_a_number, not_a_whole_number;
    Text age_out_of_range, diameter_out_of_range, count_out_of_range;
    Text earlier_size_out_of_range, later_size_out_of_range, interval_out_of_range;
    // The lines below an error's first: that a blank entry must be filled in (before the
    // reader's message), and the field at fault, with the range its check allows after a range
    // error.
    TextTemplate<"field"> required;
    TextTemplate<"field"> field;
    TextTemplate<"field", "range"> field_in_range;
    // The names of the fields.
    Text age_field, diameter_field, volume_field, count_field;
    Text earlier_size_field, later_size_field, interval_field;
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
    BrockWording brock;
    HerderWording herder;
    GrowthWording growth;
    FleischnerWording fleischner;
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
std::string bilingual_error(Text ErrorTexts::*error);
std::string bilingual_error(TextTemplate<"text"> ErrorTexts::*error, std::string_view text);
// The lines an input error adds, in both languages: "本次大小：必填 / Later size: required",
// "欄位：本次大小 / Field: Later size", and the field with the range its check allows,
// "欄位：年齡（須大於 0，至多 120） / Field: Age (more than 0, at most 120)".
std::string bilingual_required_line(Text ErrorTexts::*field);
std::string bilingual_field_line(Text ErrorTexts::*field);
std::string bilingual_field_line(Text ErrorTexts::*field,
                                 TextTemplate<"min", "max"> ErrorTexts::*range,
                                 std::string_view min, std::string_view max);

}  // namespace pelmira
