// The Calculate action without widgets: checks in order, the percentage and its band, and the
// wording of every text in both languages.
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

#include "calculation_test_helpers.h"
#include "steps/brock/brock_step.h"
#include "steps/calculation.h"
#include "steps/growth/growth_step.h"
#include "steps/herder/herder_step.h"

using namespace pelmira;

// Runs a filled-in form through calculate_form and checks the texts that come back, without
// opening a window. The outcome is one of three kinds: a CalculationResult with a Chinese and an
// English page, an InputError with a message, or a ModelFailure. On a page, of() gives the result,
// advice and detail lines of the Brock, Herder or growth step, and inputs holds the record of the
// entries. Tests start from the default form and change some fields, and tables in _data slots
// feed the slot of the same name. A few tests call the rounding, band and wording functions
// directly, to reach values that are hard to hit through a form.
Q_DECLARE_METATYPE(FormInputs)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The first line of a reader's message, with the text as typed.
QString not_number(const QString& text) {
    // A single arg() call replaces both %1 marks, so the typed text appears in the Chinese and the
    // English half alike. A second arg() call would find no mark left to fill.
    return QStringLiteral("不是有效的數字：「%1」/ Not a valid number: \"%1\"").arg(text);
}
QString not_whole(const QString& text) {
    // The whole-number wording belongs to the count and the interval; age and sizes use the
    // wording of not_number.
    return QStringLiteral("不是有效的整數：「%1」/ Not a valid whole number: \"%1\"").arg(text);
}

// A field as the error box names it, in both languages, and the range its check allows.
struct FieldNames {
    QString zh;
    QString en;
    // The two range texts are used by out_of_range and not by the messages of an entry that could
    // not be read, which name the field without its limits.
    QString zh_range;
    QString en_range;
};
// The lower limit is excluded and the upper one included: an age of 0 is refused, 120 passes and
// 120.5 is refused.
const FieldNames kAgeField{QStringLiteral("年齡"), "Age", QStringLiteral("須大於 0，至多 120"),
                           "more than 0, at most 120"};
// The limits are stated in millimetres whatever unit was typed, because the check follows the
// conversion. An entry of 20 cm becomes 200 mm and passes, and 20.1 cm becomes 201 mm and is
// refused with this same text.
const FieldNames kDiameterField{QStringLiteral("結節直徑"), "Nodule diameter",
                                QStringLiteral("須大於 0 mm，至多 200 mm"),
                                "more than 0 mm, at most 200 mm"};
const FieldNames kVolumeField{QStringLiteral("結節體積"), "Nodule volume",
                              QStringLiteral("等效直徑須大於 0 mm，至多 200 mm"),
                              "equivalent diameter more than 0 mm, at most 200 mm"};
// Two different refusals concern a count. Text such as "2.0" is not read as a whole number and
// gets the reader's wording, whereas 0 and 101 are read and then refused with this range.
const FieldNames kCountField{QStringLiteral("結節數量"), "Nodule count",
                             QStringLiteral("須為整數，至少 1，至多 100"),
                             "a whole number, at least 1, at most 100"};
const FieldNames kEarlierField{QStringLiteral("前次大小"), "Earlier size",
                               QStringLiteral("須大於 0 mm，至多 200 mm"),
                               "more than 0 mm, at most 200 mm"};
const FieldNames kLaterField{QStringLiteral("本次大小"), "Later size",
                             QStringLiteral("須大於 0 mm，至多 200 mm"),
                             "more than 0 mm, at most 200 mm"};
// Both ends are allowed: the growth tables accept 1 and 3650 days and refuse 0 and 3651.
const FieldNames kIntervalField{QStringLiteral("間隔天數"), "Interval in days",
                                QStringLiteral("須為整數，至少 1，至多 3650"),
                                "a whole number, at least 1, at most 3650"};

// A growth size in a volume unit is checked by its equivalent diameter.
FieldNames by_volume(FieldNames field) {
    // The parameter is a copy, so the shared constant keeps its millimetre range for the other
    // rows. The field's names stay as they are: an earlier size typed in cm³ is still called the
    // earlier size, but its limits are worded through the equivalent diameter.
    field.zh_range = kVolumeField.zh_range;
    field.en_range = kVolumeField.en_range;
    return field;
}

// The message of an entry that did not read: for a blank entry the line that says it is
// needed, the reader's line, then the field's.
QString unread(const FieldNames& field, const QString& reader_line) {
    // Two lines come out: the reader's line, then the field in both languages. For the age "abc"
    // the second line ends in "Field: Age", with no range, since an unread text has no value to
    // hold against one.
    return reader_line + QStringLiteral("\n欄位：") + field.zh + " / Field: " + field.en;
}
QString unread_blank(const FieldNames& field, const QString& reader_line) {
    // Three lines come out, with the required line placed before the two from unread(). The
    // reader's line is kept even though it quotes next to nothing, and it still shows the blanks
    // that were typed: a count of one space is quoted as one space.
    return field.zh + QStringLiteral("：必填 / ") + field.en + ": required\n" +
           unread(field, reader_line);
}

// The message of an entry out of range: its first line, then the field with its range.
QString out_of_range(const FieldNames& field, const QString& first_line) {
    // The Chinese half has full-width brackets and the English half has a space and plain ones.
    // The first line is passed in because it does not follow from the field: a diameter and a
    // volume share one first line and differ in the second.
    return first_line + QStringLiteral("\n欄位：") + field.zh + QStringLiteral("（") +
           field.zh_range + QStringLiteral("） / Field: ") + field.en + " (" + field.en_range + ")";
}

// The growth entries filled in: earlier and later size in one unit, days between the scans.
FormInputs growth_entries(const char* earlier, const char* later, const char* unit,
                          const char* days) {
    // The Brock entries keep their defaults, so the Brock step passes and the outcome depends on
    // the four growth entries. The lambda captures pointers and not text, which is enough here
    // because the callers pass string literals.
    return with([=](FormInputs& in) {
        in[growth::vdt_first] = earlier;
        in[growth::vdt_second] = later;
        in[growth::vdt_unit] = unit;
        in[growth::vdt_days] = days;
    });
}

// The result, advice and detail of one step.
QStringList lines(const StepLines& texts) {
    // The order of result, advice and detail is the order in which the tables list their expected
    // texts; changing it here would break the rows that compare whole lists.
    return {QString::fromStdString(texts.result), QString::fromStdString(texts.advice),
            QString::fromStdString(texts.detail)};
}

// Stands for a step that wrote nothing. Qt treats a null QString and an empty one as equal, so
// these match the empty strings that lines() converts from std::string.
const QStringList kNoLines{QString(), QString(), QString()};

QString text_of(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte. Qt takes it as
    // a signed qsizetype, hence the cast.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each recorded input as "label<tab>value".
QStringList recorded(const PageResult& page) {
    // The rows keep the order of the page, so comparing the list checks the order of the inputs as
    // well as their words. The tab lets one string carry a label and its value, and
    // entries_recorded_as_typed later splits on it.
    QStringList rows;
    for (const RecordedInput& input : page.inputs) {
        rows << QString::fromStdString(input.label) + '\t' + QString::fromStdString(input.value);
    }
    return rows;
}

// What a recorded value gives in brackets after the entry as typed: "8.0 mm" of
// "0.8 cm（8.0 mm）" or "0.8 cm (8.0 mm)"; empty where nothing was converted.
QString converted_part(const QString& value) {
    // The pattern takes either full-width brackets or a space with plain ones, and the end anchor
    // limits it to brackets that close the value. It is static so that it is built once and not on
    // each call.
    static const QRegularExpression brackets(QStringLiteral("(?:（(.*)）| \\((.*)\\))$"));
    const QRegularExpressionMatch match = brackets.match(value);
    // One alternative matches at a time and the group of the other is empty, so joining the two
    // groups yields the text inside the brackets in either language. A plain "8 mm" has no match
    // and returns an empty string.
    return match.hasMatch() ? match.captured(1) + match.captured(2) : QString();
}

QString res(const CalculationOutcome& outcome, Language language) {
    // std::get throws if the outcome is an error or a model failure, so the caller checks the kind
    // first.
    const auto& result = std::get<CalculationResult>(outcome);
    return QString::fromStdString(result.in(language).of(&kBrockStep).result);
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
    void error_messages_in_full();
    void model_failure_is_not_an_input_error();
    void bands_follow_the_rounded_percentage_data();
    void bands_follow_the_rounded_percentage();
    void advice_lines();
    void detail_words_data();
    void detail_words();
    void recorded_inputs_data();
    void recorded_inputs();
    void entries_recorded_as_typed_data();
    void entries_recorded_as_typed();
    // After the Brock estimate: the risk after PET-CT and the growth between two scans.
    void herder_lines_data();
    void herder_lines();
    void herder_bands_follow_the_rounded_percentage_data();
    void herder_bands_follow_the_rounded_percentage();
    void herder_notes_data();
    void herder_notes();
    void no_herder_lines_without_an_uptake_data();
    void no_herder_lines_without_an_uptake();
    void later_steps_leave_the_brock_lines_alone();
    void growth_lines_data();
    void growth_lines();
    void growth_readings_data();
    void growth_readings();
    void growth_advice_from_rounded_values_data();
    void growth_advice_from_rounded_values();
    void shown_change_data();
    void shown_change();
    void growth_errors_data();
    void growth_errors();
    void brock_failures_come_before_growth_errors_data();
    void brock_failures_come_before_growth_errors();
    void blank_growth_entries_are_not_given_data();
    void blank_growth_entries_are_not_given();
};

void TestCalculation::default_inputs_word_every_text() {
    // An empty initialiser gives the form as the window opens: age 60, male, a solid nodule of 8
    // mm, count 1 and no risk flags. Many other tests rely on these defaults and on the 1.62% that
    // follows from them.
    const auto outcome = calculate_form(FormInputs{});
    const auto& r = std::get<CalculationResult>(outcome);
    // The same probability appears twice with different rounding. The result line gives a
    // percentage with two decimals, 1.62%, and the detail line below gives p with four, 0.0162.
    // The tenfold sharper percentage is not something to derive from the detail text.
    QCOMPARE(QString::fromStdString(r.zh.of(&kBrockStep).result),
             QStringLiteral("惡性風險估計：1.62%"));
    QCOMPARE(QString::fromStdString(r.en.of(&kBrockStep).result),
             QStringLiteral("Estimated malignancy risk: 1.62%"));
    QCOMPARE(QString::fromStdString(r.zh.of(&kBrockStep).advice),
             QStringLiteral("BTS：低風險（<10%）。通常建議 CT 追蹤監測。"));
    QCOMPARE(QString::fromStdString(r.en.of(&kBrockStep).advice),
             QStringLiteral("BTS: Low risk (<10%). CT surveillance is usually recommended."));
    // The detail is two lines joined by a line feed: the inputs as the model took them, then the
    // log-odds and p. The age has no decimals and the size has one, whatever was typed.
    QCOMPARE(
        QString::fromStdString(r.zh.of(&kBrockStep).detail),
        QStringLiteral("年齡 60 歲；性別 男；家族史 無；肺氣腫 無；大小 8.0 mm 直徑；型態 實性；"
                       "上葉 否；結節數 1；棘狀 無。\nlog-odds = -4.1054，機率 p = 0.0162"));
    QCOMPARE(QString::fromStdString(r.en.of(&kBrockStep).detail),
             QStringLiteral("Age 60; Sex Male; Family history No; Emphysema No; Size 8.0 mm "
                            "diameter; Type Solid; Upper lobe No; Count 1; Spiculation No.\n"
                            "log-odds = -4.1054, p = 0.0162"));
}

void TestCalculation::volume_mode_words_the_volume() {
    const auto outcome = calculate_form(with([](FormInputs& in) {
        in[field::size_mode] = "volume";
        // This text would be refused as a number if it were read. A successful outcome therefore
        // shows that the diameter entry is left alone while the mode is volume.
        in[field::size] = "not read in volume mode";
        in[field::volume] = "1";
        in[field::volume_unit] = "cm³";
    }));
    const auto& r = std::get<CalculationResult>(outcome);
    // 1 cm³ is 1000 mm³, a ball of about 12.4 mm, and that diameter is what the Brock sum
    // receives. A volume passed on as if it were a diameter would give another percentage.
    QCOMPARE(QString::fromStdString(r.en.of(&kBrockStep).result),
             QStringLiteral("Estimated malignancy risk: 5.12%"));
    // The separators on both sides belong to the expected part, so extra words before or after the
    // size would make the search fail.
    QVERIFY(QString::fromStdString(r.zh.of(&kBrockStep).detail)
                .contains(QStringLiteral("；大小 12.4 mm 直徑（由體積 1 cm³ 換算）；")));
    QVERIFY(QString::fromStdString(r.en.of(&kBrockStep).detail)
                .contains(QStringLiteral("; Size 12.4 mm diameter (from volume 1 cm³); ")));
}

void TestCalculation::results_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("english_result");
    // Two decimals turn 9.9995 into 10.00. The row pins the text beside the 10% limit, where
    // rounding decides between the low and the intermediate advice.
    QTest::newRow("9.9995 shows 10.00") << with([](FormInputs& in) {
        in[field::age] = "61";
        in[field::size] = "18";
        in[field::type] = "nonsolid";
    }) << "Estimated malignancy risk: 10.00%";
    // The counterpart at the upper limit: 70.003 is shown as 70.00, which still belongs to the
    // intermediate band.
    QTest::newRow("70.003 shows 70.00") << with([](FormInputs& in) {
        in[field::age] = "89";
        in[field::sex] = "female";
        in[field::size] = "35";
        in[field::type] = "part-solid";
    }) << "Estimated malignancy risk: 70.00%";
    QTest::newRow("age 120 passes") << with([](FormInputs& in) { in[field::age] = "120"; })
                                    << "Estimated malignancy risk: 8.44%";
    // White space around a number is dropped before it is read, so this must give the same result
    // as the default 60.
    QTest::newRow("age with blanks") << with([](FormInputs& in) { in[field::age] = " 60 "; })
                                     << "Estimated malignancy risk: 1.62%";
    QTest::newRow("age in full-width digits")
        << with([](FormInputs& in) { in[field::age] = "６０"; })
        << "Estimated malignancy risk: 1.62%";
    // The conversion to millimetres precedes both the range check and the model. With 0.8 taken as
    // millimetres the risk would not equal that of the default 8 mm.
    QTest::newRow("0.8 cm is 8 mm") << with([](FormInputs& in) {
        in[field::size] = "0.8";
        in[field::size_unit] = "cm";
    }) << "Estimated malignancy risk: 1.62%";
    // 20 cm is exactly the upper limit of 200 mm and has to pass.
    QTest::newRow("20 cm passes") << with([](FormInputs& in) {
        in[field::size] = "20";
        in[field::size_unit] = "cm";
    }) << "Estimated malignancy risk: 67.07%";
    // A sign and leading zeros are accepted, so the entry is read as 3. The risk falls from 1.62%
    // to 1.38%, since a higher count lowers the estimate.
    QTest::newRow("count +03") << with([](FormInputs& in) { in[field::count] = "+03"; })
                               << "Estimated malignancy risk: 1.38%";
    // Exponent notation is accepted for a size. The value is above zero and passes the range
    // check, and its tenth is still a nonzero double, so the model answers with a probability that
    // has underflowed to zero.
    QTest::newRow("1e-300 mm") << with([](FormInputs& in) { in[field::size] = "1e-300"; })
                               << "Estimated malignancy risk: 0.00%";
}

