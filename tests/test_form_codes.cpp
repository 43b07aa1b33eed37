// The form's codes as the calculation reads them: the exact codes of each choice, the meaning of
// a text outside them where it has one (nodule type, sex, size mode and units of the Brock form),
// and an error, never a guess, where it has none (uptake, growth unit).
#include <QtTest>

#include <cmath>
#include <functional>
#include <optional>

#include "calculation/form_codes.h"
#include "calculation_test_helpers.h"
#include "model/brock_model.h"
#include "steps/calculation.h"
#include "steps/step_list.h"

using namespace pelmira;
// Assigned as std::string: GCC 12 warns falsely (-Wrestrict) on some short literals.
using namespace std::string_literals;

Q_DECLARE_METATYPE(FormInputs)
Q_DECLARE_METATYPE(std::optional<FdgUptake>)

namespace {

QString brock_line(const FormInputs& inputs, Language language, bool detail) {
    const auto outcome = calculate_form(inputs);
    const auto* result = std::get_if<CalculationResult>(&outcome);
    if (result == nullptr) {
        return QStringLiteral("(no result)");
    }
    const StepLines& lines = result->in(language).of(&kBrockStep);
    return QString::fromStdString(detail ? lines.detail : lines.result);
}

}  // namespace

class TestFormCodes : public QObject {
    Q_OBJECT
private slots:
    void type_codes_are_exact_data();
    void type_codes_are_exact();
    void texts_outside_the_brock_codes_data();
    void texts_outside_the_brock_codes();
    void uptake_codes_data();
    void uptake_codes();
    void unknown_codes_stop_the_calculation_data();
    void unknown_codes_stop_the_calculation();
    void a_step_not_due_reads_none_of_its_codes_data();
    void a_step_not_due_reads_none_of_its_codes();
    void every_code_of_a_row_has_its_text();
};

void TestFormCodes::type_codes_are_exact_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("beta");
    QTest::newRow("solid") << "solid" << 0.0;
    QTest::newRow("part-solid") << "part-solid" << 0.377;
    QTest::newRow("nonsolid") << "nonsolid" << -0.1276;
    QTest::newRow("Nonsolid") << "Nonsolid" << 0.0;
    QTest::newRow("Part-solid") << "Part-solid" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("other") << "ground-glass" << 0.0;
}

void TestFormCodes::type_codes_are_exact() {
    QFETCH(QString, type);
    QFETCH(double, beta);
    const NoduleType read = nodule_type_from_code(type.toStdString()).type;
    const double solid =
        *brock_log_odds(60, false, false, false, 8, NoduleType::solid, false, 1, false);
    const double typed = *brock_log_odds(60, false, false, false, 8, read, false, 1, false);
    // The type term is added right after the size term, so compare against the same sum.
    QCOMPARE(typed == solid, beta == 0.0);
    QVERIFY(std::abs(typed - solid - beta) < 1e-12);
}

void TestFormCodes::texts_outside_the_brock_codes_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<FormInputs>("same_as");
    QTest::addColumn<QString>("english_detail_part");
    // A type text outside the codes counts as solid in the sum but is shown as typed.
    QTest::newRow("type in other letter case")
        << with([](FormInputs& in) { in[field::type] = "Nonsolid"s; }) << FormInputs{}
        << "; Type Nonsolid; ";
    // Only "female" is a woman.
    QTest::newRow("sex in other letter case")
        << with([](FormInputs& in) { in[field::sex] = "Female"s; }) << FormInputs{}
        << "; Sex Male; ";
    // Only "cm" is centimetres.
    QTest::newRow("diameter unit in other letter case")
        << with([](FormInputs& in) { in[field::size_unit] = "CM"s; }) << FormInputs{}
        << "; Size 8.0 mm diameter; ";
    // A mode other than "diameter" reads the volume fields; only "volume" adds the volume to
    // the detail line.
    QTest::newRow("size mode outside the codes") << with([](FormInputs& in) {
        in[field::size_mode] = "Volume"s;
        in[field::size] = "not read"s;
        in[field::volume] = "1"s;
        in[field::volume_unit] = "cm³"s;
    }) << with([](FormInputs& in) { in[field::size] = "12.407009817987"s; })
                                                 << "; Size 12.4 mm diameter; ";
    // Only "cm³" is cubic centimetres; the unit's text is shown as typed.
    QTest::newRow("volume unit outside the codes") << with([](FormInputs& in) {
        in[field::size_mode] = "volume"s;
        in[field::volume] = "268.082573"s;
        in[field::volume_unit] = "cm3"s;
    }) << FormInputs{} << "; Size 8.0 mm diameter (from volume 268.083 cm3); ";
}

void TestFormCodes::texts_outside_the_brock_codes() {
    QFETCH(FormInputs, inputs);
    QFETCH(FormInputs, same_as);
    QFETCH(QString, english_detail_part);
    QCOMPARE(brock_line(inputs, Language::en, false), brock_line(same_as, Language::en, false));
    const QString detail = brock_line(inputs, Language::en, true);
    QVERIFY2(detail.contains(english_detail_part), qPrintable(detail));
    // The log-odds and probability line is the same as for the listed code.
    QCOMPARE(detail.section('\n', 1), brock_line(same_as, Language::en, true).section('\n', 1));
}

