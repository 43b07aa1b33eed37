/*
 * Reads the Lung-RADS section of the form, has the finding classified and words the outcome in
 * both languages. The run works in stages: the exam decides whether the step is due, the finding
 * decides whether a change is needed, the change whether a prior category is, and all of them
 * whether the solid component is. Fields that the category does not depend on are left unread, and
 * their optionals stay empty. Those same optionals later tell the detail line and the record what
 * to show, so neither mentions an answer that played no part.
 */
#include "steps/lungrads/lungrads_step.h"

#include <array>
#include <string>
#include <vector>

#include "calculation/input_error.h"
#include "calculation/input_limits.h"
#include "calculation/section_rows.h"
#include "model/brock_model.h"
#include "model/number_format.h"
#include "model/number_reading.h"

namespace pelmira {

namespace lungrads {

// Each code list is matched by position with the values in its from_code function and with the
// choice texts below. A change to one of the three needs the same change in the other two.
constexpr std::array kExamCodes{code::none, code::baseline, code::follow_up};
constexpr std::array kFindingCodes{code::nodule,
                                   code::juxtapleural,
                                   code::benign,
                                   code::airway_central,
                                   code::airway_subsegmental,
                                   code::not_evaluable,
                                   code::prior_pending,
                                   code::infection};
// The first code stands for no choice made yet. It is a known code, so it leads to an input error
// that points at the field, not to UnknownCode.
constexpr std::array kChangeCodes{code::change_unspecified, code::new_nodule, code::growing,
                                  code::slow, code::stable};
// Unlike the change, the prior category has no code for an open choice, so each code in this list
// is a usable answer.
constexpr std::array kPriorCodes{code::prior_1_or_2, code::prior_3, code::prior_4a,
                                 code::prior_4b_benign, code::prior_4b_not_benign};

// Starts at none, which keeps the whole step not due until an exam is picked.
const TextField exam{"lungrads_exam_var", TextFieldKind::choice, code::none, kExamCodes};
const TextField finding{"lungrads_finding_var", TextFieldKind::choice, code::nodule, kFindingCodes};
const TextField change{"lungrads_change_var", TextFieldKind::choice, code::change_unspecified,
                       kChangeCodes};
// Starts at category 1 or 2. A user who picks a stable change and leaves this field alone is
// therefore classified with that prior, without an error.
const TextField prior{"lungrads_prior_var", TextFieldKind::choice, code::prior_1_or_2, kPriorCodes};
// Free text, so it has no code list; run_lungrads_step parses it, and only where the category
// depends on it.
const TextField solid{"lungrads_solid_var", TextFieldKind::entry, ""};
const FlagField x_features{"lungrads_4x_var"};
const FlagField s_finding{"lungrads_s_var"};
// Holds pointers to the field objects above. The rows and run_lungrads_step refer to the same
// objects, so a new field must be added here as well as to a row.
constexpr std::array<FormField, 7> kFields{&exam,  &finding,    &change,   &prior,
                                           &solid, &x_features, &s_finding};

// Shortens the tables below by fixing the text table and leaving only the member to name. The
// result refers to a text without choosing a language, which lets the rows be compile-time
// constants.
template <auto member>
constexpr TextOf text = text_of<lungrads_texts, member>;

constexpr std::array kExamChoices{
    ChoiceText{text<&LungRadsTexts::exam_none>},
    ChoiceText{text<&LungRadsTexts::exam_baseline>},
    ChoiceText{text<&LungRadsTexts::exam_follow_up>},
};
// Same order as kFindingCodes: the text at a position is what the user sees for the code at that
// position.
constexpr std::array kFindingChoices{
    ChoiceText{text<&LungRadsTexts::finding_nodule>},
    ChoiceText{text<&LungRadsTexts::finding_juxtapleural>},
    ChoiceText{text<&LungRadsTexts::finding_benign>},
    ChoiceText{text<&LungRadsTexts::finding_airway_central>},
    ChoiceText{text<&LungRadsTexts::finding_airway_subsegmental>},
    ChoiceText{text<&LungRadsTexts::finding_not_evaluable>},
    ChoiceText{text<&LungRadsTexts::finding_prior_pending>},
    ChoiceText{text<&LungRadsTexts::finding_infection>},
};
constexpr std::array kChangeChoices{
    ChoiceText{text<&LungRadsTexts::change_unspecified>},
    ChoiceText{text<&LungRadsTexts::change_new>},
    ChoiceText{text<&LungRadsTexts::change_growing>},
    ChoiceText{text<&LungRadsTexts::change_slow>},
    ChoiceText{text<&LungRadsTexts::change_stable>},
};
// Same order as kPriorCodes. The two 4B entries differ only in whether the nodule was proven
// benign, and swapping them would turn a category 2 into a 4B.
constexpr std::array kPriorChoices{
    ChoiceText{text<&LungRadsTexts::prior_1_or_2>},
    ChoiceText{text<&LungRadsTexts::prior_3>},
    ChoiceText{text<&LungRadsTexts::prior_4a>},
    ChoiceText{text<&LungRadsTexts::prior_4b_benign>},
    ChoiceText{text<&LungRadsTexts::prior_4b_not_benign>},
};
// The finding's texts are long: its list runs from the fields' column to the end of the row, so
// that the form's columns keep their widths.
constexpr std::array kRows{
    SectionRow{.kind = RowKind::radio_column,
               .label = text<&LungRadsTexts::exam_label>,
               .field = &exam,
               .choices = kExamChoices},
    SectionRow{.kind = RowKind::list,
               .label = text<&LungRadsTexts::finding_label>,
               .field = &finding,
               .choices = kFindingChoices,
               .width = 30,
               .across = true},
    SectionRow{.kind = RowKind::radio_column,
               .label = text<&LungRadsTexts::change_label>,
               .field = &change,
               .choices = kChangeChoices},
    SectionRow{.kind = RowKind::radio_column,
               .label = text<&LungRadsTexts::prior_label>,
               .field = &prior,
               .choices = kPriorChoices},
    SectionRow{.kind = RowKind::note, .label = text<&LungRadsTexts::prior_note>},
    SectionRow{.kind = RowKind::entry, .label = text<&LungRadsTexts::solid_label>, .field = &solid},
    SectionRow{.kind = RowKind::check_with_text,
               .label = text<&LungRadsTexts::x_label>,
               .field = &x_features},
    SectionRow{.kind = RowKind::check_with_text,
               .label = text<&LungRadsTexts::s_label>,
               .field = &s_finding},
};

}  // namespace lungrads

// The advice keeps the room of its line and the S line, the detail of what was read and its
// three notes.
const StepDefinition kLungRadsStep{
    .name = "lungrads",
    .fields = lungrads::kFields,
    .run = run_lungrads_step,
    .texts = step_page_texts_of<lungrads_texts>,
    .rows = lungrads::kRows,
    .shows_heading = true,
    .advice_lines = 2,
    .detail_lines = 4,
};

namespace {

// Ties the field to its name and its out-of-range text, so that a parsing error and a range error
// about the solid component refer to the same field.
constexpr FormEntry kSolidEntry{&lungrads::solid,
                                text_of<lungrads_texts, &LungRadsTexts::solid_field>,
                                text_of<lungrads_texts, &LungRadsTexts::solid_out_of_range>};

const LungRadsTexts& wording(Language language) {
    return lungrads_texts(language);
}

// Everything the lines show.
struct LungRadsFigures {
    // An empty optional in here means that the field was not read, and the wording functions
    // depend on that.
    LungRadsInputs inputs;
    // Filled last, once all the inputs that the category needs are in place.
    LungRadsResult result;
    // The solid component as typed, where it was read.
    std::optional<std::string> solid_entered;
};

// Translates the nodule record's type into the model's own enumeration, which calls a nonsolid
// nodule ground-glass.
LungRadsType lungrads_type(NoduleType type) {
    switch (type) {
        case NoduleType::solid:
            return LungRadsType::solid;
        case NoduleType::part_solid:
            return LungRadsType::part_solid;
        case NoduleType::nonsolid:
            return LungRadsType::ground_glass;
    }
    // Satisfies the return type; the three cases above already cover the named types.
    return LungRadsType::solid;
}

// Needs only two answers, because a form without an exam has ended as not due before any wording
// starts.
std::string_view exam_words(const LungRadsTexts& t, LungRadsExam exam) {
    return exam == LungRadsExam::baseline ? t.exam_baseline : t.exam_follow_up;
}

// Serves both the record and, for findings that are not nodules, the detail line.
std::string_view finding_words(const LungRadsTexts& t, LungRadsFinding finding) {
    switch (finding) {
        case LungRadsFinding::nodule:
            return t.finding_nodule;
        case LungRadsFinding::juxtapleural:
            return t.finding_juxtapleural;
        case LungRadsFinding::benign:
            return t.finding_benign;
        case LungRadsFinding::airway_central:
            return t.finding_airway_central;
        case LungRadsFinding::airway_subsegmental:
            return t.finding_airway_subsegmental;
        case LungRadsFinding::not_evaluable:
            return t.finding_not_evaluable;
        case LungRadsFinding::prior_pending:
            return t.finding_prior_pending;
        case LungRadsFinding::infection:
            return t.finding_infection;
    }
    return {};
}

// The change as its choice and as the detail line shows it.
std::string_view change_choice_words(const LungRadsTexts& t, LungRadsChange change) {
    // The full text of the choice, used in the record so that it matches the form. The detail line
    // takes the wording of change_read_words instead; a new change needs a case in both.
    switch (change) {
        case LungRadsChange::new_nodule:
            return t.change_new;
        case LungRadsChange::growing:
            return t.change_growing;
        case LungRadsChange::slow:
            return t.change_slow;
        case LungRadsChange::stable:
            return t.change_stable;
    }
    return {};
}
std::string_view change_read_words(const LungRadsTexts& t, LungRadsChange change) {
    switch (change) {
        case LungRadsChange::new_nodule:
            return t.read_new;
        case LungRadsChange::growing:
            return t.read_growing;
        case LungRadsChange::slow:
            return t.read_slow;
        case LungRadsChange::stable:
            return t.read_stable;
    }
    return {};
}

std::string_view prior_choice_words(const LungRadsTexts& t, LungRadsPrior prior) {
    switch (prior) {
        case LungRadsPrior::one_or_two:
            return t.prior_1_or_2;
        case LungRadsPrior::three:
            return t.prior_3;
        case LungRadsPrior::four_a:
            return t.prior_4a;
        case LungRadsPrior::four_b_benign:
            return t.prior_4b_benign;
        case LungRadsPrior::four_b_not_benign:
            return t.prior_4b_not_benign;
    }
    return {};
}
// The counterpart of prior_choice_words for the detail line, where the words are filled into a
// sentence after the change.
std::string_view prior_read_words(const LungRadsTexts& t, LungRadsPrior prior) {
    switch (prior) {
        case LungRadsPrior::one_or_two:
            return t.read_prior_1_or_2;
        case LungRadsPrior::three:
            return t.read_prior_3;
        case LungRadsPrior::four_a:
            return t.read_prior_4a;
        case LungRadsPrior::four_b_benign:
            return t.read_prior_4b_benign;
        case LungRadsPrior::four_b_not_benign:
            return t.read_prior_4b_not_benign;
    }
    return {};
}

std::string_view type_words(const LungRadsTexts& t, LungRadsType type) {
    switch (type) {
        case LungRadsType::solid:
            return t.type_solid;
        case LungRadsType::part_solid:
            return t.type_part_solid;
        case LungRadsType::ground_glass:
            return t.type_ground_glass;
    }
    return {};
}

// Gives an empty view for not_classified. word_lungrads does not ask for it then, as it shows a
// separate text without a category.
std::string_view descriptor(const LungRadsTexts& t, LungRadsCategory category) {
    switch (category) {
        case LungRadsCategory::c0:
            return t.descriptor_0;
        case LungRadsCategory::c1:
            return t.descriptor_1;
        case LungRadsCategory::c2:
            return t.descriptor_2;
        case LungRadsCategory::c3:
            return t.descriptor_3;
        case LungRadsCategory::c4a:
            return t.descriptor_4a;
        case LungRadsCategory::c4b:
            return t.descriptor_4b;
        case LungRadsCategory::c4x:
            return t.descriptor_4x;
        case LungRadsCategory::not_classified:
            break;
    }
    return {};
}

// Category 0 has three advices, one for each reason the exam stays incomplete, so the words are
// chosen by the advice and not by the category.
std::string_view advice_words(const LungRadsTexts& t, LungRadsAdvice advice) {
    switch (advice) {
        case LungRadsAdvice::incomplete_images:
            return t.advice_0a;
        case LungRadsAdvice::prior_comparison:
            return t.advice_0b;
        case LungRadsAdvice::infection_follow_up:
            return t.advice_0c;
        case LungRadsAdvice::annual:
            return t.advice_annual;
        case LungRadsAdvice::six_months:
            return t.advice_3;
        case LungRadsAdvice::three_months:
            return t.advice_4a;
        case LungRadsAdvice::work_up:
            return t.advice_4b;
        case LungRadsAdvice::airway_work_up:
            return t.advice_airway_4b;
        case LungRadsAdvice::not_classified:
            return t.advice_not_classified;
    }
    return {};
}

// What was read: the exam, with the change and the prior category where they were read; then the
// finding, a nodule with its type and size.
std::string read_words(const LungRadsTexts& t, const LungRadsFigures& f) {
    const LungRadsInputs& in = f.inputs;
    std::string exam;
    // Three forms of the exam part: baseline alone, follow-up alone for findings whose change is
    // not read, such as a benign one, and follow-up with the change.
    if (in.exam == LungRadsExam::baseline) {
        exam = t.read_baseline;
    } else if (!in.change) {
        exam = t.read_follow_up;
    } else {
        exam = t.read_follow_up_change.fill(change_read_words(t, *in.change));
        // Nested under the change because a prior category is read only after a stable change. A
        // growing nodule thus gets no prior in its line.
        if (in.prior) {
            exam += t.read_prior.fill(prior_read_words(t, *in.prior));
        }
    }
    // These findings are classified without a type or size, so showing the nodule's would suggest
    // that they counted.
    if (in.finding != LungRadsFinding::nodule && in.finding != LungRadsFinding::juxtapleural) {
        return t.detail.fill(exam, finding_words(t, in.finding));
    }
    // A juxtapleural finding is put in front of the type, and the size follows as for any nodule.
    std::string type(in.finding == LungRadsFinding::juxtapleural ? t.juxtapleural.view() : "");
    type += type_words(t, in.type);
    // Shows the one measure that the borders were compared with. The decimals match the rounding
    // in run_lungrads_step: whole mm³ for a volume, 0.1 mm for a diameter.
    std::string nodule = in.size.by_volume
                             ? t.nodule_by_volume.fill(type, format_fixed(in.size.v_mm3, 0))
                             : t.nodule_by_diameter.fill(type, format_fixed(in.size.s_mm, 1));
    // A part-solid nodule can lack the component: at baseline a 5.0 mm one is category 2 by its
    // total size, so the field was not read.
    if (in.type == LungRadsType::part_solid && in.size.c_mm) {
        nodule += t.solid_component.fill(format_fixed(*in.size.c_mm, 1));
    }
    return t.detail.fill(exam, nodule);
}

StepLines word_lungrads(Language language, const LungRadsFigures& f) {
    const LungRadsTexts& t = wording(language);
    const LungRadsResult& r = f.result;
    StepLines lines;
    // Without a category there is nothing to attach a descriptor or an S to, so the result is a
    // text of its own.
    if (r.category == LungRadsCategory::not_classified) {
        lines.result = t.not_classified;
    } else {
        std::string category(lungrads_category_text(r.category));
        // The S follows the category text, so 4A becomes 4AS. The descriptor is still looked up by
        // the plain category, since S has none.
        if (r.s_modifier) {
            category += 'S';
        }
        lines.result = t.result.fill(category, descriptor(t, r.category));
    }
    lines.advice = advice_words(t, r.advice);
    // The flag is already false for a finding that is not classified, so the S advice needs no
    // further test here.
    if (r.s_modifier) {
        lines.advice.append("\n").append(t.advice_s);
    }
    lines.detail = read_words(t, f);
    // This note and the next can appear together: a stable juxtapleural nodule with a prior of 1
    // or 2 is category 2 by the nodule rules, and a ticked 4X box does not change that.
    if (r.juxtapleural_as_nodule) {
        lines.detail.append("\n").append(t.note_juxtapleural);
    }
    if (r.x_not_applicable) {
        lines.detail.append("\n").append(t.note_4x);
    }
    // Added to each result without a condition, after the notes that depend on the case.
    lines.detail.append("\n").append(t.note_screening);
    return lines;
}

// The fields the step read, under the section's labels; the solid component as typed (its label
// names the unit).
std::vector<RecordedInput> recorded_inputs(Language language, const LungRadsFigures& f) {
    const LungRadsTexts& t = wording(language);
    const LungRadsInputs& in = f.inputs;
    std::vector<RecordedInput> recorded{
        {std::string(t.exam_label), std::string(exam_words(t, in.exam))},
        {std::string(t.finding_label), std::string(finding_words(t, in.finding))},
    };
    // The nodule's type and size are not repeated in this list, as they come from the nodule
    // record and not from this section's fields.
    if (in.change) {
        recorded.push_back(
            {std::string(t.change_label), std::string(change_choice_words(t, *in.change))});
    }
    if (in.prior) {
        recorded.push_back(
            {std::string(t.prior_label), std::string(prior_choice_words(t, *in.prior))});
    }
    if (f.solid_entered) {
        recorded.push_back({std::string(t.solid_label), *f.solid_entered});
    }
    // Both boxes are recorded even when unticked, because they are read at each run and a No is an
    // answer too.
    recorded.push_back({std::string(t.x_label), std::string(in.x_features ? t.yes : t.no)});
    recorded.push_back({std::string(t.s_label), std::string(in.s_finding ? t.yes : t.no)});
    return recorded;
}

}  // namespace

// An empty result means an unknown code; a choice holding no exam means the code none. The wrapper
// keeps these apart, since the first is an error and the second just leaves the step not due.
std::optional<LungRadsExamChoice> lungrads_exam_from_code(std::string_view text) {
    constexpr std::array exams{LungRadsExamChoice{std::nullopt},
                               LungRadsExamChoice{LungRadsExam::baseline},
                               LungRadsExamChoice{LungRadsExam::follow_up}};
    return value_of_code(lungrads::kExamCodes, exams, text);
}

std::optional<LungRadsFinding> lungrads_finding_from_code(std::string_view text) {
    constexpr std::array findings{LungRadsFinding::nodule,
                                  LungRadsFinding::juxtapleural,
                                  LungRadsFinding::benign,
                                  LungRadsFinding::airway_central,
                                  LungRadsFinding::airway_subsegmental,
                                  LungRadsFinding::not_evaluable,
                                  LungRadsFinding::prior_pending,
                                  LungRadsFinding::infection};
    return value_of_code(lungrads::kFindingCodes, findings, text);
}

// Uses the same two levels as the exam: an unspecified change is a known code with no value
// inside, which lets the run ask the user for it.
std::optional<LungRadsChangeChoice> lungrads_change_from_code(std::string_view text) {
    constexpr std::array changes{
        LungRadsChangeChoice{std::nullopt}, LungRadsChangeChoice{LungRadsChange::new_nodule},
        LungRadsChangeChoice{LungRadsChange::growing}, LungRadsChangeChoice{LungRadsChange::slow},
        LungRadsChangeChoice{LungRadsChange::stable}};
    return value_of_code(lungrads::kChangeCodes, changes, text);
}

// Needs no wrapper, as each prior code stands for a real category and an empty result can only
// mean an unknown code.
std::optional<LungRadsPrior> lungrads_prior_from_code(std::string_view text) {
    constexpr std::array priors{LungRadsPrior::one_or_two, LungRadsPrior::three,
                                LungRadsPrior::four_a, LungRadsPrior::four_b_benign,
                                LungRadsPrior::four_b_not_benign};
    return value_of_code(lungrads::kPriorCodes, priors, text);
}

// Without the S, which word_lungrads adds. A finding that is not classified gives an empty view.
std::string_view lungrads_category_text(LungRadsCategory category) {
    switch (category) {
        case LungRadsCategory::c0:
            return "0";
        case LungRadsCategory::c1:
            return "1";
        case LungRadsCategory::c2:
            return "2";
        case LungRadsCategory::c3:
            return "3";
        case LungRadsCategory::c4a:
            return "4A";
        case LungRadsCategory::c4b:
            return "4B";
        case LungRadsCategory::c4x:
            return "4X";
        case LungRadsCategory::not_classified:
            break;
    }
    return {};
}

StepOutcome run_lungrads_step(const FormInputs& form, const NoduleRecord& nodule) {
    const auto exam = lungrads_exam_from_code(form[lungrads::exam]);
    if (!exam) {
        return UnknownCode{"screening exam", std::string(form[lungrads::exam])};
    }
    // Comes before the other fields are decoded, so a section that is not in use cannot raise an
    // error about them.
    if (!exam->exam) {
        return NotDue{};
    }
    const std::optional<LungRadsFinding> finding =
        lungrads_finding_from_code(form[lungrads::finding]);
    if (!finding) {
        return UnknownCode{"finding", std::string(form[lungrads::finding])};
    }
    // The nodule's size as the category table reads it: the diameter to 0.1 mm, or the volume to
    // the whole mm³, each rounded as shown numbers are.
    LungRadsFigures f{
        .inputs = {.exam = *exam->exam,
                   .finding = *finding,
                   .change = std::nullopt,
                   .prior = std::nullopt,
                   .type = lungrads_type(nodule.type.type),
                   .size = {.by_volume = nodule.volume_mm3.has_value(),
                            .s_mm = round_to_decimals(nodule.size_mm, 1),
                            .v_mm3 =
                                nodule.volume_mm3 ? round_to_decimals(*nodule.volume_mm3, 0) : 0.0,
                            .c_mm = std::nullopt},
                   .x_features = form[lungrads::x_features],
                   .s_finding = form[lungrads::s_finding]},
        .result = {},
        .solid_entered = std::nullopt};
    // A reference, not a copy: what is filled in below lands in the figures that are worded at the
    // end. In diameter mode v_mm3 stays 0.0 and is not compared with a border, because by_volume
    // selects the measure.
    LungRadsInputs& in = f.inputs;

    // The order of the three blocks matters. The test for the prior looks at the change stored
    // here, and the test for the solid component looks at the change too, so each must run after
    // the change is in place.
    if (lungrads_reads_change(in.exam, in.finding)) {
        const auto change = lungrads_change_from_code(form[lungrads::change]);
        if (!change) {
            return UnknownCode{"change", std::string(form[lungrads::change])};
        }
        // The code is valid but no change was picked, and the category cannot be found without
        // one. The error carries both the message and the field's label, and points at the field
        // itself.
        if (!change->change) {
            const TextOf label = text_of<lungrads_texts, &LungRadsTexts::change_label>;
            return InputError{
                bilingual_error(text_of<lungrads_texts, &LungRadsTexts::change_not_chosen>) + "\n" +
                    bilingual_field_line(label),
                &lungrads::change};
        }
        // Holds a value from here on; the unspecified choice has already returned.
        in.change = change->change;
    }
    if (lungrads_reads_prior(in.exam, in.finding, in.change)) {
        in.prior = lungrads_prior_from_code(form[lungrads::prior]);
        // Tested after the assignment, so an unknown code leaves the optional empty only on a path
        // that returns at once.
        if (!in.prior) {
            return UnknownCode{"prior category", std::string(form[lungrads::prior])};
        }
    }
    // Decided on the rounded size: a part-solid nodule of 5.96 mm counts as 6.0 mm, so its solid
    // component is read at baseline.
    if (lungrads_reads_solid(in.exam, in.finding, in.change, in.type, in.size)) {
        const Reading<double> typed = read_decimal(form[lungrads::solid]);
        // Text that cannot be read as a number ends the step here; the component is not treated as
        // zero, which would lower the category.
        if (!typed) {
            return reading_error(form, kSolidEntry, typed.message());
        }
        // At most the nodule itself: its diameter, or in volume mode its equivalent diameter,
        // rounded the same way.
        const double nodule_mm = round_to_decimals(nodule.size_mm, 1);
        // Rounded before the comparison, as the nodule is. With a nodule of 12.34 mm the limit is
        // 12.3, and a typed 12.34 also becomes 12.3 and passes; unrounded it would exceed the
        // limit.
        const double c_mm = round_to_decimals(typed.value(), 1);
        if (!within(c_mm, nodule_mm)) {
            return range_error(kSolidEntry, AllowedRange{&ErrorTexts::range_diameter,
                                                         format_general6(kDecimalAbove),
                                                         format_fixed(nodule_mm, 1)});
        }
        // The rounded value decides the category and appears in the detail line, while the record
        // keeps the user's own text, trimmed.
        in.size.c_mm = c_mm;
        f.solid_entered = std::string(trimmed(form[lungrads::solid]));
    }
    // Must follow all the reads above, since the model throws if a value it needs is empty. A
    // baseline part-solid nodule of 9.0 mm with a 6.4 mm component comes out as 4A with the
    // three-month advice: the component is at least 6 mm but under 8.
    f.result = lungrads_category(in);
    // The category is found once and worded per language, so the two pages differ in their texts
    // only.
    return in_both_languages([&](Language language) {
        return StepPage{word_lungrads(language, f), recorded_inputs(language, f)};
    });
}

}  // namespace pelmira