void TestCalculation::results() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, english_result);
    const auto outcome = calculate_form(inputs);
    // Checked before res() is called, so that an unexpected error is reported as a failed check
    // and not as an exception from std::get.
    QVERIFY(std::holds_alternative<CalculationResult>(outcome));
    QCOMPARE(res(outcome, Language::en), english_result);
}

void TestCalculation::input_errors_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("message");
    const QString age = out_of_range(kAgeField, QStringLiteral("年齡/ Age out of range"));
    // Diameter and volume entries share this first line, because both are judged as a diameter.
    // The second line of the message tells which of the two entries was meant.
    const QString diameter_range = QStringLiteral("直徑（mm）/ Diameter out of range");
    const QString size = out_of_range(kDiameterField, diameter_range);
    const QString volume = out_of_range(kVolumeField, diameter_range);
    const QString count = out_of_range(kCountField, QStringLiteral("結節數量/ Count out of range"));
    const auto set_age = [](const char* a) {
        return with([a](FormInputs& in) { in[field::age] = a; });
    };
    const auto set_count = [](const char* c) {
        return with([c](FormInputs& in) { in[field::count] = c; });
    };
    // The mode is switched along with the value: in the default mode the diameter entry would be
    // read and the bad volume would go unnoticed.
    const auto set_volume = [](const char* v, const char* unit) {
        return with([v, unit](FormInputs& in) {
            in[field::size_mode] = "volume";
            in[field::volume] = v;
            in[field::volume_unit] = unit;
        });
    };
    QTest::newRow("age 0") << set_age("0") << age;
    QTest::newRow("age 120.5") << set_age("120.5") << age;
    // "nan" and "inf" count as numbers to the reader, so they reach the range check and fail
    // there. The expected message is the one for a value out of range, not the one for unreadable
    // text.
    QTest::newRow("age nan") << set_age("nan") << age;
    QTest::newRow("age inf") << set_age("inf") << age;
    QTest::newRow("age -inf") << set_age("-inf") << age;
    QTest::newRow("age abc") << set_age("abc") << unread(kAgeField, not_number("abc"));
    // Empty text takes the three-line form with the required line, unlike "abc" in the row before,
    // which gets two lines.
    QTest::newRow("age empty") << set_age("") << unread_blank(kAgeField, not_number(""));
    // A typed line break never adds a line to the message.
    QTest::newRow("age with line breaks")
        << set_age("6\n0\r\u2028\u2029") << unread(kAgeField, not_number("6 0   "));
    QTest::newRow("diameter 0") << with([](FormInputs& in) { in[field::size] = "0"; }) << size;
    // The capitals do not matter to the reader: "NaN" is read and then refused by the range check.
    QTest::newRow("diameter nan") << with([](FormInputs& in) { in[field::size] = "NaN"; }) << size;
    QTest::newRow("20.1 cm") << with([](FormInputs& in) {
        in[field::size] = "20.1";
        in[field::size_unit] = "cm";
    }) << size;
    // A unit typed after the number makes the whole text unreadable; the reader does not stop
    // after the 8 and accept it.
    QTest::newRow("diameter text") << with([](FormInputs& in) { in[field::size] = "8mm"; })
                                   << unread(kDiameterField, not_number("8mm"));
    QTest::newRow("empty volume") << set_volume("", "mm³")
                                  << unread_blank(kVolumeField, not_number(""));
    QTest::newRow("volume text") << set_volume("1 cm³", "cm³")
                                 << unread(kVolumeField, not_number(QStringLiteral("1 cm³")));
    QTest::newRow("volume 0") << set_volume("0", "mm³") << volume;
    QTest::newRow("volume -5") << set_volume("-5", "mm³") << volume;
    // 4188.8 cm³ is 4188800 mm³, about 10 mm³ more than a ball of 200 mm, so the diameter exceeds
    // the limit by a fraction of a micrometre. A limit applied to a rounded diameter would let it
    // pass.
    QTest::newRow("volume above 200 mm") << set_volume("4188.8", "cm³") << volume;
    QTest::newRow("volume inf") << set_volume("inf", "mm³") << volume;
    // A size mode outside the codes reads the volume too.
    QTest::newRow("volume 0, mode outside the codes") << with([](FormInputs& in) {
        in[field::size_mode] = "Volume";
        in[field::volume] = "0";
    }) << volume;
    // The entry is blank but not empty, and the reader's line quotes the space that was typed.
    QTest::newRow("count blank") << set_count(" ") << unread_blank(kCountField, not_whole(" "));
    // The count reader takes whole numbers in plain digits. "2.0" here and "1e1" in the next row
    // have whole values, yet neither is accepted.
    QTest::newRow("count 2.0") << set_count("2.0") << unread(kCountField, not_whole("2.0"));
    QTest::newRow("count 1e1") << set_count("1e1") << unread(kCountField, not_whole("1e1"));
    QTest::newRow("count 0") << set_count("0") << count;
    QTest::newRow("count 101") << set_count("101") << count;
    // Too long for a 64-bit integer, yet still a whole number. It must be reported as out of
    // range, and the next row asks the same of the negative side.
    QTest::newRow("count of thirty digits") << set_count("123456789012345678901234567890") << count;
    QTest::newRow("count of minus thirty digits")
        << set_count("-123456789012345678901234567890") << count;
    // The checks stop at the first failure. The age is checked before the count, so the unreadable
    // "x" is not mentioned.
    QTest::newRow("bad age and bad count") << with([](FormInputs& in) {
        in[field::age] = "200";
        in[field::count] = "x";
    }) << age;
    // The size comes before the count, so a blank size hides a count of 0.
    QTest::newRow("bad size and bad count") << with([](FormInputs& in) {
        in[field::size] = "";
        in[field::count] = "0";
    }) << unread_blank(kDiameterField, not_number(""));
}

void TestCalculation::input_errors() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, message);
    const auto outcome = calculate_form(inputs);
    // get_if gives a null pointer for another kind of outcome, which the check below turns into a
    // plain test failure. The pointer leads into outcome, so that has to be a named variable that
    // outlives it.
    const auto* error = std::get_if<InputError>(&outcome);
    QVERIFY(error != nullptr);
    // Typed line breaks have been replaced one for one by spaces at this point: a line feed, a
    // carriage return and the two Unicode separators each leave one space, so the number of lines
    // in a message does not depend on the entry.
    QCOMPARE(QString::fromStdString(error->message), message);
}

void TestCalculation::error_messages_in_full() {
    // Written out once, so that a change to any of the formats shows here.
    const auto message = [](const FormInputs& inputs) {
        // The message is converted inside the lambda because outcome ends with it. Where no input
        // error came back the lambda returns an empty string, which then fails the comparison with
        // the expected text.
        const auto outcome = calculate_form(inputs);
        const auto* error = std::get_if<InputError>(&outcome);
        return error ? QString::fromStdString(error->message) : QString();
    };
    // The shape with three lines: the blank entry is required, then the reader's line with nothing
    // between the quotes, then the field.
    QCOMPARE(message(growth_entries("8", "", "mm", "30")),
             QStringLiteral("本次大小：必填 / Later size: required\n"
                            "不是有效的數字：「」/ Not a valid number: \"\"\n"
                            "欄位：本次大小 / Field: Later size"));
    QCOMPARE(
        message(with([](FormInputs& in) { in[field::age] = "130"; })),
        QStringLiteral("年齡/ Age out of range\n"
                       "欄位：年齡（須大於 0，至多 120） / Field: Age (more than 0, at most 120)"));
    // 5000 cm³ is 5000000 mm³, a ball of about 212 mm. The first line speaks of the diameter, and
    // the second names the volume entry with the limits of its equivalent diameter.
    QCOMPARE(message(with([](FormInputs& in) {
                 in[field::size_mode] = "volume";
                 in[field::volume] = "5000";
                 in[field::volume_unit] = "cm³";
             })),
             QStringLiteral("直徑（mm）/ Diameter out of range\n"
                            "欄位：結節體積（等效直徑須大於 0 mm，至多 200 mm） / Field: Nodule "
                            "volume (equivalent diameter more than 0 mm, at most 200 mm)"));
    // One day above the longest interval, with both sizes in range so that the check of the days
    // is reached.
    QCOMPARE(
        message(growth_entries("8", "10", "mm", "3651")),
        QStringLiteral("間隔天數/ Interval out of range\n"
                       "欄位：間隔天數（須為整數，至少 1，至多 3650） / Field: Interval in days "
                       "(a whole number, at least 1, at most 3650)"));
}

