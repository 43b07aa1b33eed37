// The models after the Brock estimate: Mayo, Herder, and the nodule's growth between two scans.
// Expected values are IEEE 754 bit patterns worked out apart from this program, each product and
// sum rounded to double in the order the models state (no fused multiply-add, no reordering).
#include <QtTest>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "model/number_format.h"
#include "steps/growth/nodule_growth.h"
#include "steps/herder/herder_model.h"
#include "steps/herder/mayo_model.h"

using namespace pelmira;

namespace {

// One row's arguments for both mayo_log_odds and mayo_probability, kept as a single value so a
// data row needs one column for them. Rows fill it by position, and the flags are plain bools, so
// reordering the members would still compile and silently swap inputs.
struct MayoSubject {
    double age;
    bool smoker;
    bool extrathoracic_cancer;
    double diameter_mm;
    bool spiculation;
    bool upper_lobe;
};

// Gives the text form to four decimals, so a row pins the rounding as well as the bits:
// -1.2754700000000003 has to come out as "-1.2755".
QString fixed4(double value) {
    return QString::fromStdString(format_fixed(value, 4));
}

}  // namespace

// QTest's data table stores each cell by its meta type, which these declarations supply for
// addColumn and QFETCH. The macro specialises a Qt template, so it has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(MayoSubject)
Q_DECLARE_METATYPE(FdgUptake)
Q_DECLARE_METATYPE(std::optional<FdgUptake>)
Q_DECLARE_METATYPE(std::optional<quint64>)

class TestPathwayModel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
    // of its own: it fills the table for the slot of the same name without the ending, so the two
    // must be renamed together.
    void mayo_exact_data();
    void mayo_exact();
    void herder_exact_data();
    void herder_exact();
    void herder_takes_the_mayo_probability();
    void sphere_volume_data();
    void sphere_volume();
    void change_and_doubling_time_data();
    void change_and_doubling_time();
};

// Cells are checked against the column's type when the row is built, which is why the bit patterns
// are spelled quint64{...}. The two values of a row belong together as x and e^x / (1 + e^x): for
// x = -3.462, e^x is 0.03137, and 0.03137 / 1.03137 gives 0.0304.
void TestPathwayModel::mayo_exact_data() {
    QTest::addColumn<MayoSubject>("subject");
    QTest::addColumn<quint64>("log_odds");
    QTest::addColumn<quint64>("probability");
    QTest::addColumn<QString>("shown_log_odds");
    QTest::addColumn<QString>("shown_probability");
    // -3.4620000000000002
    QTest::newRow("no flag") << MayoSubject{60, false, false, 8.0, false, false}
                             << quint64{0xc00bb22d0e560419} << quint64{0x3f9f2495ff689931}
                             << "-3.4620"
                             << "0.0304";
    // 1.739209999999999: the intercept subtracted first would give another last bit, as in the
    // rows below.
    QTest::newRow("every flag") << MayoSubject{73.3, true, true, 13.7, true, true}
                                << quint64{0x3ffbd3cddd6e04bc} << quint64{0x3feb3801959958f9}
                                << "1.7392"
                                << "0.8506";
    // -1.2754700000000003
    QTest::newRow("cancer and upper lobe")
        << MayoSubject{67.5, false, true, 6.2, false, true} << quint64{0xbff468533b107748}
        << quint64{0x3fcbf1fc5464e20b} << "-1.2755"
        << "0.2183";
    // -0.24289999999999967
    QTest::newRow("smoker with cancer")
        << MayoSubject{52.0, true, true, 19.0, false, false} << quint64{0xbfcf1758e2196520}
        << quint64{0x3fdc21f1d303e6d6} << "-0.2429"
        << "0.4396";
    // -0.050300000000000011
    QTest::newRow("smoker, spiculated")
        << MayoSubject{45, true, false, 25.0, true, false} << quint64{0xbfa9c0ebedfa4400}
        << quint64{0x3fdf3203beae15a1} << "-0.0503"
        << "0.4874";
}

void TestPathwayModel::mayo_exact() {
    QFETCH(MayoSubject, subject);
    QFETCH(quint64, log_odds);
    QFETCH(quint64, probability);
    QFETCH(QString, shown_log_odds);
    QFETCH(QString, shown_probability);
    const double lo = mayo_log_odds(subject.age, subject.smoker, subject.extrathoracic_cancer,
                                    subject.diameter_mm, subject.spiculation, subject.upper_lobe);
    const RiskEstimate estimate =
        mayo_probability(subject.age, subject.smoker, subject.extrathoracic_cancer,
                         subject.diameter_mm, subject.spiculation, subject.upper_lobe);
    // QCOMPARE on two doubles allows a small relative difference, so a changed last bit would
    // pass. Comparing the bits as integers does not. The log odds are checked twice because
    // mayo_log_odds and the lo of mayo_probability must agree exactly.
    QCOMPARE(std::bit_cast<quint64>(lo), log_odds);
    QCOMPARE(std::bit_cast<quint64>(estimate.lo), log_odds);
    QCOMPARE(std::bit_cast<quint64>(estimate.p), probability);
    QCOMPARE(fixed4(estimate.lo), shown_log_odds);
    QCOMPARE(fixed4(estimate.p), shown_probability);
}

