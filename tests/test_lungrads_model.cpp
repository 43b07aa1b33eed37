// The Lung-RADS v2022 categories on their own (Christensen J, et al. CHEST 2024;165:738-753):
// every cell of the nodule table with each size border on both sides, in diameter and in volume
// mode; the juxtapleural rule; every other finding at each exam and change; the 4X and S
// modifiers; and what the step reads. The values are those the step hands over after rounding;
// the rounding and the wording are checked where the step does them.
#include <QtTest>

#include <optional>

#include "steps/lungrads/lungrads_model.h"

using namespace pelmira;

namespace {

// The exam and, at a follow-up screen, the change since the prior one; `follow_up` is a follow-up
// screen for a finding whose change is not read.
enum class When { baseline, follow_up, new_nodule, growing, slow, stable };

}  // namespace

namespace pelmira {

// Readable failures: the category and the advice by name.
char* toString(LungRadsCategory category) {
    static const char* const names[] = {"0", "1", "2", "3", "4A", "4B", "4X", "not classified"};
    return qstrdup(names[static_cast<int>(category)]);
}

char* toString(LungRadsAdvice advice) {
    static const char* const names[] = {"incomplete_images",
                                        "prior_comparison",
                                        "infection_follow_up",
                                        "annual",
                                        "six_months",
                                        "three_months",
                                        "work_up",
                                        "airway_work_up",
                                        "not_classified"};
    return qstrdup(names[static_cast<int>(advice)]);
}

}  // namespace pelmira

Q_DECLARE_METATYPE(When)
Q_DECLARE_METATYPE(LungRadsFinding)
Q_DECLARE_METATYPE(LungRadsType)
Q_DECLARE_METATYPE(LungRadsCategory)
Q_DECLARE_METATYPE(LungRadsAdvice)
Q_DECLARE_METATYPE(LungRadsSize)
Q_DECLARE_METATYPE(LungRadsInputs)
Q_DECLARE_METATYPE(std::optional<LungRadsPrior>)
Q_DECLARE_METATYPE(std::optional<LungRadsChange>)

namespace {

using C = LungRadsCategory;
using A = LungRadsAdvice;
using F = LungRadsFinding;
using P = LungRadsPrior;
using T = LungRadsType;
using W = When;

constexpr std::optional<P> kNoPrior = std::nullopt;
constexpr std::optional<double> kNoSolid = std::nullopt;

LungRadsExam exam_of(When when) {
    return when == When::baseline ? LungRadsExam::baseline : LungRadsExam::follow_up;
}

std::optional<LungRadsChange> change_of(When when) {
    switch (when) {
        case When::new_nodule:
            return LungRadsChange::new_nodule;
        case When::growing:
            return LungRadsChange::growing;
        case When::slow:
            return LungRadsChange::slow;
        case When::stable:
            return LungRadsChange::stable;
        default:
            return std::nullopt;
    }
}

LungRadsInputs inputs(When when, LungRadsFinding finding, std::optional<LungRadsPrior> prior,
                      LungRadsType type, const LungRadsSize& size, bool x = false, bool s = false) {
    return {exam_of(when), finding, change_of(when), prior, type, size, x, s};
}

LungRadsSize by_diameter(double s_mm, std::optional<double> c_mm = std::nullopt) {
    return {false, s_mm, 0.0, c_mm};
}

// A solid nodule of 20 mm, which would be 4B as a nodule at any exam: a finding that is not a
// nodule is shown to ignore it.
const LungRadsSize kLargeNodule = by_diameter(20.0);

// The columns of a table over a finding classified by its size.
void sized_columns() {
    QTest::addColumn<LungRadsFinding>("finding");
    QTest::addColumn<LungRadsType>("type");
    QTest::addColumn<When>("when");
    QTest::addColumn<std::optional<LungRadsPrior>>("prior");
    QTest::addColumn<LungRadsSize>("size");
    QTest::addColumn<LungRadsCategory>("category");
    QTest::addColumn<bool>("as_nodule");
}

// Adds the row twice, once by the mean diameter `s` and once by the volume `v` on the same side of
// every border. The other mode's number lies far across the table (0 from 30 mm or 14137 mm³ on,
// 100 mm or 10⁶ mm³ below), so that a mode reading the wrong number gives another category.
void sized_row(const QByteArray& name, LungRadsFinding finding, LungRadsType type, When when,
               std::optional<LungRadsPrior> prior, double s, double v, std::optional<double> c,
               LungRadsCategory category, bool as_nodule = false) {
    const LungRadsSize diameter{false, s, v >= 14137.0 ? 0.0 : 1e6, c};
    const LungRadsSize volume{true, s >= 30.0 ? 0.0 : 100.0, v, c};
    QTest::newRow(name + " (diameter)")
        << finding << type << when << prior << diameter << category << as_nodule;
    QTest::newRow(name + " (volume)")
        << finding << type << when << prior << volume << category << as_nodule;
}

void check_sized_row() {
    QFETCH(LungRadsFinding, finding);
    QFETCH(LungRadsType, type);
    QFETCH(When, when);
    QFETCH(std::optional<LungRadsPrior>, prior);
    QFETCH(LungRadsSize, size);
    QFETCH(LungRadsCategory, category);
    QFETCH(bool, as_nodule);
    const LungRadsResult result = lungrads_category(inputs(when, finding, prior, type, size));
    QCOMPARE(result.category, category);
    QCOMPARE(result.juxtapleural_as_nodule, as_nodule);
    QCOMPARE(result.x_not_applicable, false);
    QCOMPARE(result.s_modifier, false);
}

}  // namespace