void TestCalculation::model_failure_is_not_an_input_error() {
    // 5e-324 mm passes the range check, but its tenth underflows to zero.
    const auto outcome = calculate_form(with([](FormInputs& in) { in[field::size] = "5e-324"; }));
    // The entry is valid by the form's own rules, so no field can be blamed. The outcome is a kind
    // of its own and carries no message that names an entry.
    QVERIFY(std::holds_alternative<ModelFailure>(outcome));
}

void TestCalculation::bands_follow_the_rounded_percentage_data() {
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("band");
    // The columns hold probabilities and the row names hold percentages. 0.09994 is 9.994%,
    // rounded to 9.99 and therefore low, while the next row's 9.9995% rounds to 10.00 and is
    // intermediate.
    QTest::newRow("9.994") << 0.09994 << int(RiskBand::low);
    QTest::newRow("9.9995") << 0.099995 << int(RiskBand::intermediate);
    QTest::newRow("10") << 0.1 << int(RiskBand::intermediate);
    // 70.004% rounds to 70.00, which is not above 70. The next row, 70.0051%, lies past the
    // midpoint of 70.005, rounds to 70.01 and becomes high.
    QTest::newRow("70.004") << 0.70004 << int(RiskBand::intermediate);
    QTest::newRow("70.0051") << 0.700051 << int(RiskBand::high);
    QTest::newRow("70.01") << 0.7001 << int(RiskBand::high);
    QTest::newRow("0") << 0.0 << int(RiskBand::low);
}

void TestCalculation::bands_follow_the_rounded_percentage() {
    QFETCH(double, p);
    QFETCH(int, band);
    // The band is taken from the rounded percentage and not from p. Otherwise a page could show
    // 10.00% next to advice for a risk below 10%. The enum is compared as an int because the
    // table's column holds ints.
    QCOMPARE(int(risk_band(rounded_percentage(p))), band);
}

void TestCalculation::advice_lines() {
    // The intermediate and high wordings are read straight from the function; the low wording is
    // already compared in full for the default form.
    QCOMPARE(
        text_of(brock_advice_line(Language::zh, RiskBand::intermediate)),
        QStringLiteral("BTS：中間風險（10–70%）。建議安排 PET-CT，並以 Herder 模型整合決策。"));
    QCOMPARE(text_of(brock_advice_line(Language::en, RiskBand::intermediate)),
             QStringLiteral("BTS: Intermediate risk (10–70%). Obtain PET-CT and apply the Herder "
                            "model to guide management."));
    QCOMPARE(text_of(brock_advice_line(Language::zh, RiskBand::high)),
             QStringLiteral("BTS：高風險（>70%）。可考慮外科切除或組織診斷（依 MDT 討論）。"));
    QCOMPARE(text_of(brock_advice_line(Language::en, RiskBand::high)),
             QStringLiteral("BTS: High risk (>70%). Consider surgical resection or tissue "
                            "diagnosis per MDT discussion."));
}

void TestCalculation::detail_words_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QStringList>("zh_parts");
    QTest::addColumn<QStringList>("en_parts");
    // The parts run from the start of the detail to its first line feed, so this row pins the
    // complete input line with the flags set. The age of 62.5 is a tie and goes to the even 62.
    QTest::newRow("every flag and part-solid") << with([](FormInputs& in) {
        in[field::sex] = "female";
        in[field::family_history] = in[field::emphysema] = in[field::upper_lobe] = in[field::spiculation] = true;
        in[field::type] = "part-solid";
        in[field::age] = "62.5";
    }) << QStringList{"年齡 62 歲；性別 女；家族史 有；肺氣腫 有；大小 8.0 mm 直徑；型態 部份實性；"
                      "上葉 是；結節數 1；棘狀 有。\n"}
       << QStringList{"Age 62; Sex Female; Family history Yes; Emphysema Yes; Size 8.0 mm "
                      "diameter; Type Part-solid; Upper lobe Yes; Count 1; Spiculation Yes.\n"};
    // 63.5 is a tie too and goes up to the even 64. Together with the 62.5 of the first row this
    // tells rounding to even from rounding halves up, which would give 63 there.
    QTest::newRow("nonsolid, age rounds to even")
        << with([](FormInputs& in) {
               in[field::type] = "nonsolid";
               in[field::age] = "63.5";
           })
        << QStringList{"年齡 64 歲；", "；型態 非實性/毛玻璃；"}
        << QStringList{"Age 64; ", "; Type Nonsolid / ground-glass; "};
    // A type outside the known codes is repeated in the text as it stands. The Herder notes treat
    // such a text as solid.
    QTest::newRow("unknown type shown unchanged")
        << with([](FormInputs& in) { in[field::type] = "Solid?"; })
        << QStringList{"；型態 Solid?；"} << QStringList{"; Type Solid?; "};
    // The volume is shown with six significant digits and not as typed, so 1234567 becomes
    // 1.23457e+06. The record of inputs keeps the typed text instead.
    QTest::newRow("volume in general notation") << with([](FormInputs& in) {
        in[field::size_mode] = "volume";
        in[field::volume] = "1234567";
    }) << QStringList{"（由體積 1.23457e+06 mm³ 換算）；"}
                                                << QStringList{" (from volume 1.23457e+06 mm³); "};
    // Six significant digits turn 268.082573 into 268.083. The diameter beside it has one decimal,
    // 8.0.
    QTest::newRow("volume of a ball of 8 mm")
        << with([](FormInputs& in) {
               in[field::size_mode] = "volume";
               in[field::volume] = "268.082573";
           })
        << QStringList{"；大小 8.0 mm 直徑（由體積 268.083 mm³ 換算）；"}
        << QStringList{"; Size 8.0 mm diameter (from volume 268.083 mm³); "};
    // The same notation switches to an exponent for very small values, here with no padding zeros
    // after the 5.
    QTest::newRow("tiny volume in exponent form") << with([](FormInputs& in) {
        in[field::size_mode] = "volume";
        in[field::volume] = "0.00005";
    }) << QStringList{"（由體積 5e-05 mm³ 換算）"} << QStringList{" (from volume 5e-05 mm³)"};
}

void TestCalculation::detail_words() {
    QFETCH(FormInputs, inputs);
    QFETCH(QStringList, zh_parts);
    QFETCH(QStringList, en_parts);
    const auto outcome = calculate_form(inputs);
    const auto& r = std::get<CalculationResult>(outcome);
    const QString zh = QString::fromStdString(r.zh.of(&kBrockStep).detail);
    const QString en = QString::fromStdString(r.en.of(&kBrockStep).detail);
    // A row lists the parts that matter to it and the rest of the text is not compared. On failure
    // the message prints the complete detail next to the part that was not found.
    for (const QString& part : zh_parts) {
        QVERIFY2(zh.contains(part), qPrintable(zh + " / " + part));
    }
    for (const QString& part : en_parts) {
        QVERIFY2(en.contains(part), qPrintable(en + " / " + part));
    }
}

// Expected numbers below were worked out apart from this program, with IEEE doubles in the
// models' order of operations and correct decimal rounding (ties to even).

void TestCalculation::herder_lines_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QStringList>("zh");
    QTest::addColumn<QStringList>("en");
    // An uptake of "absent" means that a scan was done and showed none, which is not the same as
    // "not-done". The Herder step therefore writes its lines. In the detail the Mayo probability,
    // 0.0304, comes first because the Herder sum builds on it, and the final 0.0097 is the 0.97%
    // of the result.
    QTest::newRow("window defaults, no uptake")
        << with([](FormInputs& in) { in[herder::uptake] = "absent"; })
        << QStringList{"PET-CT 後惡性風險（Herder）：0.97%",
                       "Herder：低風險（<10%）。建議 CT 追蹤監測。",
                       "Mayo：吸菸 無；胸腔外癌症病史 無；log-odds = -3.4620，機率 p = 0.0304。\n"
                       "Herder：FDG 攝取 無；log-odds = -4.6267，機率 p = 0.0097"}
        << QStringList{"Malignancy risk after PET-CT (Herder): 0.97%",
                       "Herder: Low risk (<10%). CT surveillance is recommended.",
                       "Mayo: Smoker No; Extrathoracic cancer No; log-odds = -3.4620, p = 0.0304.\n"
                       "Herder: FDG uptake absent; log-odds = -4.6267, p = 0.0097"};
    // The upper lobe and spiculation flags belong to the Brock entries but count in the Mayo sum
    // too; the Mayo line words just the two flags of its own step. The log-odds of 3.0175 give p =
    // 0.9534, hence 95.34% and the high band.
    QTest::newRow("every Mayo flag, moderate uptake")
        << with([](FormInputs& in) {
               in[field::age] = "73.3";
               in[field::size] = "13.7";
               in[herder::smoker] = in[herder::extrathoracic_cancer] = in[field::spiculation] =
                   in[field::upper_lobe] = true;
               in[herder::uptake] = "moderate";
           })
        << QStringList{"PET-CT 後惡性風險（Herder）：95.34%",
                       "Herder：高風險（>70%）。考慮手術切除或非手術治療（依 MDT 討論）。",
                       "Mayo：吸菸 有；胸腔外癌症病史 有；log-odds = 1.7392，機率 p = 0.8506。\n"
                       "Herder：FDG 攝取 中等；log-odds = 3.0175，機率 p = 0.9534"}
        << QStringList{
               "Malignancy risk after PET-CT (Herder): 95.34%",
               "Herder: High risk (>70%). Consider excision or non-surgical treatment per "
               "MDT discussion.",
               "Mayo: Smoker Yes; Extrathoracic cancer Yes; log-odds = 1.7392, p = 0.8506.\n"
               "Herder: FDG uptake moderate; log-odds = 3.0175, p = 0.9534"};
    // Mayo takes the size in millimetres: 2 cm is 20 mm.
    QTest::newRow("2 cm, cancer, intense uptake")
        << with([](FormInputs& in) {
               // The size is typed in centimetres here, so this row would show a Mayo sum that
               // received the 2 without conversion.
               in[field::age] = "55";
               in[field::size] = "2";
               in[field::size_unit] = "cm";
               in[herder::extrathoracic_cancer] = true;
               in[herder::uptake] = "intense";
           })
        << QStringList{"PET-CT 後惡性風險（Herder）：88.17%",
                       "Herder：高風險（>70%）。考慮手術切除或非手術治療（依 MDT 討論）。",
                       "Mayo：吸菸 無；胸腔外癌症病史 有；log-odds = -0.7899，機率 p = 0.3122。\n"
                       "Herder：FDG 攝取 強烈；log-odds = 2.0083，機率 p = 0.8817"}
        << QStringList{
               "Malignancy risk after PET-CT (Herder): 88.17%",
               "Herder: High risk (>70%). Consider excision or non-surgical treatment per "
               "MDT discussion.",
               "Mayo: Smoker No; Extrathoracic cancer Yes; log-odds = -0.7899, p = 0.3122.\n"
               "Herder: FDG uptake intense; log-odds = 2.0083, p = 0.8817"};
    // Mayo takes the unrounded equivalent diameter, 12.407009817988 mm (12.4 mm would give a
    // log-odds of -2.1097).
    QTest::newRow("1 cm³ part-solid smoker, faint uptake")
        << with([](FormInputs& in) {
               // The volume is turned into a diameter once, and the detail must show the Mayo
               // value of the unrounded one. The part-solid type also adds a third line to the
               // detail, the note on solid nodules.
               in[field::size_mode] = "volume";
               in[field::volume] = "1";
               in[field::volume_unit] = "cm³";
               in[field::type] = "part-solid";
               in[herder::smoker] = true;
               in[herder::uptake] = "faint";
           })
        << QStringList{"PET-CT 後惡性風險（Herder）：11.74%",
                       "Herder：中間風險（10–70%）。考慮影像導引切片，依個人風險與意願決定。",
                       "Mayo：吸菸 有；胸腔外癌症病史 無；log-odds = -2.1088，機率 p = 0.1082。\n"
                       "Herder：FDG 攝取 微弱；log-odds = -2.0175，機率 p = 0.1174\n"
                       "注意：PET-CT 與 Herder 模型以實性結節驗證。"}
        << QStringList{
               "Malignancy risk after PET-CT (Herder): 11.74%",
               "Herder: Intermediate risk (10–70%). Consider image-guided biopsy, "
               "weighing individual risk and preference.",
               "Mayo: Smoker Yes; Extrathoracic cancer No; log-odds = -2.1088, p = 0.1082.\n"
               "Herder: FDG uptake faint; log-odds = -2.0175, p = 0.1174\n"
               "Note: PET-CT and the Herder model were validated on solid nodules."};
}

