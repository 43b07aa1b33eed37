// The Calculate action without widgets: checks in order, the percentage and its band, and the
// wording of every text in both languages.
#include <QtTest>

#include "calculation/calculation.h"

using namespace pelmira;

Q_DECLARE_METATYPE(FormInputs)

namespace {

const QString kNotNumber = QStringLiteral("不是有效的數字");
const QString kNotWhole = QStringLiteral("不是有效的整數");

FormInputs with(std::function<void(FormInputs&)> change) {
    FormInputs inputs;
    change(inputs);
    return inputs;
}

QString res(const CalculationOutcome& outcome, Language language) {
    const auto& result = std::get<CalculationResult>(outcome);
    return QString::fromStdString(language == Language::zh ? result.zh.res : result.en.res);
}

}  // namespace

class TestCalculation : public QObject {
    Q_OBJECT
private slots:
    void default_inputs_word_every_text();
    void volume_mode_words_the_volume();
    void results_data();
    void results();
    void input_errors_data();
    void input_errors();
    void model_failure_is_not_an_input_error();
    void bands_follow_the_rounded_percentage_data();
    void bands_follow_the_rounded_percentage();
    void advice_lines();
    void detail_words_data();
    void detail_words();
};

void TestCalculation::default_inputs_word_every_text() {
    const auto outcome = calculate(FormInputs{});
    const auto& r = std::get<CalculationResult>(outcome);
    QCOMPARE(QString::fromStdString(r.zh.res), QStringLiteral("惡性風險估計：1.62%"));
    QCOMPARE(QString::fromStdString(r.en.res), QStringLiteral("Estimated malignancy risk: 1.62%"));
    QCOMPARE(QString::fromStdString(r.zh.prompt),
             QStringLiteral("BTS：低風險（<10%）。通常建議 CT 追蹤監測。"));
    QCOMPARE(QString::fromStdString(r.en.prompt),
             QStringLiteral("BTS: Low risk (<10%). CT surveillance is usually recommended."));
    QCOMPARE(
        QString::fromStdString(r.zh.detail),
        QStringLiteral("年齡 60 歲；性別 男；家族史 無；肺氣腫 無；大小 8.0 mm 直徑；型態 實性；"
                       "上葉 否；結節數 1；棘狀 無。\nlog-odds = -4.1054，機率 p = 0.0162"));
    QCOMPARE(QString::fromStdString(r.en.detail),
             QStringLiteral("Age 60; Sex Male; Family history No; Emphysema No; Size 8.0 mm "
                            "diameter; Type Solid; Upper lobe No; Count 1; Spiculation No.\n"
                            "log-odds = -4.1054, p = 0.0162"));
}

void TestCalculation::volume_mode_words_the_volume() {
    const auto outcome = calculate(with([](FormInputs& in) {
        in.size_mode = "volume";
        in.size = "not read in volume mode";
        in.volume = "1";
        in.volume_unit = "cm³";
    }));
    const auto& r = std::get<CalculationResult>(outcome);
    QCOMPARE(QString::fromStdString(r.en.res), QStringLiteral("Estimated malignancy risk: 5.12%"));
    QVERIFY(QString::fromStdString(r.zh.detail)
                .contains(QStringLiteral("；大小 12.4 mm 直徑（由體積 1 cm³ 換算）；")));
    QVERIFY(QString::fromStdString(r.en.detail)
                .contains(QStringLiteral("; Size 12.4 mm diameter (from volume 1 cm³); ")));
}

void TestCalculation::results_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("english_result");
    QTest::newRow("9.9995 shows 10.00") << with([](FormInputs& in) {
        in.age = "61";
        in.size = "18";
        in.type = "nonsolid";
    }) << "Estimated malignancy risk: 10.00%";
    QTest::newRow("70.003 shows 70.00") << with([](FormInputs& in) {
        in.age = "89";
        in.sex = "female";
        in.size = "35";
        in.type = "part-solid";
    }) << "Estimated malignancy risk: 70.00%";
    QTest::newRow("age 120 passes")
        << with([](FormInputs& in) { in.age = "120"; }) << "Estimated malignancy risk: 8.44%";
    QTest::newRow("age with blanks")
        << with([](FormInputs& in) { in.age = " 60 "; }) << "Estimated malignancy risk: 1.62%";
    QTest::newRow("age in full-width digits")
        << with([](FormInputs& in) { in.age = "６０"; }) << "Estimated malignancy risk: 1.62%";
    QTest::newRow("0.8 cm is 8 mm") << with([](FormInputs& in) {
        in.size = "0.8";
        in.size_unit = "cm";
    }) << "Estimated malignancy risk: 1.62%";
    QTest::newRow("20 cm passes") << with([](FormInputs& in) {
        in.size = "20";
        in.size_unit = "cm";
    }) << "Estimated malignancy risk: 67.07%";
    QTest::newRow("count +03") << with([](FormInputs& in) { in.count = "+03"; })
                               << "Estimated malignancy risk: 1.38%";
    QTest::newRow("1e-300 mm") << with([](FormInputs& in) { in.size = "1e-300"; })
                               << "Estimated malignancy risk: 0.00%";
}