class TestLungRadsModel : public QObject {
    Q_OBJECT
private slots:
    void nodule_table_data();
    void nodule_table();
    void juxtapleural_rule_data();
    void juxtapleural_rule();
    void findings_without_size_data();
    void findings_without_size();
    void modifiers_data();
    void modifiers();
    void what_is_read_data();
    void what_is_read();
    void values_not_read_change_nothing_data();
    void values_not_read_change_nothing();
    void a_value_read_but_not_given_gives_no_category_data();
    void a_value_read_but_not_given_gives_no_category();
};

void TestLungRadsModel::nodule_table_data() {
    sized_columns();
    const F n = F::nodule;

    // Solid, baseline: <6 mm (113 mm³) 2, to <8 mm (268 mm³) 3, to <15 mm (1767 mm³) 4A, then 4B.
    sized_row("solid baseline 5.9 mm", n, T::solid, W::baseline, kNoPrior, 5.9, 112, kNoSolid,
              C::c2);
    sized_row("solid baseline 6.0 mm", n, T::solid, W::baseline, kNoPrior, 6.0, 113, kNoSolid,
              C::c3);
    sized_row("solid baseline 7.9 mm", n, T::solid, W::baseline, kNoPrior, 7.9, 267, kNoSolid,
              C::c3);
    sized_row("solid baseline 8.0 mm", n, T::solid, W::baseline, kNoPrior, 8.0, 268, kNoSolid,
              C::c4a);
    sized_row("solid baseline 14.9 mm", n, T::solid, W::baseline, kNoPrior, 14.9, 1766, kNoSolid,
              C::c4a);
    sized_row("solid baseline 15.0 mm", n, T::solid, W::baseline, kNoPrior, 15.0, 1767, kNoSolid,
              C::c4b);
    // New: every border two classes lower, from 4 mm (34 mm³) on.
    sized_row("solid new 3.9 mm", n, T::solid, W::new_nodule, kNoPrior, 3.9, 33, kNoSolid, C::c2);
    sized_row("solid new 4.0 mm", n, T::solid, W::new_nodule, kNoPrior, 4.0, 34, kNoSolid, C::c3);
    sized_row("solid new 5.9 mm", n, T::solid, W::new_nodule, kNoPrior, 5.9, 112, kNoSolid, C::c3);
    sized_row("solid new 6.0 mm", n, T::solid, W::new_nodule, kNoPrior, 6.0, 113, kNoSolid, C::c4a);
    sized_row("solid new 7.9 mm", n, T::solid, W::new_nodule, kNoPrior, 7.9, 267, kNoSolid, C::c4a);
    sized_row("solid new 8.0 mm", n, T::solid, W::new_nodule, kNoPrior, 8.0, 268, kNoSolid, C::c4b);
    // Growing: 4A below 8 mm however small, 4B from 8 mm.
    sized_row("solid growing 3.9 mm", n, T::solid, W::growing, kNoPrior, 3.9, 33, kNoSolid, C::c4a);
    sized_row("solid growing 7.9 mm", n, T::solid, W::growing, kNoPrior, 7.9, 267, kNoSolid,
              C::c4a);
    sized_row("solid growing 8.0 mm", n, T::solid, W::growing, kNoPrior, 8.0, 268, kNoSolid,
              C::c4b);
    // Slowly growing: 4B whatever the size.
    sized_row("solid slow 3.9 mm", n, T::solid, W::slow, kNoPrior, 3.9, 33, kNoSolid, C::c4b);
    sized_row("solid slow 30.0 mm", n, T::solid, W::slow, kNoPrior, 30.0, 14137, kNoSolid, C::c4b);

    // Part-solid, baseline: 2 below 6 mm total (113 mm³) without looking at the solid component;
    // from there the solid component decides: <6 mm 3, to <8 mm 4A, then 4B.
    sized_row("part-solid baseline 5.9 mm", n, T::part_solid, W::baseline, kNoPrior, 5.9, 112,
              kNoSolid, C::c2);
    sized_row("part-solid baseline 6.0 mm, solid 1.0 mm", n, T::part_solid, W::baseline, kNoPrior,
              6.0, 113, 1.0, C::c3);
    // 4 mm is a border of the follow-up rows only.
    sized_row("part-solid baseline 6.0 mm, solid 4.0 mm", n, T::part_solid, W::baseline, kNoPrior,
              6.0, 113, 4.0, C::c3);
    sized_row("part-solid baseline 6.0 mm, solid 5.9 mm", n, T::part_solid, W::baseline, kNoPrior,
              6.0, 113, 5.9, C::c3);
    sized_row("part-solid baseline 6.0 mm, solid 6.0 mm", n, T::part_solid, W::baseline, kNoPrior,
              6.0, 113, 6.0, C::c4a);
    sized_row("part-solid baseline 8.0 mm, solid 7.9 mm", n, T::part_solid, W::baseline, kNoPrior,
              8.0, 268, 7.9, C::c4a);
    sized_row("part-solid baseline 8.0 mm, solid 8.0 mm", n, T::part_solid, W::baseline, kNoPrior,
              8.0, 268, 8.0, C::c4b);
    // New: a solid component of 4 mm or more is 4B, also under 6 mm total, where the row below
    // would give 3; otherwise <6 mm total 3 (no 4 mm border of the total), else 4A.
    sized_row("part-solid new 3.9 mm, solid 1.0 mm", n, T::part_solid, W::new_nodule, kNoPrior, 3.9,
              33, 1.0, C::c3);
    sized_row("part-solid new 5.9 mm, solid 3.9 mm", n, T::part_solid, W::new_nodule, kNoPrior, 5.9,
              112, 3.9, C::c3);
    sized_row("part-solid new 5.9 mm, solid 4.0 mm", n, T::part_solid, W::new_nodule, kNoPrior, 5.9,
              112, 4.0, C::c4b);
    sized_row("part-solid new 6.0 mm, solid 3.9 mm", n, T::part_solid, W::new_nodule, kNoPrior, 6.0,
              113, 3.9, C::c4a);
    sized_row("part-solid new 6.0 mm, solid 4.0 mm", n, T::part_solid, W::new_nodule, kNoPrior, 6.0,
              113, 4.0, C::c4b);
    sized_row("part-solid new 30.0 mm, solid 3.9 mm", n, T::part_solid, W::new_nodule, kNoPrior,
              30.0, 14137, 3.9, C::c4a);
    // Growing: the solid component alone, whatever the total size.
    sized_row("part-solid growing 3.9 mm, solid 3.9 mm", n, T::part_solid, W::growing, kNoPrior,
              3.9, 33, 3.9, C::c4a);
    sized_row("part-solid growing 5.0 mm, solid 4.0 mm", n, T::part_solid, W::growing, kNoPrior,
              5.0, 65, 4.0, C::c4b);
    sized_row("part-solid growing 20.0 mm, solid 3.9 mm", n, T::part_solid, W::growing, kNoPrior,
              20.0, 4189, 3.9, C::c4a);
    sized_row("part-solid growing 20.0 mm, solid 4.0 mm", n, T::part_solid, W::growing, kNoPrior,
              20.0, 4189, 4.0, C::c4b);
    // Slowly growing: 4B whatever the size, without a solid component.
    sized_row("part-solid slow 3.9 mm", n, T::part_solid, W::slow, kNoPrior, 3.9, 33, kNoSolid,
              C::c4b);
    sized_row("part-solid slow 30.0 mm", n, T::part_solid, W::slow, kNoPrior, 30.0, 14137, kNoSolid,
              C::c4b);

    // Ground-glass: 2 below 30 mm (14137 mm³), 3 from there, at baseline, new and growing (no
    // solid border applies); slowly growing 2 whatever the size.
    sized_row("ground-glass baseline 8.0 mm", n, T::ground_glass, W::baseline, kNoPrior, 8.0, 268,
              kNoSolid, C::c2);
    sized_row("ground-glass baseline 29.9 mm", n, T::ground_glass, W::baseline, kNoPrior, 29.9,
              14136, kNoSolid, C::c2);
    sized_row("ground-glass baseline 30.0 mm", n, T::ground_glass, W::baseline, kNoPrior, 30.0,
              14137, kNoSolid, C::c3);
    sized_row("ground-glass new 8.0 mm", n, T::ground_glass, W::new_nodule, kNoPrior, 8.0, 268,
              kNoSolid, C::c2);
    sized_row("ground-glass new 29.9 mm", n, T::ground_glass, W::new_nodule, kNoPrior, 29.9, 14136,
              kNoSolid, C::c2);
    sized_row("ground-glass new 30.0 mm", n, T::ground_glass, W::new_nodule, kNoPrior, 30.0, 14137,
              kNoSolid, C::c3);
    sized_row("ground-glass growing 8.0 mm", n, T::ground_glass, W::growing, kNoPrior, 8.0, 268,
              kNoSolid, C::c2);
    sized_row("ground-glass growing 29.9 mm", n, T::ground_glass, W::growing, kNoPrior, 29.9, 14136,
              kNoSolid, C::c2);
    // Growing and 30 mm or more: as the more suspicious new one, not as a slowly growing one.
    sized_row("ground-glass growing 30.0 mm", n, T::ground_glass, W::growing, kNoPrior, 30.0, 14137,
              kNoSolid, C::c3);
    sized_row("ground-glass slow 29.9 mm", n, T::ground_glass, W::slow, kNoPrior, 29.9, 14136,
              kNoSolid, C::c2);
    sized_row("ground-glass slow 30.0 mm", n, T::ground_glass, W::slow, kNoPrior, 30.0, 14137,
              kNoSolid, C::c2);

    // Stable or smaller: one step from the prior category, whatever the type and size: 1 or 2
    // and 3 give 2, 4A gives 3, 4B proven benign 2, 4B not proven benign stays 4B.
    struct Type {
        const char* name;
        LungRadsType type;
    };
    for (const Type& t : {Type{"solid", T::solid}, Type{"part-solid", T::part_solid},
                          Type{"ground-glass", T::ground_glass}}) {
        const QByteArray type = t.name;
        sized_row(type + " stable after 1 or 2", n, t.type, W::stable, P::one_or_two, 30.0, 14137,
                  kNoSolid, C::c2);
        sized_row(type + " stable after 3", n, t.type, W::stable, P::three, 30.0, 14137, kNoSolid,
                  C::c2);
        sized_row(type + " stable after 4A", n, t.type, W::stable, P::four_a, 30.0, 14137, kNoSolid,
                  C::c3);
        sized_row(type + " stable after 4B benign", n, t.type, W::stable, P::four_b_benign, 30.0,
                  14137, kNoSolid, C::c2);
        sized_row(type + " stable after 4B not benign", n, t.type, W::stable, P::four_b_not_benign,
                  3.9, 33, kNoSolid, C::c4b);
    }
}