void TestCalculation::herder_lines() {
    QFETCH(FormInputs, inputs);
    QFETCH(QStringList, zh);
    QFETCH(QStringList, en);
    const auto outcome = calculate_form(inputs);
    const auto& r = std::get<CalculationResult>(outcome);
    QCOMPARE(lines(r.zh.of(&kHerderStep)), zh);
    QCOMPARE(lines(r.en.of(&kHerderStep)), en);
    // With no growth entry filled in, the growth step leaves its three lines empty. Writing the
    // Herder lines must not bring it to life.
    QCOMPARE(lines(r.zh.of(&kGrowthStep)), kNoLines);
    QCOMPARE(lines(r.en.of(&kGrowthStep)), kNoLines);
}

void TestCalculation::herder_bands_follow_the_rounded_percentage_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("english_result");
    QTest::addColumn<int>("band");
    // The upper lobe flag is set in each row; age, size, spiculation and uptake are then chosen so
    // that the percentages fall close to the limits of 10 and 70.
    const auto subject = [](const char* age, const char* size, bool spiculated,
                            const char* uptake) {
        return with([=](FormInputs& in) {
            in[field::age] = age;
            in[field::size] = size;
            in[field::upper_lobe] = true;
            in[field::spiculation] = spiculated;
            in[herder::uptake] = uptake;
        });
    };
    // 9.9913 rounds to 9.99 and stays low, while the next row's 9.99597 lies above 9.995, shows as
    // 10.00 and moves to intermediate although the unrounded value is below 10.
    QTest::newRow("9.9913 shows 9.99")
        << subject("83.6", "28", false, "absent") << "Malignancy risk after PET-CT (Herder): 9.99%"
        << int(RiskBand::low);
    QTest::newRow("9.99597 shows 10.00")
        << subject("77.1", "30", false, "absent") << "Malignancy risk after PET-CT (Herder): 10.00%"
        << int(RiskBand::intermediate);
    // 70.00187 shows as 70.00 and stays intermediate; the next row's 70.01478 shows as 70.01 and
    // is high. Judging the unrounded values would call both of them high.
    QTest::newRow("70.00187 shows 70.00")
        << subject("85.5", "29", true, "faint") << "Malignancy risk after PET-CT (Herder): 70.00%"
        << int(RiskBand::intermediate);
    QTest::newRow("70.01478 shows 70.01")
        << subject("88.8", "28", true, "faint") << "Malignancy risk after PET-CT (Herder): 70.01%"
        << int(RiskBand::high);
}

void TestCalculation::herder_bands_follow_the_rounded_percentage() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, english_result);
    QFETCH(int, band);
    // The lists are indexed with the numeric value of RiskBand, so their order has to match that
    // of the enum: low, intermediate, high.
    const QStringList zh_advice{
        "Herder：低風險（<10%）。建議 CT 追蹤監測。",
        "Herder：中間風險（10–70%）。考慮影像導引切片，依個人風險與意願決定。",
        "Herder：高風險（>70%）。考慮手術切除或非手術治療（依 MDT 討論）。"};
    const QStringList en_advice{
        "Herder: Low risk (<10%). CT surveillance is recommended.",
        "Herder: Intermediate risk (10–70%). Consider image-guided biopsy, weighing individual "
        "risk and preference.",
        "Herder: High risk (>70%). Consider excision or non-surgical treatment per MDT "
        "discussion."};
    const auto outcome = calculate_form(inputs);
    const auto& r = std::get<CalculationResult>(outcome);
    QCOMPARE(QString::fromStdString(r.en.of(&kHerderStep).result), english_result);
    // The Chinese line is expected to carry the same number, so it is made from the English text
    // by exchanging the words before it. The replacement works in place, which is why it is
    // applied to a copy.
    QCOMPARE(QString::fromStdString(r.zh.of(&kHerderStep).result),
             QString(english_result)
                 .replace("Malignancy risk after PET-CT (Herder): ",
                          QStringLiteral("PET-CT 後惡性風險（Herder）：")));
    QCOMPARE(QString::fromStdString(r.zh.of(&kHerderStep).advice), zh_advice.at(band));
    QCOMPARE(QString::fromStdString(r.en.of(&kHerderStep).advice), en_advice.at(band));
}

void TestCalculation::herder_notes_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QStringList>("zh_notes");
    QTest::addColumn<QStringList>("en_notes");
    const QString zh_type = QStringLiteral("注意：PET-CT 與 Herder 模型以實性結節驗證。");
    const QString en_type =
        QStringLiteral("Note: PET-CT and the Herder model were validated on solid nodules.");
    const QString zh_size = QStringLiteral("注意：Mayo 模型建立於 4–30 mm 的結節。");
    const QString en_size =
        QStringLiteral("Note: the Mayo model was derived on nodules of 4–30 mm.");
    // An uptake has to be set, because without one the Herder step writes no detail and there
    // would be no place for the notes.
    const auto nodule = [](const char* size, const char* unit, const char* type) {
        return with([=](FormInputs& in) {
            in[field::size] = size;
            in[field::size_unit] = unit;
            in[field::type] = type;
            in[herder::uptake] = "faint";
        });
    };
    QTest::newRow("solid 8 mm") << nodule("8", "mm", "solid") << QStringList{} << QStringList{};
    // The size is 8 mm, inside the range of the other note, so the type is the one thing that can
    // add a line here.
    QTest::newRow("part-solid") << nodule("8", "mm", "part-solid") << QStringList{zh_type}
                                << QStringList{en_type};
    QTest::newRow("nonsolid") << nodule("8", "mm", "nonsolid") << QStringList{zh_type}
                              << QStringList{en_type};
    // A text outside the codes counts as solid, as in the Brock sum.
    QTest::newRow("unknown type") << nodule("8", "mm", "Solid") << QStringList{} << QStringList{};
    // The size note is for diameters below 4 mm or above 30 mm. The next rows show that 4 mm and
    // 30 mm themselves bring no note.
    QTest::newRow("3.9 mm") << nodule("3.9", "mm", "solid") << QStringList{zh_size}
                            << QStringList{en_size};
    QTest::newRow("4 mm") << nodule("4", "mm", "solid") << QStringList{} << QStringList{};
    QTest::newRow("30 mm") << nodule("30", "mm", "solid") << QStringList{} << QStringList{};
    // The limits apply to the converted size: 3 cm is 30 mm and gets no note, and 0.39 cm further
    // down is 3.9 mm and gets one.
    QTest::newRow("3 cm") << nodule("3", "cm", "solid") << QStringList{} << QStringList{};
    QTest::newRow("30.1 mm") << nodule("30.1", "mm", "solid") << QStringList{zh_size}
                             << QStringList{en_size};
    QTest::newRow("0.39 cm") << nodule("0.39", "cm", "solid") << QStringList{zh_size}
                             << QStringList{en_size};
    // Where both notes apply, the one on the type precedes the one on the size. The comparison is
    // on ordered lists, so the reverse order would fail.
    QTest::newRow("nonsolid 3 mm, type first")
        << nodule("3", "mm", "nonsolid") << QStringList{zh_type, zh_size}
        << QStringList{en_type, en_size};
    QTest::newRow("part-solid 31 mm, type first")
        << nodule("31", "mm", "part-solid") << QStringList{zh_type, zh_size}
        << QStringList{en_type, en_size};
    // 1 mm³ is a ball of 1.24 mm.
    QTest::newRow("volume of 1 mm³") << with([](FormInputs& in) {
        // In volume mode the note is decided by the equivalent diameter. Were the bare number
        // compared, it would be the 1 and not the 1.24 mm.
        in[field::size_mode] = "volume";
        in[field::volume] = "1";
        in[herder::uptake] = "intense";
    }) << QStringList{zh_size} << QStringList{en_size};
}

void TestCalculation::herder_notes() {
    QFETCH(FormInputs, inputs);
    QFETCH(QStringList, zh_notes);
    QFETCH(QStringList, en_notes);
    const auto outcome = calculate_form(inputs);
    const auto& r = std::get<CalculationResult>(outcome);
    // The Mayo line and the Herder line come first; the notes follow, one a line.
    const QStringList zh = QString::fromStdString(r.zh.of(&kHerderStep).detail).split('\n');
    const QStringList en = QString::fromStdString(r.en.of(&kHerderStep).detail).split('\n');
    // The two model lines have to be there before the rest is treated as notes. Without this check
    // a shortened detail could pass in the rows that expect no notes.
    QVERIFY2(zh.size() >= 2 && zh.at(1).startsWith(QStringLiteral("Herder：")),
             qPrintable(zh.join('|')));
    QVERIFY2(en.size() >= 2 && en.at(1).startsWith("Herder: "), qPrintable(en.join('|')));
    // mid(2) skips the two model lines and gives an empty list when nothing follows them, which is
    // what the rows without notes compare with.
    QCOMPARE(zh.mid(2), zh_notes);
    QCOMPARE(en.mid(2), en_notes);
}

void TestCalculation::no_herder_lines_without_an_uptake_data() {
    QTest::addColumn<QString>("uptake");
    QTest::newRow("not done") << "not-done";
}

void TestCalculation::no_herder_lines_without_an_uptake() {
    QFETCH(QString, uptake);
    // Both Herder tick boxes are set on purpose: they describe the patient but do not make the
    // step run. That depends on the uptake entry, which here says that no scan was done.
    const auto outcome = calculate_form(with([&uptake](FormInputs& in) {
        in[herder::smoker] = in[herder::extrathoracic_cancer] = true;
        in[herder::uptake] = uptake.toStdString();
    }));
    const auto& r = std::get<CalculationResult>(outcome);
    // The Brock result equals that of the default form, so the two ticks have no influence on it
    // either.
    QCOMPARE(QString::fromStdString(r.en.of(&kBrockStep).result),
             QStringLiteral("Estimated malignancy risk: 1.62%"));
    QCOMPARE(lines(r.zh.of(&kHerderStep)), kNoLines);
    QCOMPARE(lines(r.en.of(&kHerderStep)), kNoLines);
}

