// The Brock model and the volume conversion.
#include <QtTest>

#include <bit>
#include <cmath>

#include "model/brock_model.h"
#include "model/number_format.h"

using namespace pelmira;

// Checks the Brock risk model and the conversion of a nodule volume to a diameter against fixed
// expected values. A slot whose name ends in _data fills a table, and QtTest runs the slot of the
// same name once per row, which fetches the columns by name. Subjects pass through evaluate() into
// brock_probability, which returns an empty optional on failure and otherwise the log-odds lo with
// the probability p. Ordinary subjects are compared as four-decimal text and as bit patterns,
// while zero, tiny and NaN entries have slots of their own.
class TestBrockModel : public QObject {
    Q_OBJECT
private slots:
    void published_subjects_data();
    void published_subjects();
    void zero_size_fails();
    void tiny_size_gives_zero_probability();
    void not_a_number_propagates();
    void exact_results_data();
    void exact_results();
    void volume_conversion_data();
    void volume_conversion();
};

// The fields stand in the argument order of brock_probability, and the rows fill them by position.
// Swapping two of the bools would still compile and would silently change what the rows describe.
struct Subject {
    double age;
    bool female, fh, emph;
    double size_mm;
    NoduleType type;
    bool upper;
    long long count;
    bool spic;
};
Q_DECLARE_METATYPE(Subject)

static std::optional<BrockResult> evaluate(const Subject& s) {
    return brock_probability(s.age, s.female, s.fh, s.emph, s.size_mm, s.type, s.upper, s.count,
                             s.spic);
}

void TestBrockModel::published_subjects_data() {
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QString>("log_odds");
    QTest::addColumn<QString>("probability");
    QTest::newRow("centring subject")
        << Subject{62, false, false, false, 4, NoduleType::solid, false, 4, false} << "-6.7892"
        << "0.0011";
    QTest::newRow("window defaults")
        << Subject{60, false, false, false, 8, NoduleType::solid, false, 1, false} << "-4.1054"
        << "0.0162";
    // Count 1 is the end of the count range that raises the risk: more nodules lower the estimate,
    // so 100 would not give the highest probability here.
    QTest::newRow("every factor highest")
        << Subject{120, true, true, true, 200, NoduleType::part_solid, true, 1, true} << "5.4340"
        << "0.9957";
}

void TestBrockModel::published_subjects() {
    QFETCH(Subject, subject);
    QFETCH(QString, log_odds);
    QFETCH(QString, probability);
    const auto result = evaluate(subject);
    // QVERIFY leaves the slot when it fails, so the optional is not dereferenced while empty.
    QVERIFY(result.has_value());
    QCOMPARE(QString::fromStdString(format_fixed(result->lo, 4)), log_odds);
    QCOMPARE(QString::fromStdString(format_fixed(result->p, 4)), probability);
}

void TestBrockModel::zero_size_fails() {
    // A zero size has no log-odds, and the result must be an empty optional instead of an
    // infinity. Negative zero compares equal to zero and fails in the same way.
    QVERIFY(!brock_log_odds(60, false, false, false, 0.0, NoduleType::solid, false, 1, false));
    QVERIFY(!brock_probability(60, false, false, false, -0.0, NoduleType::solid, false, 1, false));
    // The tenth of the smallest subnormal underflows to zero.
    QVERIFY(
        !brock_probability(60, false, false, false, 5e-324, NoduleType::solid, false, 1, false));
    QVERIFY(brock_probability(60, false, false, false, 1e-300, NoduleType::solid, false, 1, false));
}

void TestBrockModel::tiny_size_gives_zero_probability() {
    const auto result =
        brock_probability(60, false, false, false, 1e-300, NoduleType::solid, false, 1, false);
    QVERIFY(result.has_value());
    QVERIFY(std::isfinite(result->lo));
    // The size enters as the inverse square root of its tenth: 1e-301 gives about 3.16e150, and
    // the log-odds land near -1.7e151. That is finite, but its probability underflows to zero.
    QVERIFY(result->lo < -1.6e151 && result->lo > -1.8e151);
    QCOMPARE(result->p, 0.0);
    const std::string shown = format_fixed(result->lo, 4);
    QCOMPARE(shown.find('e'), std::string::npos);
    QCOMPARE(shown.find('.'), std::size_t(1 + 152));  // "-" and 152 digits
}

void TestBrockModel::not_a_number_propagates() {
    const auto by_age =
        brock_probability(NAN, false, false, false, 8, NoduleType::solid, false, 1, false);
    const auto by_size =
        brock_probability(60, false, false, false, NAN, NoduleType::solid, false, 1, false);
    // NaN is not a model failure: the optional is filled, and both numbers in it are NaN.
    QVERIFY(by_age && std::isnan(by_age->lo) && std::isnan(by_age->p));
    QVERIFY(by_size && std::isnan(by_size->lo) && std::isnan(by_size->p));
}

void TestBrockModel::exact_results_data() {
    // The log-odds and the probability to the last bit, as IEEE 754 bit patterns: what every
    // product and sum rounded to double in the model's order gives (no fused multiply-add, no
    // reordering), worked out apart from this program.
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<quint64>("log_odds");
    QTest::addColumn<quint64>("probability");
    QTest::newRow("every kind of term")
        << Subject{73.3, true, false, true, 13.7, NoduleType::part_solid, true, 3, true}
        << quint64{0x3fce3289f62d6340} << quint64{0x3fe1e0ee1ea220e6};
    QTest::newRow("window defaults")
        << Subject{60, false, false, false, 8, NoduleType::solid, false, 1, false}
        << quint64{0xc0106becb7554a18} << quint64{0x3f909afb00dda5e1};
    QTest::newRow("small nonsolid, many nodules")
        << Subject{45.5, false, true, false, 2.5, NoduleType::nonsolid, false, 7, false}
        << quint64{0xc02331c239a02c39} << quint64{0x3f11cdb3b7842e9f};
}

void TestBrockModel::exact_results() {
    QFETCH(Subject, subject);
    QFETCH(quint64, log_odds);
    QFETCH(quint64, probability);
    const auto result = evaluate(subject);
    QVERIFY(result.has_value());
    // QCOMPARE on two doubles tolerates a small difference, so the bits are compared as integers.
    QCOMPARE(std::bit_cast<quint64>(result->lo), log_odds);
    QCOMPARE(std::bit_cast<quint64>(result->p), probability);
}

void TestBrockModel::volume_conversion_data() {
    QTest::addColumn<double>("volume");
    QTest::addColumn<QString>("diameter");
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("negative") << -5.0 << "0.0";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "0.0";
    // A ball of 1000 mm³ has a diameter of 12.407 mm, shown as 12.4. Volumes of zero or less give
    // 0.0 and not a failure.
    QTest::newRow("one cm3") << 1000.0 << "12.4";
    QTest::newRow("ball of 8 mm") << 268.082573 << "8.0";
    QTest::newRow("ball of 200 mm") << 4188790.2047863905 << "200.0";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "inf";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "nan";
}

void TestBrockModel::volume_conversion() {
    QFETCH(double, volume);
    QFETCH(QString, diameter);
    QCOMPARE(QString::fromStdString(format_fixed(volume_to_equiv_diameter_mm(volume), 1)),
             diameter);
}

QTEST_APPLESS_MAIN(TestBrockModel)
#include "test_brock_model.moc"