void TestLungRadsModel::nodule_table() {
    check_sized_row();
}

void TestLungRadsModel::juxtapleural_rule_data() {
    sized_columns();
    const F j = F::juxtapleural;
    // A solid one below 10 mm (524 mm³), at baseline or new, is 2.
    sized_row("solid baseline 3.9 mm", j, T::solid, W::baseline, kNoPrior, 3.9, 33, kNoSolid,
              C::c2);
    sized_row("solid baseline 9.9 mm", j, T::solid, W::baseline, kNoPrior, 9.9, 523, kNoSolid,
              C::c2);
    sized_row("solid new 9.9 mm", j, T::solid, W::new_nodule, kNoPrior, 9.9, 523, kNoSolid, C::c2);
    // Any other is the nodule it is, and the note says so: from 10 mm...
    sized_row("solid baseline 10.0 mm", j, T::solid, W::baseline, kNoPrior, 10.0, 524, kNoSolid,
              C::c4a, true);
    sized_row("solid new 10.0 mm", j, T::solid, W::new_nodule, kNoPrior, 10.0, 524, kNoSolid,
              C::c4b, true);
    // ...growing, slowly growing or stable at any size...
    sized_row("solid growing 5.0 mm", j, T::solid, W::growing, kNoPrior, 5.0, 65, kNoSolid, C::c4a,
              true);
    sized_row("solid growing 9.9 mm", j, T::solid, W::growing, kNoPrior, 9.9, 523, kNoSolid, C::c4b,
              true);
    sized_row("solid slow 5.0 mm", j, T::solid, W::slow, kNoPrior, 5.0, 65, kNoSolid, C::c4b, true);
    sized_row("solid stable after 4A", j, T::solid, W::stable, P::four_a, 5.0, 65, kNoSolid, C::c3,
              true);
    sized_row("solid stable after 4B not benign", j, T::solid, W::stable, P::four_b_not_benign, 5.0,
              65, kNoSolid, C::c4b, true);
    // ...and any type but solid, small or not.
    sized_row("part-solid baseline 5.0 mm", j, T::part_solid, W::baseline, kNoPrior, 5.0, 65,
              kNoSolid, C::c2, true);
    sized_row("part-solid baseline 9.9 mm, solid 6.0 mm", j, T::part_solid, W::baseline, kNoPrior,
              9.9, 523, 6.0, C::c4a, true);
    sized_row("part-solid new 5.0 mm, solid 4.0 mm", j, T::part_solid, W::new_nodule, kNoPrior, 5.0,
              65, 4.0, C::c4b, true);
    sized_row("ground-glass baseline 9.9 mm", j, T::ground_glass, W::baseline, kNoPrior, 9.9, 523,
              kNoSolid, C::c2, true);
    sized_row("ground-glass new 30.0 mm", j, T::ground_glass, W::new_nodule, kNoPrior, 30.0, 14137,
              kNoSolid, C::c3, true);
}