void TestCalculation::later_steps_leave_the_brock_lines_alone() {
    const FormInputs brock_only = with([](FormInputs& in) {
        in[field::age] = "71";
        in[field::size] = "14";
        in[field::type] = "part-solid";
        in[field::spiculation] = true;
    });
    // The second form is a copy of the first with entries added, so the Brock entries of both are
    // identical and a difference in the Brock lines could come from the later steps alone.
    FormInputs every_step = brock_only;
    every_step[herder::smoker] = every_step[herder::extrathoracic_cancer] = true;
    every_step[herder::uptake] = "intense";
    every_step[growth::vdt_first] = "10";
    every_step[growth::vdt_second] = "14";
    every_step[growth::vdt_days] = "120";
    const auto alone = calculate_form(brock_only);
    const auto with_later_steps = calculate_form(every_step);
    const auto& a = std::get<CalculationResult>(alone);
    const auto& b = std::get<CalculationResult>(with_later_steps);
    QCOMPARE(lines(b.zh.of(&kBrockStep)), lines(a.zh.of(&kBrockStep)));
    QCOMPARE(lines(b.en.of(&kBrockStep)), lines(a.en.of(&kBrockStep)));
    // Makes sure that the later steps did write something. If they had been skipped, the two
    // comparisons above would hold without proving anything.
    QVERIFY(!b.zh.of(&kHerderStep).result.empty() && !b.en.of(&kGrowthStep).result.empty());
}

void TestCalculation::growth_lines_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QStringList>("zh");
    QTest::addColumn<QStringList>("en");
    // 65.44984694978736 to 91.95232257547083 mm³: change 40.49279999999997 %, VDT
    // 399.59535111438095 days, shown 400 and read as 400–600.
    QTest::newRow("5.0 to 5.6 mm in 196 days")
        << growth_entries("5.0", "5.6", "mm", "196")
        << QStringList{"體積倍增時間（VDT）：400 天；體積變化 +40.5%",
                       "BTS：VDT 400–600 天。與病人討論切片或持續 CT 追蹤。",
                       "前次 5.0 mm（65.4498 mm³）；本次 5.6 mm（91.9523 mm³）；間隔 196 天。"}
        << QStringList{"Volume doubling time (VDT): 400 days; volume change +40.5%",
                       "BTS: VDT of 400–600 days. Discuss biopsy or continued CT surveillance "
                       "with the patient.",
                       "Earlier 5.0 mm (65.4498 mm³); later 5.6 mm (91.9523 mm³); interval 196 "
                       "days."};
    // Equal sizes have a volume ratio of 1, whose logarithm is zero, so there is no doubling time
    // to show. The result line changes to the wording without a VDT, and a change of 0.0% carries
    // no sign.
    QTest::newRow("same size") << growth_entries("8", "8", "mm", "90")
                               << QStringList{"體積未增加（變化 0.0%）：無倍增時間",
                                              "BTS：體積變化低於 25%，不視為生長。",
                                              "前次 8 mm（268.083 mm³）；本次 8 mm（268.083 "
                                              "mm³）；間隔 90 天。"}
                               << QStringList{"No volume increase (change 0.0%): no doubling time",
                                              "BTS: A volume change below 25% is not counted as "
                                              "growth.",
                                              "Earlier 8 mm (268.083 mm³); later 8 mm (268.083 "
                                              "mm³); interval 90 days."};
    // -48.800000000000004 %
    QTest::newRow("shrunk from 10 to 8 mm")
        << growth_entries("10", "8", "mm", "365")
        << QStringList{"體積未增加（變化 -48.8%）：無倍增時間",
                       "BTS：體積變化低於 25%，不視為生長。",
                       "前次 10 mm（523.599 mm³）；本次 8 mm（268.083 mm³）；間隔 365 天。"}
        << QStringList{"No volume increase (change -48.8%): no doubling time",
                       "BTS: A volume change below 25% is not counted as growth.",
                       "Earlier 10 mm (523.599 mm³); later 8 mm (268.083 mm³); interval 365 days."};
    // The volume doubles, so the doubling time is the interval itself, 100 days. The sizes are
    // repeated in the typed unit with the cubic millimetres in brackets.
    QTest::newRow("0.5 to 1 cm³ in 100 days")
        << growth_entries("0.5", "1", "cm³", "100")
        << QStringList{"體積倍增時間（VDT）：100 天；體積變化 +100.0%",
                       "BTS：VDT 少於 400 天。考慮切片、切除或非手術治療。",
                       "前次 0.5 cm³（500 mm³）；本次 1 cm³（1000 mm³）；間隔 100 天。"}
        << QStringList{"Volume doubling time (VDT): 100 days; volume change +100.0%",
                       "BTS: VDT under 400 days. Consider biopsy, excision or non-surgical "
                       "treatment.",
                       "Earlier 0.5 cm³ (500 mm³); later 1 cm³ (1000 mm³); interval 100 days."};
    // The diameter grows by a factor of 1.3 and the volume by 2.197, which is +119.7%. The
    // doubling time is 682 × ln 2 / ln 2.197, about 600.6 days; it shows as 601 and falls into the
    // band above 600.
    QTest::newRow("5.0 to 6.5 mm in 682 days")
        << growth_entries("5.0", "6.5", "mm", "682")
        << QStringList{"體積倍增時間（VDT）：601 天；體積變化 +119.7%",
                       "BTS：VDT 超過 600 天。考慮持續追蹤或結束追蹤。",
                       "前次 5.0 mm（65.4498 mm³）；本次 6.5 mm（143.793 mm³）；間隔 682 天。"}
        << QStringList{"Volume doubling time (VDT): 601 days; volume change +119.7%",
                       "BTS: VDT over 600 days. Consider continued surveillance or discharge.",
                       "Earlier 5.0 mm (65.4498 mm³); later 6.5 mm (143.793 mm³); interval 682 "
                       "days."};
    // The entries as typed, white space around them aside.
    QTest::newRow("0.8 to 1.0 cm in 30 days, with blanks")
        << growth_entries(" 0.8 ", "1.0\t", "cm", "\u300030 ")
        << QStringList{"體積倍增時間（VDT）：31 天；體積變化 +95.3%",
                       "BTS：VDT 少於 400 天。考慮切片、切除或非手術治療。",
                       "前次 0.8 cm（268.083 mm³）；本次 1.0 cm（523.599 mm³）；間隔 30 天。"}
        << QStringList{
               "Volume doubling time (VDT): 31 days; volume change +95.3%",
               "BTS: VDT under 400 days. Consider biopsy, excision or non-surgical "
               "treatment.",
               "Earlier 0.8 cm (268.083 mm³); later 1.0 cm (523.599 mm³); interval 30 days."};
    // Nothing converted.
    QTest::newRow("300 to 600 mm³ in 100 days")
        << growth_entries("300", "600", "mm³", "100")
        << QStringList{"體積倍增時間（VDT）：100 天；體積變化 +100.0%",
                       "BTS：VDT 少於 400 天。考慮切片、切除或非手術治療。",
                       "前次 300 mm³；本次 600 mm³；間隔 100 天。"}
        << QStringList{"Volume doubling time (VDT): 100 days; volume change +100.0%",
                       "BTS: VDT under 400 days. Consider biopsy, excision or non-surgical "
                       "treatment.",
                       "Earlier 300 mm³; later 600 mm³; interval 100 days."};
}

void TestCalculation::growth_lines() {
    QFETCH(FormInputs, inputs);
    QFETCH(QStringList, zh);
    QFETCH(QStringList, en);
    const auto outcome = calculate_form(inputs);
    const auto& r = std::get<CalculationResult>(outcome);
    QCOMPARE(lines(r.zh.of(&kGrowthStep)), zh);
    QCOMPARE(lines(r.en.of(&kGrowthStep)), en);
    // The uptake keeps its default, so the Herder step stays silent although the growth step has
    // run; the two do not depend on each other.
    QCOMPARE(lines(r.zh.of(&kHerderStep)), kNoLines);
    QCOMPARE(lines(r.en.of(&kHerderStep)), kNoLines);
}

void TestCalculation::growth_readings_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("english_result");
    QTest::addColumn<QString>("english_advice");
    QTest::addColumn<QString>("english_detail");
    // The change is judged before the doubling time. A change below 25% gets this advice whether
    // or not a doubling time is shown beside it.
    const QString not_growth =
        QStringLiteral("BTS: A volume change below 25% is not counted as growth.");
    const QString under_400 = QStringLiteral(
        "BTS: VDT under 400 days. Consider biopsy, excision or non-surgical treatment.");
    const QString from_400 = QStringLiteral(
        "BTS: VDT of 400–600 days. Discuss biopsy or continued CT surveillance with the patient.");
    const QString over_600 =
        QStringLiteral("BTS: VDT over 600 days. Consider continued surveillance or discharge.");
    // -4.000000000132786e-05 %: never "-0.0".
    QTest::newRow("slight shrinkage shows 0.0")
        << growth_entries("1000", "999.9996", "mm³", "90")
        << "No volume increase (change 0.0%): no doubling time" << not_growth
        << "Earlier 1000 mm³; later 999.9996 mm³; interval 90 days.";
    // +4.000000000132786e-05 %, VDT 155958146.81312406 days.
    QTest::newRow("slight growth shows 0.0")
        << growth_entries("1000", "1000.0004", "mm³", "90")
        << "Volume doubling time (VDT): 155958147 days; volume change 0.0%" << not_growth
        << "Earlier 1000 mm³; later 1000.0004 mm³; interval 90 days.";
    // Both changes read 24.95: the first is the double just below it (+24.9), the second the
    // double just above it (24.950000000000003, +25.0), which counts as growth.
    QTest::newRow("change 24.95 below")
        << growth_entries("2000", "2499", "mm³", "90")
        << "Volume doubling time (VDT): 280 days; volume change "
           "+24.9%"
        << not_growth << "Earlier 2000 mm³; later 2499 mm³; interval 90 days.";
    // 249.9 / 200 is 1.2495 and the doubling time is again 280 days, as for 2000 to 2499 above.
    // The two rows differ in the last bit of the change, which is enough to switch the shown value
    // and the advice together.
    QTest::newRow("change 24.95 above")
        << growth_entries("200", "249.9", "mm³", "90")
        << "Volume doubling time (VDT): 280 days; volume change "
           "+25.0%"
        << under_400 << "Earlier 200 mm³; later 249.9 mm³; interval 90 days.";
    // VDT 399.46279286529716
    QTest::newRow("VDT 399.46") << growth_entries("5.0", "6.6", "mm", "480")
                                << "Volume doubling time (VDT): 399 days; volume change +130.0%"
                                << under_400
                                << "Earlier 5.0 mm (65.4498 mm³); later 6.6 mm (150.533 mm³); "
                                   "interval 480 days.";
    // VDT 600.4312228000394, change 25.97120000000001
    QTest::newRow("VDT 600.43") << growth_entries("5.0", "5.4", "mm", "200")
                                << "Volume doubling time (VDT): 600 days; volume change +26.0%"
                                << from_400
                                << "Earlier 5.0 mm (65.4498 mm³); later 5.4 mm (82.448 mm³); "
                                   "interval 200 days.";
    // 0.56 × 10 is 5.6000000000000005 mm: VDT 399.5953511143804
    QTest::newRow("0.5 to 0.56 cm")
        << growth_entries("0.5", "0.56", "cm", "196")
        << "Volume doubling time (VDT): 400 days; volume change +40.5%" << from_400
        << "Earlier 0.5 cm (65.4498 mm³); later 0.56 cm (91.9523 mm³); interval 196 "
           "days.";
    // The trailing zero of "0.50" is kept, because the detail repeats the entry as typed. The
    // ratio of 1.32 cubed is 2.299968, so the change shows as +130.0%, and 399.46 days round down
    // into the band below 400.
    QTest::newRow("0.50 to 0.66 cm") << growth_entries("0.50", "0.66", "cm", "480")
                                     << "Volume doubling time (VDT): 399 days; volume change "
                                        "+130.0%"
                                     << under_400
                                     << "Earlier 0.50 cm (65.4498 mm³); later 0.66 cm (150.533 "
                                        "mm³); interval 480 days.";
    // -99.9999999875 %
    QTest::newRow("200 mm to 0.1 mm")
        << growth_entries("200", "0.1", "mm", "3650")
        << "No volume increase (change -100.0%): no doubling time" << not_growth
        << "Earlier 200 mm (4.18879e+06 mm³); later 0.1 mm (0.000523599 mm³); "
           "interval 3650 days.";
    // 5.780029636159918e-07 to 453943.4003270811 mm³: change 78536517786453.73 %, which the
    // correctly rounded cubes would make 78536517786453.75 and show as +78536517786453.8; VDT
    // 9.237098500197863 days.
    QTest::newRow("0.010335 to 95.353 mm")
        << growth_entries("0.010335", "95.353", "mm", "365")
        << "Volume doubling time (VDT): 9 days; volume change +78536517786453.7%" << under_400
        << "Earlier 0.010335 mm (5.78003e-07 mm³); later 95.353 mm (453943 mm³); interval 365 "
           "days.";
    // 5.235987755982989e-13 to 4188790.2047863905 mm³: change 7.999999999999999e+20 %
    // (7.999999999999997e+20 from the correctly rounded cubes); VDT 58.12591935655158 days.
    QTest::newRow("0.0001 to 200 mm")
        << growth_entries("0.0001", "200", "mm", "3650")
        << "Volume doubling time (VDT): 58 days; volume change +799999999999999868928.0%"
        << under_400
        << "Earlier 0.0001 mm (5.23599e-13 mm³); later 200 mm (4.18879e+06 mm³); interval 3650 "
           "days.";
    // The shortest interval allowed. The volume doubles, so the VDT is 1, and the wording keeps
    // "days" after the 1.
    QTest::newRow("1 to 2 cm³ in 1 day")
        << growth_entries("1", "2", "cm³", "1")
        << "Volume doubling time (VDT): 1 days; volume change "
           "+100.0%"
        << under_400 << "Earlier 1 cm³ (1000 mm³); later 2 cm³ (2000 mm³); interval 1 days.";
    // The longest interval allowed, with blanks around the entries that do not reach the detail. A
    // doubled volume makes the VDT equal to the 3650 days.
    QTest::newRow("entries with blanks") << growth_entries(" 1000 ", "\t2000", "mm³", " 3650 ")
                                         << "Volume doubling time (VDT): 3650 days; volume "
                                            "change +100.0%"
                                         << over_600
                                         << "Earlier 1000 mm³; later 2000 mm³; interval 3650 "
                                            "days.";
}