void TestCalculation::results() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, english_result);
    const auto outcome = calculate(inputs);
    QVERIFY(std::holds_alternative<CalculationResult>(outcome));
    QCOMPARE(res(outcome, Language::en), english_result);
}

void TestCalculation::input_errors_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("message");
    const QString age = QStringLiteral("年齡/ Age out of range");
    const QString size = QStringLiteral("直徑（mm）/ Diameter out of range");
    const QString count = QStringLiteral("結節數量/ Count out of range");
    const auto set_age = [](const char* a) { return with([a](FormInputs& in) { in.age = a; }); };
    const auto set_count = [](const char* c) {
        return with([c](FormInputs& in) { in.count = c; });
    };
    const auto set_volume = [](const char* v, const char* unit) {
        return with([v, unit](FormInputs& in) {
            in.size_mode = "volume";
            in.volume = v;
            in.volume_unit = unit;
        });
    };
    QTest::newRow("age 0") << set_age("0") << age;
    QTest::newRow("age 120.5") << set_age("120.5") << age;
    QTest::newRow("age nan") << set_age("nan") << age;
    QTest::newRow("age inf") << set_age("inf") << age;
    QTest::newRow("age -inf") << set_age("-inf") << age;
    QTest::newRow("age abc") << set_age("abc") << kNotNumber;
    QTest::newRow("age empty") << set_age("") << kNotNumber;
    QTest::newRow("diameter 0") << with([](FormInputs& in) { in.size = "0"; }) << size;
    QTest::newRow("diameter nan") << with([](FormInputs& in) { in.size = "NaN"; }) << size;
    QTest::newRow("20.1 cm") << with([](FormInputs& in) {
        in.size = "20.1";
        in.size_unit = "cm";
    }) << size;
    QTest::newRow("diameter text") << with([](FormInputs& in) { in.size = "8mm"; }) << kNotNumber;
    QTest::newRow("empty volume") << set_volume("", "mm³") << kNotNumber;
    QTest::newRow("volume 0") << set_volume("0", "mm³") << size;
    QTest::newRow("volume -5") << set_volume("-5", "mm³") << size;
    QTest::newRow("volume above 200 mm") << set_volume("4188.8", "cm³") << size;
    QTest::newRow("volume inf") << set_volume("inf", "mm³") << size;
    QTest::newRow("count 2.0") << set_count("2.0") << kNotWhole;
    QTest::newRow("count 1e1") << set_count("1e1") << kNotWhole;
    QTest::newRow("count 0") << set_count("0") << count;
    QTest::newRow("count 101") << set_count("101") << count;
    QTest::newRow("count of thirty digits") << set_count("123456789012345678901234567890") << count;
    QTest::newRow("count of minus thirty digits")
        << set_count("-123456789012345678901234567890") << count;
    QTest::newRow("bad age and bad count") << with([](FormInputs& in) {
        in.age = "200";
        in.count = "x";
    }) << age;
    QTest::newRow("bad size and bad count") << with([](FormInputs& in) {
        in.size = "";
        in.count = "0";
    }) << kNotNumber;
}

void TestCalculation::input_errors() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, message);
    const auto outcome = calculate(inputs);
    const auto* error = std::get_if<InputError>(&outcome);
    QVERIFY(error != nullptr);
    const QString shown = QString::fromStdString(error->message);
    if (message == kNotNumber || message == kNotWhole) {
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
    } else {
        QCOMPARE(shown, message);
    }
}

void TestCalculation::model_failure_is_not_an_input_error() {
    // 5e-324 mm passes the range check, but its tenth underflows to zero.
    const auto outcome = calculate(with([](FormInputs& in) { in.size = "5e-324"; }));
    QVERIFY(std::holds_alternative<ModelFailure>(outcome));
}

void TestCalculation::bands_follow_the_rounded_percentage_data() {
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("band");
    QTest::newRow("9.994") << 0.09994 << int(RiskBand::low);
    QTest::newRow("9.9995") << 0.099995 << int(RiskBand::intermediate);
    QTest::newRow("10") << 0.1 << int(RiskBand::intermediate);
    QTest::newRow("70.004") << 0.70004 << int(RiskBand::intermediate);
    QTest::newRow("70.0051") << 0.700051 << int(RiskBand::high);
    QTest::newRow("70.01") << 0.7001 << int(RiskBand::high);
    QTest::newRow("0") << 0.0 << int(RiskBand::low);
}