void TestLungRadsModel::juxtapleural_rule() {
    check_sized_row();
}

void TestLungRadsModel::findings_without_size_data() {
    QTest::addColumn<LungRadsFinding>("finding");
    QTest::addColumn<When>("when");
    QTest::addColumn<std::optional<LungRadsPrior>>("prior");
    QTest::addColumn<LungRadsCategory>("category");
    QTest::addColumn<LungRadsAdvice>("advice");

    // No nodule, or a benign one: 1 at any exam.
    QTest::newRow("benign baseline") << F::benign << W::baseline << kNoPrior << C::c1 << A::annual;
    QTest::newRow("benign follow-up")
        << F::benign << W::follow_up << kNoPrior << C::c1 << A::annual;

    // Segmental or more proximal airway lesion: 4A when first seen, 4B once it grows or
    // persists, with its own work-up; after a 1 or 2 or a 4B proven benign it stays 2.
    QTest::newRow("airway central baseline")
        << F::airway_central << W::baseline << kNoPrior << C::c4a << A::three_months;
    QTest::newRow("airway central new")
        << F::airway_central << W::new_nodule << kNoPrior << C::c4a << A::three_months;
    QTest::newRow("airway central growing")
        << F::airway_central << W::growing << kNoPrior << C::c4b << A::airway_work_up;
    QTest::newRow("airway central slow")
        << F::airway_central << W::slow << kNoPrior << C::c4b << A::airway_work_up;
    QTest::newRow("airway central stable after 1 or 2")
        << F::airway_central << W::stable << std::optional(P::one_or_two) << C::c2 << A::annual;
    QTest::newRow("airway central stable after 3")
        << F::airway_central << W::stable << std::optional(P::three) << C::c4b << A::airway_work_up;
    // A nodule's 4A would step down to 3; a persisting airway lesion does not.
    QTest::newRow("airway central stable after 4A")
        << F::airway_central << W::stable << std::optional(P::four_a) << C::c4b
        << A::airway_work_up;
    QTest::newRow("airway central stable after 4B benign")
        << F::airway_central << W::stable << std::optional(P::four_b_benign) << C::c2 << A::annual;
    QTest::newRow("airway central stable after 4B not benign")
        << F::airway_central << W::stable << std::optional(P::four_b_not_benign) << C::c4b
        << A::airway_work_up;

    // Subsegmental airway lesion: 2 when seen or unchanged, not classified once it grows.
    QTest::newRow("airway subsegmental baseline")
        << F::airway_subsegmental << W::baseline << kNoPrior << C::c2 << A::annual;
    QTest::newRow("airway subsegmental new")
        << F::airway_subsegmental << W::new_nodule << kNoPrior << C::c2 << A::annual;
    QTest::newRow("airway subsegmental growing") << F::airway_subsegmental << W::growing << kNoPrior
                                                 << C::not_classified << A::not_classified;
    QTest::newRow("airway subsegmental slow")
        << F::airway_subsegmental << W::slow << kNoPrior << C::not_classified << A::not_classified;
    QTest::newRow("airway subsegmental stable")
        << F::airway_subsegmental << W::stable << kNoPrior << C::c2 << A::annual;

    // Incomplete: 0, each with its own advice, at either exam.
    for (const When when : {W::baseline, W::follow_up}) {
        const QByteArray exam = when == W::baseline ? " baseline" : " follow-up";
        QTest::newRow("not evaluable" + exam)
            << F::not_evaluable << when << kNoPrior << C::c0 << A::incomplete_images;
        QTest::newRow("prior pending" + exam)
            << F::prior_pending << when << kNoPrior << C::c0 << A::prior_comparison;
        QTest::newRow("infection" + exam)
            << F::infection << when << kNoPrior << C::c0 << A::infection_follow_up;
    }
}