void TestCalculation::growth_readings() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, english_result);
    QFETCH(QString, english_advice);
    QFETCH(QString, english_detail);
    const auto outcome = calculate_form(inputs);
    const auto& r = std::get<CalculationResult>(outcome);
    // The extra parentheses keep the list together: the preprocessor does not respect braces and
    // would split the QCOMPARE arguments at the commas.
    QCOMPARE(lines(r.en.of(&kGrowthStep)),
             (QStringList{english_result, english_advice, english_detail}));
}

void TestCalculation::growth_advice_from_rounded_values_data() {
    QTest::addColumn<double>("change");
    QTest::addColumn<std::optional<double>>("doubling_days");
    QTest::addColumn<int>("advice");
    // A table column takes values of exactly the type it was declared with, so a bare double has
    // to be wrapped before it is streamed into the row.
    const auto vdt = [](double days) { return std::optional<double>(days); };
    // The nearest double to 24.95 lies just below it and rounds to 24.9, which is under 25 and no
    // growth. The next row takes the following double, which rounds to 25.0 and counts as growth.
    QTest::newRow("24.95 (below)") << 24.95 << vdt(100) << int(GrowthAdvice::not_growth);
    QTest::newRow("24.950000000000003")
        << std::nextafter(24.95, 100.0) << vdt(100) << int(GrowthAdvice::under_400);
    // 25% reaches the limit for growth, but without a doubling time there is no band to choose, so
    // the advice is that of no growth. The next row shows that a larger change does not alter
    // this.
    QTest::newRow("25, no VDT") << 25.0 << std::optional<double>() << int(GrowthAdvice::not_growth);
    QTest::newRow("1000, no VDT") << 1000.0 << std::optional<double>()
                                  << int(GrowthAdvice::not_growth);
    // The last double below 399.5 rounds to 399, which is still under 400.
    QTest::newRow("399.49999999999994")
        << 100.0 << vdt(std::nextafter(399.5, 0.0)) << int(GrowthAdvice::under_400);
    // An exact tie goes to the even neighbour, 400, and so enters the middle band. 400.5 in the
    // next row goes down to 400 and stays there.
    QTest::newRow("399.5 to even 400") << 100.0 << vdt(399.5) << int(GrowthAdvice::from_400_to_600);
    QTest::newRow("400.5 to even 400") << 100.0 << vdt(400.5) << int(GrowthAdvice::from_400_to_600);
    QTest::newRow("599.5 to even 600") << 100.0 << vdt(599.5) << int(GrowthAdvice::from_400_to_600);
    // 600.5 is a tie that falls to the even 600, so it still belongs to 400–600. Rounding halves
    // up would give 601 and the advice for slow growth.
    QTest::newRow("600.5 to even 600") << 100.0 << vdt(600.5) << int(GrowthAdvice::from_400_to_600);
    // The next double after 600.5 is no longer a tie; it rounds to 601 and leaves the middle band.
    QTest::newRow("600.5000000000001")
        << 100.0 << vdt(std::nextafter(600.5, 1000.0)) << int(GrowthAdvice::over_600);
    QTest::newRow("huge VDT") << 25.0 << vdt(1e300) << int(GrowthAdvice::over_600);
}

void TestCalculation::growth_advice_from_rounded_values() {
    QFETCH(double, change);
    QFETCH(std::optional<double>, doubling_days);
    QFETCH(int, advice);
    // Both arguments are passed unrounded and the function rounds them itself, to one decimal for
    // the change and to whole days for the doubling time, so that the advice agrees with the
    // numbers on the page.
    QCOMPARE(int(growth_advice(change, doubling_days)), advice);
}

void TestCalculation::shown_change_data() {
    QTest::addColumn<double>("change");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zero") << 0.0 << "0.0";
    // Minus zero would keep its sign in ordinary formatting, and the text must not show it.
    QTest::newRow("minus zero") << -0.0 << "0.0";
    // The sign is decided after rounding: -0.04 rounds to zero and loses its minus, as 0.04 in the
    // next row gets no plus.
    QTest::newRow("-0.04") << -0.04 << "0.0";
    QTest::newRow("0.04") << 0.04 << "0.0";
    // The double nearest to 0.05 is slightly larger than 0.05, so it is not a tie and rounds away
    // from zero, with the same result on both sides.
    QTest::newRow("-0.05 (a hair beyond)") << -0.05 << "-0.1";
    QTest::newRow("0.05 (a hair beyond)") << 0.05 << "+0.1";
    // 0.25 is exact in binary and so a true tie, which goes to the even digit: 0.2 and not 0.3.
    QTest::newRow("0.25 to even") << 0.25 << "+0.2";
    // The double nearest to 0.35 lies slightly below it, so it rounds down to 0.3 with no tie
    // involved.
    QTest::newRow("0.35 (a hair below)") << 0.35 << "+0.3";
    QTest::newRow("-48.8") << -48.8 << "-48.8";
    // Large changes are written out in full. The smallest sizes allowed can make the percentage
    // this large, as the row from 0.0001 to 200 mm in the growth readings shows.
    QTest::newRow("1e20, no exponent") << 1e20 << "+100000000000000000000.0";
}

void TestCalculation::shown_change() {
    QFETCH(double, change);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(signed_change_text(change)), shown);
}