// The first four rows hold mayo_p at 0.5 and change the uptake alone, so the gap between their log
// odds is the uptake's own part: from absent to intense, 2.7015 - (-2.8935) = 5.595.
void TestPathwayModel::herder_exact_data() {
    QTest::addColumn<double>("mayo_p");
    QTest::addColumn<FdgUptake>("uptake");
    QTest::addColumn<quint64>("log_odds");
    QTest::addColumn<quint64>("probability");
    QTest::addColumn<QString>("shown_log_odds");
    QTest::addColumn<QString>("shown_probability");
    // With mayo_p 0.5, adding the uptake to the intercept first changes the last bit of the
    // faint, moderate and intense rows.
    QTest::newRow("absent") << 0.5 << FdgUptake::absent << quint64{0xc00725e353f7ced9}
                            << quint64{0x3faade1c463bcd09} << "-2.8935"
                            << "0.0525";
    QTest::newRow("faint") << 0.5 << FdgUptake::faint << quint64{0xbfe249ba5e353f78}
                           << quint64{0x3fd718d5a42306ef} << "-0.5715"
                           << "0.3609";
    QTest::newRow("moderate") << 0.5 << FdgUptake::moderate << quint64{0x3ffb9374bc6a7efc}
                              << quint64{0x3feb278f605689b0} << "1.7235"
                              << "0.8486";
    QTest::newRow("intense") << 0.5 << FdgUptake::intense << quint64{0x40059cac083126ea}
                             << quint64{0x3fedfcd8cd0ca055} << "2.7015"
                             << "0.9371";
    // With mayo_p at 0 the Mayo term drops out. Against the 0.5 row for the same uptake, the log
    // odds fall from -2.8935 to -4.7390, a loss of 1.8455, or 3.691 for a whole unit of
    // probability.
    QTest::newRow("mayo 0, absent") << 0.0 << FdgUptake::absent << quint64{0xc012f4bc6a7ef9db}
                                    << quint64{0x3f81c261d8df705b} << "-4.7390"
                                    << "0.0087";
    // The other end of the probability range, which ties the rows together: -4.7390 for no Mayo
    // risk and no uptake, plus 3.691 for mayo_p 1, plus 5.595 for intense uptake, is 4.5470.
    QTest::newRow("mayo 1, intense") << 1.0 << FdgUptake::intense << quint64{0x40123020c49ba5e3}
                                     << quint64{0x3fefaa15807e8533} << "4.5470"
                                     << "0.9895";
}

void TestPathwayModel::herder_exact() {
    QFETCH(double, mayo_p);
    QFETCH(FdgUptake, uptake);
    QFETCH(quint64, log_odds);
    QFETCH(quint64, probability);
    QFETCH(QString, shown_log_odds);
    QFETCH(QString, shown_probability);
    QCOMPARE(std::bit_cast<quint64>(herder_log_odds(mayo_p, uptake)), log_odds);
    const RiskEstimate estimate = herder_probability(mayo_p, uptake);
    QCOMPARE(std::bit_cast<quint64>(estimate.lo), log_odds);
    QCOMPARE(std::bit_cast<quint64>(estimate.p), probability);
    QCOMPARE(fixed4(estimate.lo), shown_log_odds);
    QCOMPARE(fixed4(estimate.p), shown_probability);
}

void TestPathwayModel::herder_takes_the_mayo_probability() {
    // The Mayo probability as a fraction (0.85058669298703571), not its percentage.
    const RiskEstimate mayo = mayo_probability(73.3, true, true, 13.7, true, true);
    // The unrounded p goes in, not the four decimals shown. Traced: 0.850587 × 3.691 = 3.1395, and
    // the moderate uptake with the intercept adds -4.7390 + 4.617 = -0.122, which gives 3.0175.
    const RiskEstimate herder = herder_probability(mayo.p, FdgUptake::moderate);
    QCOMPARE(std::bit_cast<quint64>(herder.lo), quint64{0x400823df28714706});  // 3.0175154838151483
    QCOMPARE(std::bit_cast<quint64>(herder.p), quint64{0x3fee81eb1993e56d});  // 0.95335917468689291
}

