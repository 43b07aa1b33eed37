// Every fixed text of the program, one table for each page language (texts_zh.cpp and
// texts_en.cpp), so that a translator or a reviewer reads one place. The texts of the error box,
// the window title and the copy action show both languages at once: they are joined here from
// the halves in the two tables.
//
// A text in braces, such as {pct}, is a place for a value (see fill_in).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "text/language.h"

namespace pelmira {

// The window's fixed texts: tab, header, form, buttons, disclaimer, footer and About box.
struct PageTexts {
    // The notebook tab and the page header.
    const char* tab;
    const char* title;
    const char* logo_name;
    // The form, row by row.
    const char* heading_patient;
    const char* age_label;
    const char* age_note;
    const char* sex_label;
    const char* male;
    const char* female;
    const char* family_history_label;
    const char* family_history_note;
    const char* emphysema_label;
    const char* emphysema_note;
    const char* heading_nodule;
    const char* size_mode_label;
    const char* mode_diameter;
    const char* mode_volume;
    const char* diameter_label;
    const char* size_term_note;
    const char* volume_label;
    const char* volume_hint;
    const char* type_label;
    const char* type_solid;
    const char* type_part_solid;
    const char* type_nonsolid;
    const char* upper_lobe_label;
    const char* upper_lobe_note;
    const char* count_label;
    const char* count_note;
    const char* spiculation_label;
    const char* spiculation_note;
    // The buttons, the result area and the disclaimer.
    const char* calculate;
    const char* reset;
    const char* about;
    const char* result_initial;
    const char* disclaimer;
    // Shown above the results while they no longer belong to the inputs.
    const char* out_of_date_notice;
    // The section after PET-CT.
    const char* heading_herder;
    const char* herder_caption;
    const char* smoker_label;
    const char* cancer_label;
    const char* uptake_label;
    const char* uptake_not_done;
    const char* uptake_absent;
    const char* uptake_faint;
    const char* uptake_moderate;
    const char* uptake_intense;
    // The section on growth between two scans.
    const char* heading_growth;
    const char* growth_caption;
    const char* earlier_size_label;
    const char* later_size_label;
    const char* growth_unit_label;
    const char* interval_label;
    // Into the record: the print button (Copy is named by copy_result), and the first line of
    // the copied text and of the printed report. Places: {version}, {date} (YYYY-MM-DD),
    // {time} (HH:MM).
    const char* print_button;
    const char* record_first_line;
    // The footer's sources and the About/Sources box (its lines joined by line feeds).
    const char* sources;
    const char* about_title;
    const char* about_message;
    // This language's half of the texts that show both languages.
    const char* window_title;
    const char* error_box_title;
    const char* copy_result;
};

// The Brock result: "{result_prefix}{pct}%", the advice of each band, and the words of the
// detail line, which repeats every input.
struct BrockWording {
    std::string_view result_prefix;
    std::string_view advice_low, advice_intermediate, advice_high;
    std::string_view age, age_unit, sex, female, male, family_history, emphysema, size, type,
        upper_lobe, count, spiculation;
    std::string_view yes, no, upper_yes, upper_no;
    std::string_view type_solid, type_part_solid, type_nonsolid;
    std::string_view diameter, volume_open, volume_close;
    std::string_view item_separator, items_end, probability;
};

// The result after PET-CT. Places: {pct}; {smoker}, {cancer}, {lo}, {p} in the Mayo line;
// {uptake}, {lo}, {p} in the Herder line.
struct HerderWording {
    std::string_view result;
    std::string_view advice_low, advice_intermediate, advice_high;
    std::string_view mayo_line, herder_line;
    std::string_view yes, no;
    std::string_view uptake_absent, uptake_faint, uptake_moderate, uptake_intense;
    std::string_view note_not_solid, note_mayo_size;
};

// The growth between two scans. Places: {vdt}, {chg}; {v1}, {v2}, {days} in the detail.
struct GrowthWording {
    std::string_view result_doubling, result_no_increase;
    std::string_view advice_not_growth, advice_under_400, advice_400_to_600, advice_over_600;
    std::string_view detail;
};

// This language's half of each input error. Places: {text}, the field's text as typed.
struct ErrorTexts {
    std::string_view not_a_number, not_a_whole_number;
    std::string_view age_out_of_range, diameter_out_of_range, count_out_of_range;
    std::string_view earlier_size_out_of_range, later_size_out_of_range, interval_out_of_range;
};

// The usage line: "{before}{total}{after}", or the offline text.
struct UsageTexts {
    std::string_view before_total, after_total, offline;
};

struct LanguageTexts {
    PageTexts page;
    BrockWording brock;
    HerderWording herder;
    GrowthWording growth;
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
inline constexpr const char* kCreditText = "Provided by YTer Orvessa";

// The texts that show both languages, Chinese first.
std::string bilingual_window_title();
std::string bilingual_error_box_title();
std::string bilingual_copy_result();
// An input error in both languages, such as "年齡/ Age out of range".
std::string bilingual_error(std::string_view ErrorTexts::*error);

// The format with each {name} replaced by its value, in one pass: a value is never searched for
// places itself.
std::string fill_in(std::string_view format,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}  // namespace pelmira
