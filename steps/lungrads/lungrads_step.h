// The Lung-RADS v2022 category of the most suspicious finding of a lung cancer screening LDCT:
// from the section's exam, finding, change, prior category, solid component and the 4X and S
// boxes, and the nodule record's type and size, the category with its management; its lines and
// its inputs for the record. Due only for a screening exam.
#pragma once

#include <optional>
#include <string_view>

#include "calculation/form_fields.h"
#include "calculation/form_inputs.h"
#include "calculation/nodule_record.h"
#include "calculation/step.h"
#include "steps/lungrads/lungrads_model.h"
#include "steps/lungrads/lungrads_texts.h"
#include "text/language.h"

namespace pelmira {

namespace code {
inline constexpr std::string_view none = "none";
inline constexpr std::string_view baseline = "baseline";
inline constexpr std::string_view follow_up = "follow_up";
inline constexpr std::string_view nodule = "nodule";
inline constexpr std::string_view juxtapleural = "juxtapleural";
inline constexpr std::string_view benign = "benign";
inline constexpr std::string_view airway_central = "airway_central";
inline constexpr std::string_view airway_subsegmental = "airway_subsegmental";
inline constexpr std::string_view not_evaluable = "not_evaluable";
inline constexpr std::string_view prior_pending = "prior_pending";
inline constexpr std::string_view infection = "infection";
inline constexpr std::string_view change_unspecified = "unspecified";
inline constexpr std::string_view new_nodule = "new";
inline constexpr std::string_view growing = "growing";
inline constexpr std::string_view slow = "slow";
inline constexpr std::string_view stable = "stable";
inline constexpr std::string_view prior_1_or_2 = "1_or_2";
inline constexpr std::string_view prior_3 = "3";
inline constexpr std::string_view prior_4a = "4a";
inline constexpr std::string_view prior_4b_benign = "4b_benign";
inline constexpr std::string_view prior_4b_not_benign = "4b_not_benign";
}  // namespace code

namespace lungrads {

extern const TextField exam;
extern const TextField finding;
extern const TextField change;
extern const TextField prior;
extern const TextField solid;
extern const FlagField x_features;
extern const FlagField s_finding;

}  // namespace lungrads

// A screening exam, or none for "none"; the change since the prior screen, or none for
// "unspecified" (not chosen). Nothing at all for any other text, the same for the other codes.
struct LungRadsExamChoice {
    std::optional<LungRadsExam> exam;
};
struct LungRadsChangeChoice {
    std::optional<LungRadsChange> change;
};
std::optional<LungRadsExamChoice> lungrads_exam_from_code(std::string_view text);
std::optional<LungRadsFinding> lungrads_finding_from_code(std::string_view text);
std::optional<LungRadsChangeChoice> lungrads_change_from_code(std::string_view text);
std::optional<LungRadsPrior> lungrads_prior_from_code(std::string_view text);

// The category as its lines show it: "4A", "4XS"; the descriptor by the category without S.
std::string_view lungrads_category_text(LungRadsCategory category);

// Not due while the exam is "none"; a code outside its list is no answer at all.
StepOutcome run_lungrads_step(const FormInputs& form, const NoduleRecord& nodule);

extern const StepDefinition kLungRadsStep;

}  // namespace pelmira
