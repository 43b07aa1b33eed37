#include "steps/lungrads/lungrads_model.h"

namespace pelmira {

namespace {

using C = LungRadsCategory;

// A size border as a diameter and the volume the ACR pairs with it.
struct SizeBorder {
    double mm;
    double mm3;
};
constexpr SizeBorder k4mm{4.0, 34.0};
constexpr SizeBorder k6mm{6.0, 113.0};
constexpr SizeBorder k8mm{8.0, 268.0};
constexpr SizeBorder k10mm{10.0, 524.0};
constexpr SizeBorder k15mm{15.0, 1767.0};
constexpr SizeBorder k30mm{30.0, 14137.0};

// The solid component's borders, always diameters.
constexpr double kSolid4mm = 4.0;
constexpr double kSolid6mm = 6.0;
constexpr double kSolid8mm = 8.0;

bool at_least(const LungRadsSize& size, SizeBorder border) {
    return size.by_volume ? size.v_mm3 >= border.mm3 : size.s_mm >= border.mm;
}

// The row of the category table: the exam, and at a follow-up screen the change.
enum class Row { baseline, new_nodule, growing, slow, stable };

Row row_of(LungRadsExam exam, std::optional<LungRadsChange> change) {
    if (exam == LungRadsExam::baseline) {
        return Row::baseline;
    }
    switch (change.value()) {
        case LungRadsChange::new_nodule:
            return Row::new_nodule;
        case LungRadsChange::growing:
            return Row::growing;
        case LungRadsChange::slow:
            return Row::slow;
        case LungRadsChange::stable:
            break;
    }
    return Row::stable;
}

// A nodule stable or smaller since the prior screen steps down once per follow-up screen: a 3
// stable at its 6-month CT and a 4A stable at its 3-month CT come one category lower, a 4B proven
// benign goes back to annual screening. Our choice: a 4B not proven benign has no step down, so
// it keeps its category.
C stable_category(LungRadsPrior prior) {
    switch (prior) {
        case LungRadsPrior::one_or_two:
        case LungRadsPrior::three:
        case LungRadsPrior::four_b_benign:
            return C::c2;
        case LungRadsPrior::four_a:
            return C::c3;
        case LungRadsPrior::four_b_not_benign:
            break;
    }
    return C::c4b;
}

// The three types' rows by size; a stable nodule never comes here, it goes by its prior category.
C solid_category(Row row, const LungRadsSize& size) {
    switch (row) {
        case Row::baseline:
            return !at_least(size, k6mm)    ? C::c2
                   : !at_least(size, k8mm)  ? C::c3
                   : !at_least(size, k15mm) ? C::c4a
                                            : C::c4b;
        case Row::new_nodule:
            return !at_least(size, k4mm)   ? C::c2
                   : !at_least(size, k6mm) ? C::c3
                   : !at_least(size, k8mm) ? C::c4a
                                           : C::c4b;
        case Row::growing:
            return at_least(size, k8mm) ? C::c4b : C::c4a;
        case Row::slow:
        case Row::stable:
            break;
    }
    return C::c4b;
}

// The solid component is looked at only where the table uses it: elsewhere the step leaves it
// unread.
C part_solid_category(Row row, const LungRadsSize& size) {
    switch (row) {
        case Row::baseline: {
            if (!at_least(size, k6mm)) {
                return C::c2;
            }
            const double c = size.c_mm.value();
            return c < kSolid6mm ? C::c3 : c < kSolid8mm ? C::c4a : C::c4b;
        }
        case Row::new_nodule:
            // Our choice: where a new nodule is both under 6 mm (3) and has a solid component of
            // 4 mm or more (4B), the more suspicious reading holds.
            if (size.c_mm.value() >= kSolid4mm) {
                return C::c4b;
            }
            return at_least(size, k6mm) ? C::c4a : C::c3;
        case Row::growing:
            // Our choice: growth of a part-solid nodule is growth of its solid component, so that
            // alone decides, whatever the total size.
            return size.c_mm.value() >= kSolid4mm ? C::c4b : C::c4a;
        case Row::slow:
        case Row::stable:
            break;
    }
    return C::c4b;
}

C ground_glass_category(Row row, const LungRadsSize& size) {
    // Our choice: a growing ground-glass nodule of 30 mm or more is read like a new one (3) rather
    // than like a slowly growing one (2), growth being the more suspicious behaviour.
    if (row == Row::slow) {
        return C::c2;
    }
    return at_least(size, k30mm) ? C::c3 : C::c2;
}

C nodule_category(const LungRadsInputs& in, Row row) {
    if (row == Row::stable) {
        return stable_category(in.prior.value());
    }
    switch (in.type) {
        case LungRadsType::solid:
            return solid_category(row, in.size);
        case LungRadsType::part_solid:
            return part_solid_category(row, in.size);
        case LungRadsType::ground_glass:
            break;
    }
    return ground_glass_category(row, in.size);
}

// A segmental or more proximal airway lesion is 4A at baseline, and one that grows or persists is
// 4B. Our choices: a new one at a follow-up screen is read as at baseline; a smaller one counts as
// persisting; after a 4B proven benign, or a category 1 or 2, it stays 2 while it does not grow.
// The nodules' 4A-to-3 step does not apply: a persisting 4A lesion is 4B.
C airway_central_category(const LungRadsInputs& in, Row row) {
    switch (row) {
        case Row::baseline:
        case Row::new_nodule:
            return C::c4a;
        case Row::growing:
        case Row::slow:
            return C::c4b;
        case Row::stable:
            break;
    }
    const LungRadsPrior prior = in.prior.value();
    return prior == LungRadsPrior::four_b_benign || prior == LungRadsPrior::one_or_two ? C::c2
                                                                                       : C::c4b;
}

// A subsegmental airway lesion is 2 when seen or unchanged. Lung-RADS gives one that grows no
// category; our choice is to make none up for it: it is "not classified" and left to the
// radiologist.
C airway_subsegmental_category(Row row) {
    return row == Row::growing || row == Row::slow ? C::not_classified : C::c2;
}

LungRadsAdvice advice_of(C category, LungRadsFinding finding) {
    using A = LungRadsAdvice;
    switch (category) {
        case C::c0:
            return finding == LungRadsFinding::not_evaluable   ? A::incomplete_images
                   : finding == LungRadsFinding::prior_pending ? A::prior_comparison
                                                               : A::infection_follow_up;
        case C::c1:
        case C::c2:
            return A::annual;
        case C::c3:
            return A::six_months;
        case C::c4a:
            return A::three_months;
        case C::c4b:
        case C::c4x:
            return finding == LungRadsFinding::airway_central ? A::airway_work_up : A::work_up;
        case C::not_classified:
            break;
    }
    return A::not_classified;
}

}  // namespace

bool lungrads_reads_change(LungRadsExam exam, LungRadsFinding finding) {
    if (exam != LungRadsExam::follow_up) {
        return false;
    }
    switch (finding) {
        case LungRadsFinding::nodule:
        case LungRadsFinding::juxtapleural:
        case LungRadsFinding::airway_central:
        case LungRadsFinding::airway_subsegmental:
            return true;
        default:
            return false;
    }
}

bool lungrads_reads_prior(LungRadsExam exam, LungRadsFinding finding,
                          std::optional<LungRadsChange> change) {
    // A subsegmental airway lesion that is unchanged is 2 whatever it was before.
    return lungrads_reads_change(exam, finding) &&
           finding != LungRadsFinding::airway_subsegmental && change == LungRadsChange::stable;
}

bool lungrads_reads_solid(LungRadsExam exam, LungRadsFinding finding,
                          std::optional<LungRadsChange> change, LungRadsType type,
                          const LungRadsSize& size) {
    // A juxtapleural finding's own rule is for solid nodules only, so a part-solid one is
    // classified as a nodule.
    if (type != LungRadsType::part_solid ||
        (finding != LungRadsFinding::nodule && finding != LungRadsFinding::juxtapleural)) {
        return false;
    }
    if (exam == LungRadsExam::baseline) {
        return at_least(size, k6mm);
    }
    return change == LungRadsChange::new_nodule || change == LungRadsChange::growing;
}

LungRadsResult lungrads_category(const LungRadsInputs& in) {
    LungRadsResult result{C::c0, LungRadsAdvice::incomplete_images, false, false, false};
    switch (in.finding) {
        case LungRadsFinding::nodule:
            result.category = nodule_category(in, row_of(in.exam, in.change));
            break;
        case LungRadsFinding::juxtapleural: {
            // The juxtapleural rule covers a small solid one when first seen; any other is
            // classified as the nodule it is, and the note says so.
            const Row row = row_of(in.exam, in.change);
            if (in.type == LungRadsType::solid &&
                (row == Row::baseline || row == Row::new_nodule) && !at_least(in.size, k10mm)) {
                result.category = C::c2;
            } else {
                result.category = nodule_category(in, row);
                result.juxtapleural_as_nodule = true;
            }
            break;
        }
        case LungRadsFinding::benign:
            result.category = C::c1;
            break;
        case LungRadsFinding::airway_central:
            result.category = airway_central_category(in, row_of(in.exam, in.change));
            break;
        case LungRadsFinding::airway_subsegmental:
            result.category = airway_subsegmental_category(row_of(in.exam, in.change));
            break;
        case LungRadsFinding::not_evaluable:
        case LungRadsFinding::prior_pending:
        case LungRadsFinding::infection:
            result.category = C::c0;
            break;
    }

    // 4X raises only a category that is already 3 or 4; on any other the box changes nothing.
    if (in.x_features) {
        if (result.category == C::c3 || result.category == C::c4a || result.category == C::c4b) {
            result.category = C::c4x;
        } else {
            result.x_not_applicable = true;
        }
    }
    result.s_modifier = in.s_finding && result.category != C::not_classified;
    result.advice = advice_of(result.category, in.finding);
    return result;
}

}  // namespace pelmira