void TestCalculation::growth_errors_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("message");
    // The first line is the same for both kinds of unit. The unit decides which range the second
    // line gives, as the pairs of expected messages below are built.
    const QString earlier_first = QStringLiteral("前次大小/ Earlier size out of range");
    const QString later_first = QStringLiteral("本次大小/ Later size out of range");
    const QString earlier = out_of_range(kEarlierField, earlier_first);
    const QString earlier_volume = out_of_range(by_volume(kEarlierField), earlier_first);
    const QString later = out_of_range(kLaterField, later_first);
    const QString later_volume = out_of_range(by_volume(kLaterField), later_first);
    const QString interval =
        out_of_range(kIntervalField, QStringLiteral("間隔天數/ Interval out of range"));
    // Helpers for text that was filled in but not read. Blank entries go through unread_blank
    // instead, because their message starts with the required line.
    const auto earlier_unread = [](const QString& text) {
        return unread(kEarlierField, not_number(text));
    };
    const auto later_unread = [](const QString& text) {
        return unread(kLaterField, not_number(text));
    };
    // Reader messages repeat the text as typed; a blank entry is required first.
    QTest::newRow("earlier not a number")
        << growth_entries("abc", "8", "mm", "30") << earlier_unread("abc");
    QTest::newRow("earlier blank")
        << growth_entries("", "8", "mm", "30") << unread_blank(kEarlierField, not_number(""));
    // One blank entry among filled ones is an error that names the blank one. The step is skipped
    // without a message when the three entries are blank together.
    QTest::newRow("later blank") << growth_entries("8", "", "mm", "30")
                                 << unread_blank(kLaterField, not_number(""));
    // The space before the 9 stays in the quoted text: blanks are dropped for reading and not for
    // the message.
    QTest::newRow("later with a unit")
        << growth_entries("8", " 9 mm", "mm", "30") << later_unread(" 9 mm");
    QTest::newRow("days blank") << growth_entries("8", "9", "mm", "")
                                << unread_blank(kIntervalField, not_whole(""));
    // The interval follows the rule of the count: digits without a decimal point or an exponent.
    QTest::newRow("days 30.0") << growth_entries("8", "9", "mm", "30.0")
                               << unread(kIntervalField, not_whole("30.0"));
    QTest::newRow("days 1e2") << growth_entries("8", "9", "mm", "1e2")
                              << unread(kIntervalField, not_whole("1e2"));
    // Ranges: a size in a volume unit by its equivalent diameter.
    QTest::newRow("earlier 0") << growth_entries("0", "8", "mm", "30") << earlier;
    QTest::newRow("earlier -1") << growth_entries("-1", "8", "mm", "30") << earlier;
    // As with the age, "nan" is read as a number and refused by the range check.
    QTest::newRow("earlier nan") << growth_entries("nan", "8", "mm", "30") << earlier;
    QTest::newRow("earlier inf") << growth_entries("inf", "8", "mm", "30") << earlier;
    // A hair above 200 mm is refused, so the size is not rounded before it is compared with the
    // limit.
    QTest::newRow("earlier 200.0001 mm") << growth_entries("200.0001", "8", "mm", "30") << earlier;
    QTest::newRow("earlier 20.01 cm") << growth_entries("20.01", "1", "cm", "30") << earlier;
    // Its volume underflows to zero.
    QTest::newRow("earlier 1e-110 mm") << growth_entries("1e-110", "8", "mm", "30") << earlier;
    // The unit is a volume, so the same first line is followed by the range of the equivalent
    // diameter.
    QTest::newRow("earlier 0 mm³") << growth_entries("0", "100", "mm³", "30") << earlier_volume;
    // So small that the change of volume to the later size exceeds every double; checked once
    // the later size is read, and before the days.
    QTest::newRow("earlier 1e-107 mm, later 60 mm")
        << growth_entries("1e-107", "60", "mm", "x") << earlier;
    // The percentage would be about 8e330, far beyond the largest double of about 1.8e308. The
    // earlier size is blamed, although its volume is above zero and the later size is within the
    // limits.
    QTest::newRow("earlier 5e-323 mm³, later 4188790 mm³")
        << growth_entries("5e-323", "4188790", "mm³", "1") << earlier_volume;
    // The same tiny earlier size, but the later entry cannot be read, and that is reported first:
    // the check for an overflowing change needs both sizes.
    QTest::newRow("earlier 1e-107 mm, bad later text")
        << growth_entries("1e-107", "y", "mm", "1") << later_unread("y");
    // A ball a hair over 200 mm.
    QTest::newRow("earlier 4188790.3 mm³")
        << growth_entries("4188790.3", "100", "mm³", "30") << earlier_volume;
    // 4188.8 cm³ is above the volume of a ball of 200 mm, as in the Brock volume rows, and is
    // refused before the later size is looked at.
    QTest::newRow("earlier 4188.8 cm³")
        << growth_entries("4188.8", "1", "cm³", "30") << earlier_volume;
    QTest::newRow("later 0") << growth_entries("8", "0", "mm", "30") << later;
    QTest::newRow("later 201 mm") << growth_entries("8", "201", "mm", "30") << later;
    QTest::newRow("later 1e-110 mm") << growth_entries("8", "1e-110", "mm", "30") << later;
    QTest::newRow("later 20.1 cm") << growth_entries("8", "20.1", "cm", "30") << later;
    // A negative number is read and then refused by the range, with the volume wording because of
    // the unit.
    QTest::newRow("later -1 cm³") << growth_entries("1", "-1", "cm³", "30") << later_volume;
    QTest::newRow("days 0") << growth_entries("8", "9", "mm", "0") << interval;
    QTest::newRow("days -5") << growth_entries("8", "9", "mm", "-5") << interval;
    QTest::newRow("days 3651") << growth_entries("8", "9", "mm", "3651") << interval;
    // Too many digits for an integer type, but the text is a whole number, so the interval is out
    // of range and not unreadable.
    QTest::newRow("days of thirty digits")
        << growth_entries("8", "9", "mm", "123456789012345678901234567890") << interval;
    // Order: earlier, later, days.
    QTest::newRow("bad earlier text, later out of range")
        << growth_entries("x", "0", "mm", "0") << earlier_unread("x");
    // Reading and range check of the earlier size are both done before the later text is read. If
    // the three entries were read first and checked afterwards, the later "x" would be reported
    // here.
    QTest::newRow("earlier out of range, bad later text")
        << growth_entries("0", "x", "mm", "x") << earlier;
    QTest::newRow("later out of range, bad days") << growth_entries("8", "0", "mm", "x") << later;
    QTest::newRow("bad later text, days out of range")
        << growth_entries("8", "y", "mm", "0") << later_unread("y");
    // A single filled entry makes the other two required, and the first of them in order is
    // reported: the earlier size, not the later one.
    QTest::newRow("only days given")
        << growth_entries("", "", "mm", "30") << unread_blank(kEarlierField, not_number(""));
    // An entry of one space counts as blank, yet the message quotes the space. The blank days are
    // not mentioned, because the checks stop at the earlier size.
    QTest::newRow("only later given")
        << growth_entries(" ", "8", "mm", "") << unread_blank(kEarlierField, not_number(" "));
    // A text made of line breaks is blank and therefore required. Its three characters are quoted
    // as three spaces, so the carriage return and the line feed are not merged into one.
    QTest::newRow("later of line breaks") << growth_entries("8", "\r\n\u2028", "mm", "30")
                                          << unread_blank(kLaterField, not_number("   "));
}

void TestCalculation::growth_errors() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, message);
    const auto outcome = calculate_form(inputs);
    // An input error: nothing is written.
    const auto* error = std::get_if<InputError>(&outcome);
    // One bad growth entry turns the complete outcome into an error: the Brock lines are not
    // returned, even though the Brock entries of these rows are valid.
    QVERIFY(error != nullptr);
    QCOMPARE(QString::fromStdString(error->message), message);
}

void TestCalculation::brock_failures_come_before_growth_errors_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("message");  // empty: the model failure
    // The growth entries are bad in three ways, and a scan is entered as well. The message must
    // still come from the Brock part, so a row fails if the steps are checked in another order.
    const auto bad_growth = [](std::function<void(FormInputs&)> brock) {
        return with([brock](FormInputs& in) {
            // The row's own change is applied to the Brock entries; the lines after it touch other
            // fields, so they cannot overwrite it.
            brock(in);
            in[herder::uptake] = "intense";
            in[growth::vdt_first] = "abc";
            in[growth::vdt_second] = "0";
            in[growth::vdt_days] = "0";
        });
    };
    QTest::newRow("age not a number") << bad_growth([](FormInputs& in) { in[field::age] = "x"; })
                                      << unread(kAgeField, not_number("x"));
    QTest::newRow("age out of range")
        << bad_growth([](FormInputs& in) { in[field::age] = "0"; })
        << out_of_range(kAgeField, QStringLiteral("年齡/ Age out of range"));
    QTest::newRow("diameter out of range")
        << bad_growth([](FormInputs& in) { in[field::size] = "201"; })
        << out_of_range(kDiameterField, QStringLiteral("直徑（mm）/ Diameter out of range"));
    QTest::newRow("count out of range")
        << bad_growth([](FormInputs& in) { in[field::count] = "0"; })
        << out_of_range(kCountField, QStringLiteral("結節數量/ Count out of range"));
    // The failure comes from the model and not from an entry check, and it still precedes the
    // growth errors. It carries no message, so an empty string marks this row.
    QTest::newRow("Brock model fails")
        << bad_growth([](FormInputs& in) { in[field::size] = "5e-324"; }) << QString();
}

void TestCalculation::brock_failures_come_before_growth_errors() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, message);
    const auto outcome = calculate_form(inputs);
    // The empty message selects the other kind of outcome. The early return is needed because
    // there is no InputError to read in that case.
    if (message.isEmpty()) {
        QVERIFY(std::holds_alternative<ModelFailure>(outcome));
        return;
    }
    const auto* error = std::get_if<InputError>(&outcome);
    QVERIFY(error != nullptr);
    QCOMPARE(QString::fromStdString(error->message), message);
}

void TestCalculation::blank_growth_entries_are_not_given_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::newRow("window defaults") << FormInputs{};
    // A tab and several spaces are as good as nothing typed: with the three entries blank the
    // growth step is not asked for. Compare "only days given" among the growth errors, where one
    // filled entry makes the others required.
    QTest::newRow("spaces and a tab") << growth_entries(" ", "  ", "mm", "\t");
    // U+3000 is the full-width space of Chinese input methods. The unit differs from that of the
    // row above, and a chosen unit alone does not count as an entry.
    QTest::newRow("ideographic spaces")
        << growth_entries("\u3000", "\u3000\u3000", "cm³", "\u3000");
    QTest::newRow("one entry blank, two empty") << growth_entries("", "\u3000 ", "mm", "");
    // Line breaks are white space as well, so they leave the entries blank and do not produce a
    // message about unreadable text.
    QTest::newRow("line feeds") << growth_entries("\n", "\r\n", "mm³", "");
}

void TestCalculation::blank_growth_entries_are_not_given() {
    QFETCH(FormInputs, inputs);
    const auto outcome = calculate_form(inputs);
    // get_if is used so that an unwanted input error shows as a failed check before anything is
    // read from the page.
    const auto* r = std::get_if<CalculationResult>(&outcome);
    QVERIFY(r != nullptr);
    QCOMPARE(QString::fromStdString(r->en.of(&kBrockStep).result),
             QStringLiteral("Estimated malignancy risk: 1.62%"));
    QCOMPARE(lines(r->zh.of(&kGrowthStep)), kNoLines);
    QCOMPARE(lines(r->en.of(&kGrowthStep)), kNoLines);
    QCOMPARE(lines(r->zh.of(&kHerderStep)), kNoLines);
    QCOMPARE(lines(r->en.of(&kHerderStep)), kNoLines);
}

void TestCalculation::recorded_inputs_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QStringList>("zh");
    QTest::addColumn<QStringList>("en");
    // Nine inputs in page order, from the Brock part of the form. Other rows append to this list,
    // and recorded_inputs relies on the number and on the positions of age, size and count.
    const QStringList zh_defaults{"年齡（歲）\t60", "性別\t男",          "一等親肺癌家族史\t無",
                                  "肺氣腫\t無",     "結節直徑\t8 mm",    "結節型態\t實性",
                                  "位置在上葉\t否", "結節數量（顆）\t1", "棘狀 (spiculation)\t無"};
    const QStringList en_defaults{"Age (years)\t60",
                                  "Sex\tMale",
                                  "First-degree family history of lung cancer\tNo",
                                  "Emphysema\tNo",
                                  "Nodule diameter\t8 mm",
                                  "Nodule type\tSolid",
                                  "Located in upper lobe\tNo",
                                  "Nodule count\t1",
                                  "Spiculation\tNo"};
    QTest::newRow("window defaults") << FormInputs{} << zh_defaults << en_defaults;
    // In volume mode the label of the size changes along with its value, which gives the typed 1
    // cm³ and the diameter taken from it. The age is recorded as 62.5, although the detail line
    // rounds it to 62.
    QTest::newRow("volume mode, every flag")
        << with([](FormInputs& in) {
               in[field::age] = "62.5";
               in[field::sex] = "female";
               in[field::family_history] = in[field::emphysema] = in[field::upper_lobe] =
                   in[field::spiculation] = true;
               in[field::size_mode] = "volume";
               in[field::volume] = "1";
               in[field::volume_unit] = "cm³";
               in[field::type] = "part-solid";
               in[field::count] = "3";
           })
        << QStringList{"年齡（歲）\t62.5",
                       "性別\t女",
                       "一等親肺癌家族史\t有",
                       "肺氣腫\t有",
                       "結節體積\t1 cm³（12.4 mm）",
                       "結節型態\t部份實性",
                       "位置在上葉\t是",
                       "結節數量（顆）\t3",
                       "棘狀 (spiculation)\t有"}
        << QStringList{"Age (years)\t62.5",
                       "Sex\tFemale",
                       "First-degree family history of lung cancer\tYes",
                       "Emphysema\tYes",
                       "Nodule volume\t1 cm³ (12.4 mm)",
                       "Nodule type\tPart-solid",
                       "Located in upper lobe\tYes",
                       "Nodule count\t3",
                       "Spiculation\tYes"};
    // The three inputs of the Herder step follow the nine of the Brock step. They are recorded
    // when the uptake is given, including the tick box left empty, which appears as "No".
    QTest::newRow("after PET-CT")
        << with([](FormInputs& in) {
               in[herder::smoker] = true;
               in[herder::uptake] = "moderate";
           })
        << zh_defaults + QStringList{"目前或曾經吸菸\t有", "胸腔外癌症病史（診斷已超過 5 年）\t無",
                                     "PET-CT 的 FDG 攝取\t中等"}
        << en_defaults + QStringList{"Current or former smoker\tYes",
                                     "Extrathoracic cancer diagnosed more than 5 years ago\tNo",
                                     "FDG uptake on PET-CT\tmoderate"};
    // Sizes entered as diameters are recorded as typed, with the volumes the growth detail
    // shows.
    QTest::newRow("growth in cm") << growth_entries("0.8", "1", "cm", "90")
                                  << zh_defaults + QStringList{"前次大小\t0.8 cm（268.083 mm³）",
                                                               "本次大小\t1 cm（523.599 mm³）",
                                                               "間隔（天）\t90"}
                                  << en_defaults + QStringList{"Earlier size\t0.8 cm (268.083 mm³)",
                                                               "Later size\t1 cm (523.599 mm³)",
                                                               "Interval (days)\t90"};
    // The Herder inputs precede those of the growth step. The sizes are typed in cubic
    // millimetres, so nothing was converted and no brackets follow them.
    QTest::newRow("every step, in page order")
        << with([](FormInputs& in) {
               in[herder::extrathoracic_cancer] = true;
               in[herder::uptake] = "intense";
               in[growth::vdt_first] = "1000";
               in[growth::vdt_second] = "2000";
               in[growth::vdt_unit] = "mm³";
               in[growth::vdt_days] = "3650";
           })
        << zh_defaults +
               QStringList{"目前或曾經吸菸\t無",       "胸腔外癌症病史（診斷已超過 5 年）\t有",
                           "PET-CT 的 FDG 攝取\t強烈", "前次大小\t1000 mm³",
                           "本次大小\t2000 mm³",       "間隔（天）\t3650"}
        << en_defaults + QStringList{"Current or former smoker\tNo",
                                     "Extrathoracic cancer diagnosed more than 5 years ago\tYes",
                                     "FDG uptake on PET-CT\tintense",
                                     "Earlier size\t1000 mm³",
                                     "Later size\t2000 mm³",
                                     "Interval (days)\t3650"};
}

