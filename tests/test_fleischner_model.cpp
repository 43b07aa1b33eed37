// The Fleischner Society's 2017 table on its own (MacMahon H, et al. Radiology 2017;284:228-243):
// every published cell for each risk, and the borders of the size classes by rounded diameter and
// by volume. The wording of each advice is checked where the step fills it in.
#include <QtTest>

#include "steps/fleischner/fleischner_model.h"

using namespace pelmira;

Q_DECLARE_METATYPE(FleischnerType)
Q_DECLARE_METATYPE(FleischnerSize)
Q_DECLARE_METATYPE(FleischnerAdvice)

class TestFleischnerModel : public QObject {
    Q_OBJECT
private slots:
    void published_cells_data();
    void published_cells();
    void size_by_rounded_diameter_data();
    void size_by_rounded_diameter();
    void size_by_volume_data();
    void size_by_volume();
};

void TestFleischnerModel::published_cells_data() {
    using A = FleischnerAdvice;
    using S = FleischnerSize;
    using T = FleischnerType;
    QTest::addColumn<FleischnerType>("type");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<FleischnerSize>("size");
    QTest::addColumn<FleischnerAdvice>("low_risk");
    QTest::addColumn<FleischnerAdvice>("high_risk");

    // Solid nodules. A single one of 6-8 mm waits 6-12 months, several of the same size only
    // 3-6 months; a single one above 8 mm calls for the same work-up whatever the risk, several
    // above 8 mm follow the table's row for several of 6-8 mm.
    // No routine follow-up / optional CT at 12 months.
    QTest::newRow("solid single <6 mm")
        << T::solid << false << S::small << A::none << A::optional_12_months;
    // CT at 6-12 months, then consider (low) or do (high) CT at 18-24 months.
    QTest::newRow("solid single 6-8 mm")
        << T::solid << false << S::mid << A::single_mid_low << A::single_mid_high;
    // Consider CT at 3 months, PET-CT or tissue sampling, for either risk.
    QTest::newRow("solid single >8 mm")
        << T::solid << false << S::large << A::single_large << A::single_large;
    QTest::newRow("solid multiple <6 mm")
        << T::solid << true << S::small << A::none << A::optional_12_months;
    // CT at 3-6 months, then consider (low) or do (high) CT at 18-24 months.
    QTest::newRow("solid multiple 6-8 mm")
        << T::solid << true << S::mid << A::multiple_low << A::multiple_high;
    QTest::newRow("solid multiple >8 mm")
        << T::solid << true << S::large << A::multiple_low << A::multiple_high;

    // Subsolid nodules: the table makes no difference between the risks here, and a small single
    // one of either kind needs no follow-up.
    QTest::newRow("ground-glass single <6 mm")
        << T::ground_glass << false << S::small << A::none << A::none;
    // CT at 6-12 months to confirm persistence, then every 2 years until 5 years.
    QTest::newRow("ground-glass single >=6 mm")
        << T::ground_glass << false << S::large << A::ground_glass_large << A::ground_glass_large;
    QTest::newRow("part-solid single <6 mm")
        << T::part_solid << false << S::small << A::none << A::none;
    // CT at 3-6 months to confirm persistence; if unchanged with a solid part below 6 mm, annual
    // CT for 5 years.
    QTest::newRow("part-solid single >=6 mm")
        << T::part_solid << false << S::large << A::part_solid_large << A::part_solid_large;
    // Several subsolid nodules share one row whatever their kind: CT at 3-6 months, then
    // consider CT at 2 and 4 years (small) or manage by the most suspicious one (from 6 mm).
    QTest::newRow("ground-glass multiple <6 mm")
        << T::ground_glass << true << S::small << A::multiple_subsolid_small
        << A::multiple_subsolid_small;
    QTest::newRow("ground-glass multiple >=6 mm")
        << T::ground_glass << true << S::large << A::multiple_subsolid_large
        << A::multiple_subsolid_large;
    QTest::newRow("part-solid multiple <6 mm")
        << T::part_solid << true << S::small << A::multiple_subsolid_small
        << A::multiple_subsolid_small;
    QTest::newRow("part-solid multiple >=6 mm")
        << T::part_solid << true << S::large << A::multiple_subsolid_large
        << A::multiple_subsolid_large;
}