void TestFormCodes::uptake_codes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<std::optional<FdgUptake>>("uptake");
    QTest::newRow("not done") << "not-done" << true << std::optional<FdgUptake>();
    QTest::newRow("absent") << "absent" << true << std::optional(FdgUptake::absent);
    QTest::newRow("faint") << "faint" << true << std::optional(FdgUptake::faint);
    QTest::newRow("moderate") << "moderate" << true << std::optional(FdgUptake::moderate);
    QTest::newRow("intense") << "intense" << true << std::optional(FdgUptake::intense);
    QTest::newRow("empty") << "" << false << std::optional<FdgUptake>();
    QTest::newRow("capital letter") << "Faint" << false << std::optional<FdgUptake>();
    QTest::newRow("trailing blank") << "intense " << false << std::optional<FdgUptake>();
}

void TestFormCodes::uptake_codes() {
    QFETCH(QString, code);
    QFETCH(bool, listed);
    QFETCH(std::optional<FdgUptake>, uptake);
    const std::optional<UptakeChoice> choice = uptake_from_code(code.toStdString());
    QCOMPARE(choice.has_value(), listed);
    if (choice) {
        QCOMPARE(choice->uptake, uptake);
    }
}

void TestFormCodes::unknown_codes_stop_the_calculation_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("code");
    QTest::newRow("uptake in other letter case")
        << with([](FormInputs& in) { in[herder::uptake] = "Absent"s; }) << "Absent";
    QTest::newRow("uptake outside the codes")
        << with([](FormInputs& in) { in[herder::uptake] = "strong"s; }) << "strong";
    QTest::newRow("growth unit with entries") << with([](FormInputs& in) {
        in[growth::vdt_first] = "8"s;
        in[growth::vdt_second] = "10"s;
        in[growth::vdt_unit] = "MM"s;
        in[growth::vdt_days] = "90"s;
    }) << "MM";
}

void TestFormCodes::unknown_codes_stop_the_calculation() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, code);
    const auto outcome = calculate_form(inputs);
    const auto* unknown = std::get_if<UnknownCode>(&outcome);
    QVERIFY(unknown != nullptr);
    QCOMPARE(QString::fromStdString(unknown->code), code);
    // A Brock input error still comes first, as the Brock form is checked first.
    FormInputs bad_age = inputs;
    bad_age[field::age].assign(1, '0');
    QVERIFY(std::holds_alternative<InputError>(calculate_form(bad_age)));
}

void TestFormCodes::a_step_not_due_reads_none_of_its_codes_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::newRow("growth unit outside the codes, growth entries empty")
        << with([](FormInputs& in) { in[growth::vdt_unit] = "inch"s; });
    QTest::newRow("growth unit empty, growth entries blank") << with([](FormInputs& in) {
        in[growth::vdt_unit].clear();
        in[growth::vdt_first] = " "s;
        in[growth::vdt_second] = "\u3000"s;
    });
}

void TestFormCodes::a_step_not_due_reads_none_of_its_codes() {
    QFETCH(FormInputs, inputs);
    FormInputs without = inputs;
    without[growth::vdt_unit] = std::string(growth::vdt_unit.default_text);
    const auto outcome = calculate_form(inputs);
    const auto expected = calculate_form(without);
    const auto* result = std::get_if<CalculationResult>(&outcome);
    const auto* expected_result = std::get_if<CalculationResult>(&expected);
    QVERIFY(result != nullptr && expected_result != nullptr);
    for (const Language language : {Language::zh, Language::en}) {
        for (const Step step : kSteps) {
            const StepLines& lines = result->in(language).of(step);
            const StepLines& expected_lines = expected_result->in(language).of(step);
            QCOMPARE(lines.result, expected_lines.result);
            QCOMPARE(lines.advice, expected_lines.advice);
            QCOMPARE(lines.detail, expected_lines.detail);
        }
        QCOMPARE(result->in(language).inputs.size(), expected_result->in(language).inputs.size());
    }
    QVERIFY(!result->zh.of(&kBrockStep).result.empty());
}

void TestFormCodes::every_code_of_a_row_has_its_text() {
    // A row's choices are shown in the order of its field's codes, one text for each code: a
    // text missing or left over would put every code after it under another choice's text.
    for (const Step step : kSteps) {
        for (const SectionRow& row : step->rows) {
            if (row.choices.empty()) {
                continue;
            }
            const TextField* field = std::get<const TextField*>(row.field);
            QVERIFY2(field->codes.size() == row.choices.size(), field->name.data());
            for (const ChoiceText& choice : row.choices) {
                for (const Language language : {Language::zh, Language::en}) {
                    QVERIFY2(!choice.text(language).empty(), field->name.data());
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestFormCodes)
#include "test_form_codes.moc"