void TestLungRadsModel::findings_without_size() {
    QFETCH(LungRadsFinding, finding);
    QFETCH(When, when);
    QFETCH(std::optional<LungRadsPrior>, prior);
    QFETCH(LungRadsCategory, category);
    QFETCH(LungRadsAdvice, advice);
    // The nodule of the form, which is not the finding here, would be 4B at any exam.
    for (const LungRadsType type : {T::solid, T::part_solid, T::ground_glass}) {
        const LungRadsResult result =
            lungrads_category(inputs(when, finding, prior, type, kLargeNodule));
        QCOMPARE(result.category, category);
        QCOMPARE(result.advice, advice);
        QCOMPARE(result.juxtapleural_as_nodule, false);
        QCOMPARE(result.x_not_applicable, false);
        QCOMPARE(result.s_modifier, false);
    }
}

void TestLungRadsModel::modifiers_data() {
    QTest::addColumn<LungRadsFinding>("finding");
    QTest::addColumn<When>("when");
    QTest::addColumn<std::optional<LungRadsPrior>>("prior");
    QTest::addColumn<LungRadsSize>("size");
    QTest::addColumn<bool>("x");
    QTest::addColumn<bool>("s");
    QTest::addColumn<LungRadsCategory>("category");
    QTest::addColumn<LungRadsAdvice>("advice");
    QTest::addColumn<bool>("x_not_applicable");
    QTest::addColumn<bool>("s_modifier");

    // Each category without modifiers, then with 4X: 3, 4A and 4B become 4X with the 4B work-up
    // (an airway lesion's own one for a segmental airway lesion); 0, 1, 2 and "not classified"
    // stay as they are and the note is due.
    struct Case {
        const char* name;
        LungRadsFinding finding;
        When when;
        std::optional<LungRadsPrior> prior;
        LungRadsSize size;
        LungRadsCategory category;
        LungRadsAdvice advice;
        LungRadsAdvice x_advice;
        bool x_applies;
    };
    const Case cases[] = {
        {"0 not evaluable", F::not_evaluable, W::baseline, kNoPrior, kLargeNodule, C::c0,
         A::incomplete_images, A::incomplete_images, false},
        {"0 prior pending", F::prior_pending, W::follow_up, kNoPrior, kLargeNodule, C::c0,
         A::prior_comparison, A::prior_comparison, false},
        {"0 infection", F::infection, W::baseline, kNoPrior, kLargeNodule, C::c0,
         A::infection_follow_up, A::infection_follow_up, false},
        {"1", F::benign, W::baseline, kNoPrior, kLargeNodule, C::c1, A::annual, A::annual, false},
        {"2", F::nodule, W::baseline, kNoPrior, by_diameter(5.9), C::c2, A::annual, A::annual,
         false},
        {"3", F::nodule, W::baseline, kNoPrior, by_diameter(6.0), C::c3, A::six_months, A::work_up,
         true},
        {"3 stable after 4A", F::nodule, W::stable, P::four_a, by_diameter(6.0), C::c3,
         A::six_months, A::work_up, true},
        {"4A", F::nodule, W::baseline, kNoPrior, by_diameter(8.0), C::c4a, A::three_months,
         A::work_up, true},
        {"4B", F::nodule, W::baseline, kNoPrior, by_diameter(15.0), C::c4b, A::work_up, A::work_up,
         true},
        {"4A airway central", F::airway_central, W::baseline, kNoPrior, kLargeNodule, C::c4a,
         A::three_months, A::airway_work_up, true},
        {"4B airway central", F::airway_central, W::growing, kNoPrior, kLargeNodule, C::c4b,
         A::airway_work_up, A::airway_work_up, true},
        {"2 airway central stable after 4B benign", F::airway_central, W::stable, P::four_b_benign,
         kLargeNodule, C::c2, A::annual, A::annual, false},
        {"not classified", F::airway_subsegmental, W::growing, kNoPrior, kLargeNodule,
         C::not_classified, A::not_classified, A::not_classified, false},
    };
    for (const Case& c : cases) {
        const QByteArray name = c.name;
        const LungRadsCategory x_category = c.x_applies ? C::c4x : c.category;
        const bool classified = c.category != C::not_classified;
        QTest::newRow(name) << c.finding << c.when << c.prior << c.size << false << false
                            << c.category << c.advice << false << false;
        QTest::newRow(name + " 4X") << c.finding << c.when << c.prior << c.size << true << false
                                    << x_category << c.x_advice << !c.x_applies << false;
        // S is added to any category, 4X included, and changes nothing else; "not classified"
        // takes no S.
        QTest::newRow(name + " S") << c.finding << c.when << c.prior << c.size << false << true
                                   << c.category << c.advice << false << classified;
        QTest::newRow(name + " 4X S") << c.finding << c.when << c.prior << c.size << true << true
                                      << x_category << c.x_advice << !c.x_applies << classified;
    }
}