void TestFleischnerModel::published_cells() {
    QFETCH(FleischnerType, type);
    QFETCH(bool, multiple);
    QFETCH(FleischnerSize, size);
    QFETCH(FleischnerAdvice, low_risk);
    QFETCH(FleischnerAdvice, high_risk);
    const FleischnerRecommendation cell = fleischner_recommendation(type, multiple, size);
    QCOMPARE(cell.low_risk, low_risk);
    QCOMPARE(cell.high_risk, high_risk);
}

void TestFleischnerModel::size_by_rounded_diameter_data() {
    using S = FleischnerSize;
    using T = FleischnerType;
    QTest::addColumn<FleischnerType>("type");
    QTest::addColumn<double>("rounded_mm");
    QTest::addColumn<FleischnerSize>("size");
    // The table's classes are <6 mm, 6-8 mm and >8 mm on the mean diameter rounded to whole
    // millimetres, so 8 mm is still mid and 9 mm the first large size.
    QTest::newRow("solid 5 mm") << T::solid << 5.0 << S::small;
    QTest::newRow("solid 6 mm") << T::solid << 6.0 << S::mid;
    QTest::newRow("solid 8 mm") << T::solid << 8.0 << S::mid;
    QTest::newRow("solid 9 mm") << T::solid << 9.0 << S::large;
    QTest::newRow("solid 1 mm") << T::solid << 1.0 << S::small;
    QTest::newRow("solid 30 mm") << T::solid << 30.0 << S::large;
    // A subsolid nodule has only <6 mm and >=6 mm: 6 and 8 mm are large, never mid.
    QTest::newRow("part-solid 5 mm") << T::part_solid << 5.0 << S::small;
    QTest::newRow("part-solid 6 mm") << T::part_solid << 6.0 << S::large;
    QTest::newRow("part-solid 8 mm") << T::part_solid << 8.0 << S::large;
    QTest::newRow("ground-glass 5 mm") << T::ground_glass << 5.0 << S::small;
    QTest::newRow("ground-glass 6 mm") << T::ground_glass << 6.0 << S::large;
    QTest::newRow("ground-glass 8 mm") << T::ground_glass << 8.0 << S::large;
}

void TestFleischnerModel::size_by_rounded_diameter() {
    QFETCH(FleischnerType, type);
    QFETCH(double, rounded_mm);
    QFETCH(FleischnerSize, size);
    QCOMPARE(fleischner_size_of_diameter(type, rounded_mm), size);
}

void TestFleischnerModel::size_by_volume_data() {
    using S = FleischnerSize;
    using T = FleischnerType;
    QTest::addColumn<FleischnerType>("type");
    QTest::addColumn<double>("volume_mm3");
    QTest::addColumn<FleischnerSize>("size");
    // The solid classes are <100 mm³, 100-250 mm³ and >250 mm³: both 100 and 250 mm³ are mid.
    QTest::newRow("solid 99.9 mm3") << T::solid << 99.9 << S::small;
    QTest::newRow("solid 100 mm3") << T::solid << 100.0 << S::mid;
    QTest::newRow("solid 250 mm3") << T::solid << 250.0 << S::mid;
    QTest::newRow("solid 250.1 mm3") << T::solid << 250.1 << S::large;
    // A subsolid nodule is large from 100 mm³, the same border as a solid one's mid class.
    QTest::newRow("part-solid 99.9 mm3") << T::part_solid << 99.9 << S::small;
    QTest::newRow("part-solid 100 mm3") << T::part_solid << 100.0 << S::large;
    QTest::newRow("part-solid 250 mm3") << T::part_solid << 250.0 << S::large;
    QTest::newRow("part-solid 250.1 mm3") << T::part_solid << 250.1 << S::large;
    QTest::newRow("ground-glass 99.9 mm3") << T::ground_glass << 99.9 << S::small;
    QTest::newRow("ground-glass 100 mm3") << T::ground_glass << 100.0 << S::large;
    QTest::newRow("ground-glass 250 mm3") << T::ground_glass << 250.0 << S::large;
}

void TestFleischnerModel::size_by_volume() {
    QFETCH(FleischnerType, type);
    QFETCH(double, volume_mm3);
    QFETCH(FleischnerSize, size);
    QCOMPARE(fleischner_size_of_volume(type, volume_mm3), size);
}

QTEST_APPLESS_MAIN(TestFleischnerModel)
#include "test_fleischner_model.moc"
