// The American College of Radiology's Lung-RADS v2022 category of the most suspicious finding of a
// lung cancer screening LDCT (Christensen J, et al. CHEST 2024;165:738-753): from the exam, the
// finding, its change since the prior screen and the prior category, the nodule's type and size,
// the category with its management, then the 4X and S modifiers.
//
// Pure functions on values the step has already read and rounded.
#pragma once

#include <optional>

namespace pelmira {

enum class LungRadsExam { baseline, follow_up };

enum class LungRadsFinding {
    nodule,
    juxtapleural,
    benign,
    airway_central,
    airway_subsegmental,
    not_evaluable,
    prior_pending,
    infection,
};

enum class LungRadsChange { new_nodule, growing, slow, stable };

enum class LungRadsPrior { one_or_two, three, four_a, four_b_benign, four_b_not_benign };

enum class LungRadsType { solid, part_solid, ground_glass };

// The nodule's size in the form's mode. Each size border is a diameter paired with a volume: 4 mm
// with 34 mm³, 6 with 113, 8 with 268, 10 with 524, 15 with 1767 and 30 with 14137; diameter mode
// reads `s_mm` against the first, volume mode `v_mm3` against the second.
struct LungRadsSize {
    bool by_volume;
    // The mean of the long and short axes, rounded to 0.1 mm (diameter mode).
    double s_mm;
    // The volume rounded to the whole mm³ (volume mode).
    double v_mm3;
    // The mean diameter of a part-solid nodule's solid component, rounded to 0.1 mm, where it is
    // read. Our choice: always a diameter, in volume mode too, though solid-component volumes
    // exist: one field keeps the form short.
    std::optional<double> c_mm;
};

// What the step reads, so that it reads nothing it does not use. The change is read at a
// follow-up screen for the findings that can grow: a nodule, a juxtapleural one and either airway
// lesion.
bool lungrads_reads_change(LungRadsExam exam, LungRadsFinding finding);
// The prior category, at a follow-up screen where the change is "stable or smaller", for a
// nodule, a juxtapleural one and a segmental or more proximal airway lesion. `change` is none
// where it is not read or not chosen.
bool lungrads_reads_prior(LungRadsExam exam, LungRadsFinding finding,
                          std::optional<LungRadsChange> change);
// The solid component, where the category of a part-solid nodule (or of a juxtapleural finding,
// which a part-solid nodule turns into a nodule) depends on it: at a baseline screen from 6 mm
// (113 mm³) on, and for a new or a growing one.
bool lungrads_reads_solid(LungRadsExam exam, LungRadsFinding finding,
                          std::optional<LungRadsChange> change, LungRadsType type,
                          const LungRadsSize& size);

enum class LungRadsCategory { c0, c1, c2, c3, c4a, c4b, c4x, not_classified };

enum class LungRadsAdvice {
    incomplete_images,    // 0 where the lungs cannot all be evaluated
    prior_comparison,     // 0 while a prior chest CT is being located
    infection_follow_up,  // 0 for findings that suggest infection or inflammation
    annual,               // 1 and 2
    six_months,           // 3
    three_months,         // 4A
    work_up,              // 4B and 4X
    airway_work_up,       // 4B and 4X of a segmental or more proximal airway lesion
    not_classified,
};

// The change and the prior are given where the predicates above read them, and so is the solid
// component; elsewhere they are ignored. One left out where it is read is the caller's fault
// and throws std::bad_optional_access rather than giving a category.
struct LungRadsInputs {
    LungRadsExam exam;
    LungRadsFinding finding;
    std::optional<LungRadsChange> change;
    std::optional<LungRadsPrior> prior;
    LungRadsType type;
    LungRadsSize size;
    bool x_features;  // other features that increase suspicion (4X)
    bool s_finding;   // a clinically significant finding unrelated to lung cancer (S)
};

struct LungRadsResult {
    // The category after the 4X modifier, without S.
    LungRadsCategory category;
    LungRadsAdvice advice;
    // S is appended to the category and its advice added: on any category, never on "not
    // classified".
    bool s_modifier;
    // A juxtapleural finding that its own rule does not cover, classified as a nodule.
    bool juxtapleural_as_nodule;
    // 4X was ticked on a category it does not change (0, 1, 2 or "not classified").
    bool x_not_applicable;
};

LungRadsResult lungrads_category(const LungRadsInputs& inputs);

}  // namespace pelmira