void TestLungRadsModel::modifiers() {
    QFETCH(LungRadsFinding, finding);
    QFETCH(When, when);
    QFETCH(std::optional<LungRadsPrior>, prior);
    QFETCH(LungRadsSize, size);
    QFETCH(bool, x);
    QFETCH(bool, s);
    QFETCH(LungRadsCategory, category);
    QFETCH(LungRadsAdvice, advice);
    QFETCH(bool, x_not_applicable);
    QFETCH(bool, s_modifier);
    const LungRadsResult result =
        lungrads_category(inputs(when, finding, prior, T::solid, size, x, s));
    QCOMPARE(result.category, category);
    QCOMPARE(result.advice, advice);
    QCOMPARE(result.x_not_applicable, x_not_applicable);
    QCOMPARE(result.s_modifier, s_modifier);
    QCOMPARE(result.juxtapleural_as_nodule, false);
}

void TestLungRadsModel::what_is_read_data() {
    QTest::addColumn<LungRadsFinding>("finding");
    QTest::addColumn<When>("when");
    QTest::addColumn<LungRadsType>("type");
    QTest::addColumn<LungRadsSize>("size");
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("prior");
    QTest::addColumn<bool>("solid");

    const LungRadsSize small = by_diameter(3.0);
    // At a baseline screen only a part-solid nodule's solid component is read, from 6 mm or
    // 113 mm³ on; the mode's own number decides, the other lies across the border.
    QTest::newRow("baseline part-solid 5.9 mm")
        << F::nodule << W::baseline << T::part_solid << LungRadsSize{false, 5.9, 113, {}} << false
        << false << false;
    QTest::newRow("baseline part-solid 6.0 mm")
        << F::nodule << W::baseline << T::part_solid << LungRadsSize{false, 6.0, 112, {}} << false
        << false << true;
    QTest::newRow("baseline part-solid 112 mm3")
        << F::nodule << W::baseline << T::part_solid << LungRadsSize{true, 6.0, 112, {}} << false
        << false << false;
    QTest::newRow("baseline part-solid 113 mm3")
        << F::nodule << W::baseline << T::part_solid << LungRadsSize{true, 5.9, 113, {}} << false
        << false << true;
    QTest::newRow("baseline juxtapleural part-solid 6.0 mm")
        << F::juxtapleural << W::baseline << T::part_solid << by_diameter(6.0) << false << false
        << true;
    QTest::newRow("baseline juxtapleural part-solid 5.9 mm")
        << F::juxtapleural << W::baseline << T::part_solid << by_diameter(5.9) << false << false
        << false;
    QTest::newRow("baseline solid 20 mm")
        << F::nodule << W::baseline << T::solid << kLargeNodule << false << false << false;
    QTest::newRow("baseline ground-glass 20 mm")
        << F::nodule << W::baseline << T::ground_glass << kLargeNodule << false << false << false;
    QTest::newRow("baseline airway central part-solid 20 mm")
        << F::airway_central << W::baseline << T::part_solid << kLargeNodule << false << false
        << false;
    QTest::newRow("baseline benign part-solid 20 mm")
        << F::benign << W::baseline << T::part_solid << kLargeNodule << false << false << false;

    // At a follow-up screen the change, for a nodule, a juxtapleural one and either airway
    // lesion; before it is chosen nothing else.
    QTest::newRow("follow-up nodule, change not chosen")
        << F::nodule << W::follow_up << T::part_solid << kLargeNodule << true << false << false;
    // The prior category once it is stable or smaller; the solid component of a part-solid one
    // that is new or growing, at any size.
    QTest::newRow("follow-up part-solid new 3.0 mm")
        << F::nodule << W::new_nodule << T::part_solid << small << true << false << true;
    QTest::newRow("follow-up part-solid new 3.0 mm by volume")
        << F::nodule << W::new_nodule << T::part_solid << LungRadsSize{true, 3.0, 14, {}} << true
        << false << true;
    QTest::newRow("follow-up part-solid growing 3.0 mm")
        << F::nodule << W::growing << T::part_solid << small << true << false << true;
    QTest::newRow("follow-up part-solid slow 20 mm")
        << F::nodule << W::slow << T::part_solid << kLargeNodule << true << false << false;
    QTest::newRow("follow-up part-solid stable 20 mm")
        << F::nodule << W::stable << T::part_solid << kLargeNodule << true << true << false;
    QTest::newRow("follow-up solid new 20 mm")
        << F::nodule << W::new_nodule << T::solid << kLargeNodule << true << false << false;
    QTest::newRow("follow-up solid stable")
        << F::nodule << W::stable << T::solid << small << true << true << false;
    QTest::newRow("follow-up ground-glass growing 20 mm")
        << F::nodule << W::growing << T::ground_glass << kLargeNodule << true << false << false;
    QTest::newRow("follow-up ground-glass stable")
        << F::nodule << W::stable << T::ground_glass << small << true << true << false;
    QTest::newRow("follow-up juxtapleural part-solid new")
        << F::juxtapleural << W::new_nodule << T::part_solid << small << true << false << true;
    QTest::newRow("follow-up juxtapleural part-solid growing")
        << F::juxtapleural << W::growing << T::part_solid << small << true << false << true;
    QTest::newRow("follow-up juxtapleural solid stable")
        << F::juxtapleural << W::stable << T::solid << small << true << true << false;
    QTest::newRow("follow-up juxtapleural solid slow")
        << F::juxtapleural << W::slow << T::solid << small << true << false << false;
    // An airway lesion has no solid component; only a segmental one reads the prior.
    QTest::newRow("follow-up airway central part-solid new")
        << F::airway_central << W::new_nodule << T::part_solid << kLargeNodule << true << false
        << false;
    QTest::newRow("follow-up airway central stable")
        << F::airway_central << W::stable << T::solid << kLargeNodule << true << true << false;
    QTest::newRow("follow-up airway central growing")
        << F::airway_central << W::growing << T::solid << kLargeNodule << true << false << false;
    QTest::newRow("follow-up airway subsegmental stable")
        << F::airway_subsegmental << W::stable << T::solid << kLargeNodule << true << false
        << false;
    QTest::newRow("follow-up airway subsegmental new part-solid")
        << F::airway_subsegmental << W::new_nodule << T::part_solid << kLargeNodule << true << false
        << false;
    // The other findings read nothing, even with a change at hand.
    struct Other {
        const char* name;
        LungRadsFinding finding;
    };
    for (const auto& [other, finding] :
         {Other{"benign", F::benign}, Other{"not evaluable", F::not_evaluable},
          Other{"prior pending", F::prior_pending}, Other{"infection", F::infection}}) {
        const QByteArray name = QByteArray("follow-up ") + other;
        QTest::newRow(name + " new part-solid")
            << finding << W::new_nodule << T::part_solid << kLargeNodule << false << false << false;
        QTest::newRow(name + " stable")
            << finding << W::stable << T::solid << kLargeNodule << false << false << false;
    }
}