void TestCalculation::recorded_inputs() {
    QFETCH(FormInputs, inputs);
    QFETCH(QStringList, zh);
    QFETCH(QStringList, en);
    // Every row leaves the follow-up's risk unspecified, the last input of the record.
    zh << "病人風險\t未指定";
    // The row is added here and not in the table, since it ends the record of each row, whichever
    // steps ran.
    en << "Patient risk\tNot specified";
    const auto outcome = calculate_form(inputs);
    const auto& r = std::get<CalculationResult>(outcome);
    // Comparing the complete lists catches an input too many, one too few or one out of place,
    // which the searches further down would not notice.
    QCOMPARE(recorded(r.zh), zh);
    QCOMPARE(recorded(r.en), en);
    // The record beside the lines: the Brock form's choices and tick boxes as its detail line
    // words them, and the later steps' inputs as their detail lines word them. The Brock entries
    // (age, size, count) are as typed, and only the diameter taken from a converted size repeats
    // the detail line. The last, the follow-up's risk, no detail line repeats: its advice line is
    // the one of that risk.
    constexpr std::size_t kBrockInputs = 9;
    // Positions of the age, the size and the count among the nine. These are left out of the
    // direct search because their typed text can differ from the detail: an age of 62.5 is worded
    // there as 62.
    constexpr std::array kBrockEntries{std::size_t{0}, std::size_t{4}, std::size_t{7}};
    for (const PageResult* page : {&r.zh, &r.en}) {
        const QString brock = QString::fromStdString(page->of(&kBrockStep).detail);
        // The details of the two later steps are searched as one text. The line feed between them
        // keeps a value from matching across the seam.
        const QString later = QString::fromStdString(page->of(&kHerderStep).detail + '\n' +
                                                     page->of(&kGrowthStep).detail);
        // Leaves out the follow-up's risk at the end. The subtraction needs a record that is not
        // empty, which the comparisons above have established, as the shortest expected list has
        // ten rows.
        const std::span inputs = std::span(page->inputs).first(page->inputs.size() - 1);
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const QString value = QString::fromStdString(inputs[i].value);
            if (i >= kBrockInputs) {
                // From the tenth input on, the value as recorded has to appear in the later
                // details, including the brackets of a converted growth size.
                QVERIFY2(later.contains(value), qPrintable(value + " / " + later));
            } else if (std::find(kBrockEntries.begin(), kBrockEntries.end(), i) ==
                       kBrockEntries.end()) {
                QVERIFY2(brock.contains(value), qPrintable(value + " / " + brock));
            } else if (const QString converted = converted_part(value); !converted.isEmpty()) {
                // For "1 cm³ (12.4 mm)" the search is for "12.4 mm". The age, the count and a
                // diameter typed in millimetres have no brackets, so this branch is skipped for
                // them.
                QVERIFY2(brock.contains(converted), qPrintable(converted + " / " + brock));
            }
        }
    }
}

void TestCalculation::entries_recorded_as_typed_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QStringList>("zh");  // rows of the record, "label<tab>value"
    QTest::addColumn<QStringList>("en");
    // The text goes into the entry that belongs to the mode, so one helper serves both kinds of
    // size. The other entry and its unit keep their defaults.
    const auto brock_size = [](const char* mode, const char* text, const char* unit) {
        return with([=](FormInputs& in) {
            // The mode has to be set first, because the two assignments after it look at it to
            // choose their field.
            in[field::size_mode] = mode;
            (in[field::size_mode] == "diameter" ? in[field::size] : in[field::volume]) = text;
            (in[field::size_mode] == "diameter" ? in[field::size_unit] : in[field::volume_unit]) =
                unit;
        });
    };
    // The Brock size: a diameter in millimetres as typed, any other entry with the diameter the
    // step took from it, as the detail line shows it.
    QTest::newRow("diameter 8.0 mm, with blanks")
        << brock_size("diameter", " 8.0\t", "mm") << QStringList{"結節直徑\t8.0 mm"}
        << QStringList{"Nodule diameter\t8.0 mm"};
    // The number keeps the form in which it was typed, 0.8, and the converted value has the one
    // decimal of the detail line, 8.0 mm.
    QTest::newRow("diameter in cm")
        << brock_size("diameter", "0.8", "cm") << QStringList{"結節直徑\t0.8 cm（8.0 mm）"}
        << QStringList{"Nodule diameter\t0.8 cm (8.0 mm)"};
    // 300 mm³ is a ball of about 8.31 mm. Cubic millimetres still get brackets here, because the
    // Brock step needs a diameter, unlike the growth step, which works on the volume.
    QTest::newRow("volume in mm³")
        << brock_size("volume", "300", "mm³") << QStringList{"結節體積\t300 mm³（8.3 mm）"}
        << QStringList{"Nodule volume\t300 mm³ (8.3 mm)"};
    // The escape takes exactly four hexadecimal digits, so the text is one ideographic space
    // followed by 0.3. Both blanks are dropped, and 0.3 cm³ gives the same 8.3 mm as 300 mm³.
    QTest::newRow("volume in cm³, with blanks")
        << brock_size("volume", "\u30000.3 ", "cm³") << QStringList{"結節體積\t0.3 cm³（8.3 mm）"}
        << QStringList{"Nodule volume\t0.3 cm³ (8.3 mm)"};
    // The unit of the code the step read: a text outside the codes is cubic millimetres.
    QTest::newRow("volume unit outside the codes")
        << brock_size("volume", "268.082573", "cm3")
        << QStringList{"結節體積\t268.082573 mm³（8.0 mm）"}
        << QStringList{"Nodule volume\t268.082573 mm³ (8.0 mm)"};
    // The age and the count as typed, without a unit: their labels carry it.
    QTest::newRow("age and count as typed") << with([](FormInputs& in) {
        in[field::age] = " 60.5 ";
        in[field::count] = "03";
    }) << QStringList{"年齡（歲）\t60.5", "結節數量（顆）\t03"}
                                            << QStringList{"Age (years)\t60.5", "Nodule count\t03"};
    // The growth sizes: each as typed with the volume the step took from it, unless typed in
    // cubic millimetres; the interval as typed.
    QTest::newRow("growth in mm") << growth_entries("8", "10", "mm", "30")
                                  << QStringList{"前次大小\t8 mm（268.083 mm³）",
                                                 "本次大小\t10 mm（523.599 mm³）", "間隔（天）\t30"}
                                  << QStringList{"Earlier size\t8 mm (268.083 mm³)",
                                                 "Later size\t10 mm (523.599 mm³)",
                                                 "Interval (days)\t30"};
    // Zeros at the end of "0.80" and "1.0" are kept, and the blanks around the entries are
    // dropped, among them an ideographic space after the days. The volume is computed from the
    // value, so it equals that of 0.8.
    QTest::newRow("growth in cm, 8.0 with blanks")
        << growth_entries(" 0.80 ", "1.0\t", "cm", " 30\u3000")
        << QStringList{"前次大小\t0.80 cm（268.083 mm³）", "本次大小\t1.0 cm（523.599 mm³）",
                       "間隔（天）\t30"}
        << QStringList{"Earlier size\t0.80 cm (268.083 mm³)", "Later size\t1.0 cm (523.599 mm³)",
                       "Interval (days)\t30"};
    // The growth step works in cubic millimetres, so these sizes have no conversion to show;
    // "600.0" keeps its decimal.
    QTest::newRow("growth in mm³")
        << growth_entries("300", "600.0", "mm³", "30")
        << QStringList{"前次大小\t300 mm³", "本次大小\t600.0 mm³", "間隔（天）\t30"}
        << QStringList{"Earlier size\t300 mm³", "Later size\t600.0 mm³", "Interval (days)\t30"};
    // The conversion from cm³ to mm³ is shown with up to six significant digits, so 0.3 cm³ reads
    // 300 mm³ with no decimals.
    QTest::newRow("growth in cm³")
        << growth_entries("0.3", "0.6", "cm³", "30")
        << QStringList{"前次大小\t0.3 cm³（300 mm³）", "本次大小\t0.6 cm³（600 mm³）",
                       "間隔（天）\t30"}
        << QStringList{"Earlier size\t0.3 cm³ (300 mm³)", "Later size\t0.6 cm³ (600 mm³)",
                       "Interval (days)\t30"};
}

void TestCalculation::entries_recorded_as_typed() {
    QFETCH(FormInputs, inputs);
    QFETCH(QStringList, zh);
    QFETCH(QStringList, en);
    const auto outcome = calculate_form(inputs);
    const auto& r = std::get<CalculationResult>(outcome);
    // The same checks run on the Chinese page and on the English one. The pairs hold a pointer to
    // the page, which avoids copying it, and the rows expected in that language.
    for (const auto& [page, rows] : {std::pair{&r.zh, zh}, std::pair{&r.en, en}}) {
        const QStringList record = recorded(*page);
        for (const QString& row : rows) {
            // contains() on a string list looks for a complete element, so label, tab and value
            // must match as a whole. The rest of the record is not compared here, which is why a
            // row may list a single input.
            QVERIFY2(record.contains(row), qPrintable(row + " / " + record.join(" | ")));
        }
        // A growth size's detail shows the same words as its record.
        if (!page->of(&kGrowthStep).detail.empty()) {
            // The label is cut off at the tab, since the detail uses other words for it: "Earlier
            // size" becomes "Earlier". What follows must be found unchanged, as in "0.80 cm
            // (268.083 mm³)". Rows with a Brock size alone have no growth detail and skip this
            // part.
            const QString detail = QString::fromStdString(page->of(&kGrowthStep).detail);
            for (const QString& row : rows) {
                QVERIFY2(detail.contains(row.section('\t', 1)), qPrintable(row + " / " + detail));
            }
        }
    }
}

// Generates a main() that creates no application object, which is enough because the calculation
// uses no widgets. The class is declared in a .cpp file, so the moc output has to be included
// after it.
QTEST_APPLESS_MAIN(TestCalculation)
#include "test_calculation.moc"