void TestCalculation::bands_follow_the_rounded_percentage() {
    QFETCH(double, p);
    QFETCH(int, band);
    QCOMPARE(int(risk_band(rounded_percentage(p))), band);
}

void TestCalculation::advice_lines() {
    QCOMPARE(
        QString::fromStdString(advice_line(Language::zh, RiskBand::intermediate)),
        QStringLiteral("BTS：中間風險（10–70%）。建議安排 PET-CT，並以 Herder 模型整合決策。"));
    QCOMPARE(QString::fromStdString(advice_line(Language::en, RiskBand::intermediate)),
             QStringLiteral("BTS: Intermediate risk (10–70%). Obtain PET-CT and apply the Herder "
                            "model to guide management."));
    QCOMPARE(QString::fromStdString(advice_line(Language::zh, RiskBand::high)),
             QStringLiteral("BTS：高風險（>70%）。可考慮外科切除或組織診斷（依 MDT 討論）。"));
    QCOMPARE(QString::fromStdString(advice_line(Language::en, RiskBand::high)),
             QStringLiteral("BTS: High risk (>70%). Consider surgical resection or tissue "
                            "diagnosis per MDT discussion."));
}

void TestCalculation::detail_words_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QStringList>("zh_parts");
    QTest::addColumn<QStringList>("en_parts");
    QTest::newRow("every flag and part-solid") << with([](FormInputs& in) {
        in.sex = "female";
        in.family_history = in.emphysema = in.upper_lobe = in.spiculation = true;
        in.type = "part-solid";
        in.age = "62.5";
    }) << QStringList{"年齡 62 歲；性別 女；家族史 有；肺氣腫 有；大小 8.0 mm 直徑；型態 部份實性；"
                      "上葉 是；結節數 1；棘狀 有。\n"}
       << QStringList{"Age 62; Sex Female; Family history Yes; Emphysema Yes; Size 8.0 mm "
                      "diameter; Type Part-solid; Upper lobe Yes; Count 1; Spiculation Yes.\n"};
    QTest::newRow("nonsolid, age rounds to even")
        << with([](FormInputs& in) {
               in.type = "nonsolid";
               in.age = "63.5";
           })
        << QStringList{"年齡 64 歲；", "；型態 非實性/毛玻璃；"}
        << QStringList{"Age 64; ", "; Type Nonsolid / ground-glass; "};
    QTest::newRow("unknown type shown unchanged")
        << with([](FormInputs& in) { in.type = "Solid?"; }) << QStringList{"；型態 Solid?；"}
        << QStringList{"; Type Solid?; "};
    QTest::newRow("volume in general notation") << with([](FormInputs& in) {
        in.size_mode = "volume";
        in.volume = "1234567";
    }) << QStringList{"（由體積 1.23457e+06 mm³ 換算）；"}
                                                << QStringList{" (from volume 1.23457e+06 mm³); "};
    QTest::newRow("volume of a ball of 8 mm")
        << with([](FormInputs& in) {
               in.size_mode = "volume";
               in.volume = "268.082573";
           })
        << QStringList{"；大小 8.0 mm 直徑（由體積 268.083 mm³ 換算）；"}
        << QStringList{"; Size 8.0 mm diameter (from volume 268.083 mm³); "};
    QTest::newRow("tiny volume in exponent form") << with([](FormInputs& in) {
        in.size_mode = "volume";
        in.volume = "0.00005";
    }) << QStringList{"（由體積 5e-05 mm³ 換算）"} << QStringList{" (from volume 5e-05 mm³)"};
}

void TestCalculation::detail_words() {
    QFETCH(FormInputs, inputs);
    QFETCH(QStringList, zh_parts);
    QFETCH(QStringList, en_parts);
    const auto outcome = calculate(inputs);
    const auto& r = std::get<CalculationResult>(outcome);
    const QString zh = QString::fromStdString(r.zh.detail);
    const QString en = QString::fromStdString(r.en.detail);
    for (const QString& part : zh_parts) {
        QVERIFY2(zh.contains(part), qPrintable(zh + " / " + part));
    }
    for (const QString& part : en_parts) {
        QVERIFY2(en.contains(part), qPrintable(en + " / " + part));
    }
}

QTEST_APPLESS_MAIN(TestCalculation)
#include "test_calculation.moc"