void TestLungRadsModel::what_is_read() {
    QFETCH(LungRadsFinding, finding);
    QFETCH(When, when);
    QFETCH(LungRadsType, type);
    QFETCH(LungRadsSize, size);
    QFETCH(bool, change);
    QFETCH(bool, prior);
    QFETCH(bool, solid);
    const LungRadsExam exam = exam_of(when);
    QCOMPARE(lungrads_reads_change(exam, finding), change);
    QCOMPARE(lungrads_reads_prior(exam, finding, change_of(when)), prior);
    QCOMPARE(lungrads_reads_solid(exam, finding, change_of(when), type, size), solid);
}

void TestLungRadsModel::values_not_read_change_nothing_data() {
    QTest::addColumn<LungRadsInputs>("given");
    QTest::addColumn<LungRadsCategory>("category");
    // Each would change the category if it were read.
    QTest::newRow("change at a baseline screen") << LungRadsInputs{LungRadsExam::baseline,
                                                                   F::nodule,
                                                                   LungRadsChange::growing,
                                                                   {},
                                                                   T::solid,
                                                                   by_diameter(5.9),
                                                                   false,
                                                                   false}
                                                 << C::c2;
    QTest::newRow("prior of a growing nodule") << LungRadsInputs{LungRadsExam::follow_up,
                                                                 F::nodule,
                                                                 LungRadsChange::growing,
                                                                 P::four_b_not_benign,
                                                                 T::solid,
                                                                 by_diameter(5.9),
                                                                 false,
                                                                 false}
                                               << C::c4a;
    QTest::newRow("prior of a subsegmental airway lesion")
        << LungRadsInputs{LungRadsExam::follow_up,
                          F::airway_subsegmental,
                          LungRadsChange::stable,
                          P::four_b_not_benign,
                          T::solid,
                          kLargeNodule,
                          false,
                          false}
        << C::c2;
    QTest::newRow("solid component of a part-solid 5.9 mm at baseline")
        << LungRadsInputs{LungRadsExam::baseline, F::nodule, {},   {}, T::part_solid,
                          by_diameter(5.9, 5.9),  false,     false}
        << C::c2;
    QTest::newRow("solid component of a slowly growing ground-glass nodule")
        << LungRadsInputs{LungRadsExam::follow_up,
                          F::nodule,
                          LungRadsChange::slow,
                          {},
                          T::ground_glass,
                          by_diameter(30.0, 30.0),
                          false,
                          false}
        << C::c2;
}