// The volume is π/6 times the cubed diameter: for 8 mm, 512 × 0.5235988 = 268.0826. Going from 10
// to 200 mm multiplies the diameter by 20 and so the volume by 8000.
void TestPathwayModel::sphere_volume_data() {
    QTest::addColumn<double>("diameter");
    QTest::addColumn<quint64>("volume");
    QTest::newRow("8 mm") << 8.0 << quint64{0x4070c152382d7365};      // 268.082573106329
    QTest::newRow("10 mm") << 10.0 << quint64{0x40805cca4adc62b1};    // 523.5987755982989
    QTest::newRow("200 mm") << 200.0 << quint64{0x414ff53b1a3670c1};  // 4188790.2047863905
    QTest::newRow("0.1 mm") << 0.1 << quint64{0x3f412843cf07a12d};    // 0.0005235987755982989
    // The cube is (d × d) × d, which for these differs in the last bit from the correctly
    // rounded cube that glibc's pow(d, 3.0) gives.
    QTest::newRow("0.3 mm") << 0.3 << quint64{0x3f8cf3f26d5cdffb};        // 0.01413716694115407
    QTest::newRow("95.353 mm") << 95.353 << quint64{0x411bb4dd99ef57a4};  // 453943.4003270811
    QTest::newRow("0.0001 mm") << 0.0001 << quint64{0x3d626c28938b6c79};  // 5.235987755982989e-13
    // The cube is about 1e-315, under the smallest normal double (about 2.2e-308) but still
    // representable with fewer bits. The row fails where the processor is set to flush such values
    // to zero.
    QTest::newRow("1e-105 mm, subnormal") << 1e-105 << quint64{0x00000000065116e4};
    // The cube would be 1e-330, smaller than the least subnormal double (about 4.9e-324), so the
    // product rounds to zero. The pattern 0 also demands a positive zero.
    QTest::newRow("1e-110 mm underflows") << 1e-110 << quint64{0};
    QTest::newRow("zero") << 0.0 << quint64{0};
}

void TestPathwayModel::sphere_volume() {
    QFETCH(double, diameter);
    QFETCH(quint64, volume);
    QCOMPARE(std::bit_cast<quint64>(sphere_volume_mm3(diameter)), volume);
}

// Both functions take volumes, not diameters. The change is (later - earlier) / earlier in
// percent, and the doubling time is days × ln 2 / ln(later / earlier): for 5.0 to 5.6 mm the ratio
// is 1.404928, so 196 × 0.693147 / 0.339986 = 399.595.
void TestPathwayModel::change_and_doubling_time_data() {
    QTest::addColumn<double>("earlier");
    QTest::addColumn<double>("later");
    QTest::addColumn<qlonglong>("days");
    QTest::addColumn<quint64>("change");
    QTest::addColumn<std::optional<quint64>>("doubling_days");
    const double v5 = sphere_volume_mm3(5.0);    // 65.44984694978736
    const double v5_6 = sphere_volume_mm3(5.6);  // 91.95232257547083
    // 40.49279999999997; 399.59535111438095
    QTest::newRow("5.0 to 5.6 mm") << v5 << v5_6 << 196LL << quint64{0x40443f141205bbfd}
                                   << std::optional(quint64{0x4078f9868ee3de74});
    QTest::newRow("doubled") << 1000.0 << 2000.0 << 100LL << quint64{0x4059000000000000}
                             << std::optional(quint64{0x4059000000000000});  // 100, 100
    // 24.950000000000003 (above 24.95); 280.0676755565672
    QTest::newRow("200 to 249.9") << 200.0 << 249.9 << 90LL << quint64{0x4038f33333333334}
                                  << std::optional(quint64{0x4071811532f6e31e});
    // A ratio of 1 has the logarithm 0, which leaves nothing to divide by, so an empty optional is
    // expected, while the change is still given as a positive zero.
    QTest::newRow("same volume") << 1000.0 << 1000.0 << 30LL << quint64{0}
                                 << std::optional<quint64>();
    QTest::newRow("shrunk to 512") << 1000.0 << 512.0 << 60LL << quint64{0xc048666666666666}
                                   << std::optional<quint64>();  // -48.8
    // The ratio is 0.8 cubed, or 0.512, as in the row above, but here both volumes were rounded
    // first, which moves the last bit of the change.
    QTest::newRow("10 to 8 mm") << sphere_volume_mm3(10.0) << sphere_volume_mm3(8.0) << 365LL
                                << quint64{0xc048666666666667}
                                << std::optional<quint64>();  // -48.800000000000004
    // The smallest increase there is: the ratio is 1 + 2^-52, whose logarithm is not zero, so
    // there is a doubling time (1.1394049451901782e+19 days); change 1.1368683772161604e-14.
    QTest::newRow("next double up")
        << 1000.0 << std::nextafter(1000.0, 2000.0) << 3650LL << quint64{0x3d0999999999999a}
        << std::optional(quint64{0x43e3c3f97376bae1});
}

void TestPathwayModel::change_and_doubling_time() {
    QFETCH(double, earlier);
    QFETCH(double, later);
    QFETCH(qlonglong, days);
    QFETCH(quint64, change);
    QFETCH(std::optional<quint64>, doubling_days);
    QCOMPARE(std::bit_cast<quint64>(volume_change_percent(earlier, later)), change);
    const std::optional<double> vdt = volume_doubling_time_days(earlier, later, days);
    // This has to come before the values are compared: QCOMPARE leaves the test when it fails, so
    // inside the if below doubling_days is known to hold a value too.
    QCOMPARE(vdt.has_value(), doubling_days.has_value());
    if (vdt) {
        QCOMPARE(std::bit_cast<quint64>(*vdt), *doubling_days);
    }
}

// No application object is created, which is enough here because the tests call plain functions
// and open no widget.
QTEST_APPLESS_MAIN(TestPathwayModel)
#include "test_pathway_model.moc"