void TestLungRadsModel::values_not_read_change_nothing() {
    QFETCH(LungRadsInputs, given);
    QFETCH(LungRadsCategory, category);
    QCOMPARE(lungrads_category(given).category, category);
}

void TestLungRadsModel::a_value_read_but_not_given_gives_no_category_data() {
    QTest::addColumn<LungRadsInputs>("given");
    // A missing value is never read as some default one.
    QTest::newRow("change of a follow-up nodule") << LungRadsInputs{
        LungRadsExam::follow_up, F::nodule, {}, {}, T::solid, by_diameter(5.9), false, false};
    QTest::newRow("change of an airway lesion") << LungRadsInputs{LungRadsExam::follow_up,
                                                                  F::airway_subsegmental,
                                                                  {},
                                                                  {},
                                                                  T::solid,
                                                                  kLargeNodule,
                                                                  false,
                                                                  false};
    QTest::newRow("prior of a stable nodule") << LungRadsInputs{LungRadsExam::follow_up,
                                                                F::juxtapleural,
                                                                LungRadsChange::stable,
                                                                {},
                                                                T::solid,
                                                                by_diameter(5.9),
                                                                false,
                                                                false};
    QTest::newRow("prior of a stable airway lesion") << LungRadsInputs{LungRadsExam::follow_up,
                                                                       F::airway_central,
                                                                       LungRadsChange::stable,
                                                                       {},
                                                                       T::solid,
                                                                       kLargeNodule,
                                                                       false,
                                                                       false};
    QTest::newRow("solid component at baseline") << LungRadsInputs{
        LungRadsExam::baseline, F::nodule, {}, {}, T::part_solid, by_diameter(6.0), false, false};
    QTest::newRow("solid component of a new nodule") << LungRadsInputs{LungRadsExam::follow_up,
                                                                       F::nodule,
                                                                       LungRadsChange::new_nodule,
                                                                       {},
                                                                       T::part_solid,
                                                                       by_diameter(3.0),
                                                                       false,
                                                                       false};
    QTest::newRow("solid component of a growing juxtapleural nodule")
        << LungRadsInputs{LungRadsExam::follow_up,
                          F::juxtapleural,
                          LungRadsChange::growing,
                          {},
                          T::part_solid,
                          by_diameter(20.0),
                          false,
                          false};
}

void TestLungRadsModel::a_value_read_but_not_given_gives_no_category() {
    QFETCH(LungRadsInputs, given);
    QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, lungrads_category(given));
}

QTEST_APPLESS_MAIN(TestLungRadsModel)
#include "test_lungrads_model.moc"
