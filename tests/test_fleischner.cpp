// The follow-up of an incidental nodule (Fleischner 2017): every cell of the table in both
// languages and for each risk, the size classes' borders by diameter and by volume, and the
// detail's notes.
#include <QtTest>

#include <functional>
#include <map>

#include "calculation_test_helpers.h"
#include "steps/calculation.h"

using namespace pelmira;
using namespace std::string_literals;

// Runs whole forms through calculate_form and compares the lines that the Fleischner step shows
// for them. The rows start from the form that with() supplies, and nodule() and by_volume()
// overwrite some of its fields with text as a user would type it. follow_up() then runs the
// calculation and picks out this step's lines in one language, and text() turns them into QString
// for comparison. Advice is named in the rows by a key into sentences(), so a sentence's wording
// stands in one place. The metatype declaration lets a form travel in a test data column, and it
// has to stand outside any namespace.
Q_DECLARE_METATYPE(FormInputs)

namespace {

// Sets no unit, size mode, age or risk, so the rows rely on the base form measuring by diameter in
// millimetres. The size stays text, so "5.4999" reaches the calculation with all its digits.
FormInputs nodule(const char* type, const char* count, const char* size) {
    return with([=](FormInputs& in) {
        in[field::type] = std::string(type);
        in[field::count] = std::string(count);
        in[field::size] = std::string(size);
    });
}

// Switches the size mode as well as filling in the volume. The count is left as the base form has
// it, and the rows that use this helper expect "single".
FormInputs by_volume(const char* type, const char* volume, const char* unit) {
    return with([=](FormInputs& in) {
        in[field::type] = std::string(type);
        in[field::size_mode] = "volume"s;
        in[field::volume] = std::string(volume);
        in[field::volume_unit] = std::string(unit);
    });
}

// The recommendations, as the guideline words them.
struct Sentence {
    QString zh;
    QString en;
};
// Built once and kept until the process ends, so callers may hold references into it. Looked up
// with at(), which throws on a misspelt key instead of adding an empty sentence that could be
// compared by mistake.
const std::map<QString, Sentence>& sentences() {
    static const std::map<QString, Sentence> table{
        {"NONE", {"不需常規追蹤。", "No routine follow-up."}},
        {"OPT12", {"可選擇於 12 個月時 CT 追蹤。", "Optional CT at 12 months."}},
        {"S_MID_LOW",
         {"6–12 個月時 CT，之後考慮 18–24 個月時 CT。",
          "CT at 6–12 months, then consider CT at 18–24 months."}},
        {"S_MID_HIGH",
         {"6–12 個月時 CT，之後 18–24 個月時 CT。", "CT at 6–12 months, then CT at 18–24 months."}},
        {"S_LARGE",
         {"考慮 3 個月時 CT、PET-CT 或組織取樣。",
          "Consider CT at 3 months, PET-CT, or tissue sampling."}},
        {"M_LOW",
         {"3–6 個月時 CT，之後考慮 18–24 個月時 CT。",
          "CT at 3–6 months, then consider CT at 18–24 months."}},
        {"M_HIGH",
         {"3–6 個月時 CT，之後 18–24 個月時 CT。", "CT at 3–6 months, then CT at 18–24 months."}},
        {"GGN_LARGE",
         {"6–12 個月時 CT 確認持續存在，之後每 2 年 CT，直到滿 5 年。",
          "CT at 6–12 months to confirm persistence, then CT every 2 years until 5 years."}},
        {"PS_LARGE",
         {"3–6 個月時 CT 確認持續存在；若無變化且實性部分仍小於 6 mm，每年 CT，共 5 年。",
          "CT at 3–6 months to confirm persistence. If unchanged and the solid component "
          "remains <6 mm, annual CT for 5 years."}},
        {"MSUB_SMALL",
         {"3–6 個月時 CT；若穩定，考慮於 2 年及 4 年時 CT。",
          "CT at 3–6 months. If stable, consider CT at 2 and 4 years."}},
        {"MSUB_LARGE",
         {"3–6 個月時 CT；之後依最可疑的結節處理。",
          "CT at 3–6 months. Subsequent management based on the most suspicious nodule(s)."}},
    };
    return table;
}

// An input error or an unknown code gives empty lines here, so a row expecting text fails in its
// comparison rather than by an exception. The lines are returned by value because the outcome they
// are taken from ends with this function.
StepLines follow_up(const FormInputs& inputs, Language language) {
    const auto outcome = calculate_form(inputs);
    const auto* result = std::get_if<CalculationResult>(&outcome);
    return result != nullptr ? result->in(language).of(&kFleischnerStep) : StepLines{};
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// Qt Test pairs a slot with the one of the same name plus _data: the latter fills the table first,
// then the test slot runs once per row. Renaming one of a pair without the other breaks that link.
class TestFleischner : public QObject {
    Q_OBJECT
private slots:
    void every_cell_data();
    void every_cell();
    void size_class_borders_data();
    void size_class_borders();
    void detail_notes_data();
    void detail_notes();
    void lines_come_with_the_brock_lines();
};

// The low and high columns hold keys of sentences(), not wording. The same key in both means that
// the advice does not depend on the risk, which changes the text every_cell() expects.
void TestFleischner::every_cell_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("zh_result");
    QTest::addColumn<QString>("en_result");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    const auto row = [](const char* name, FormInputs inputs, const char* zh, const char* en,
                        const char* low, const char* high) {
        // The values must be streamed in the order in which the columns were added. The two keys
        // can go in as plain C strings because Qt Test stores those as QString, the type of their
        // columns.
        QTest::newRow(name) << inputs << QString::fromUtf8(zh) << QString::fromUtf8(en) << low
                            << high;
    };
    row("solid single small", nodule("solid", "1", "4"), "實性，單一，<6 mm",
        "solid, single, <6 mm", "NONE", "OPT12");
    row("solid single mid", nodule("solid", "1", "7"), "實性，單一，6–8 mm",
        "solid, single, 6–8 mm", "S_MID_LOW", "S_MID_HIGH");
    row("solid single large", nodule("solid", "1", "12"), "實性，單一，>8 mm",
        "solid, single, >8 mm", "S_LARGE", "S_LARGE");
    row("solid multiple small", nodule("solid", "2", "4"), "實性，多發，<6 mm",
        "solid, multiple, <6 mm", "NONE", "OPT12");
    // A count of 2, 3 or 5 gives the same "multiple" in these rows; the number itself does not
    // appear in the result line.
    row("solid multiple mid", nodule("solid", "3", "7"), "實性，多發，6–8 mm",
        "solid, multiple, 6–8 mm", "M_LOW", "M_HIGH");
    // Same advice as the 6–8 mm row above, so only the size class in the result line tells the two
    // apart.
    row("solid multiple large", nodule("solid", "2", "12"), "實性，多發，>8 mm",
        "solid, multiple, >8 mm", "M_LOW", "M_HIGH");
    row("part-solid single small", nodule("part-solid", "1", "4"), "部份實性，單一，<6 mm",
        "part-solid, single, <6 mm", "NONE", "NONE");
    // A subsolid nodule has no middle class: 7 mm, which is 6–8 mm for a solid one, is ≥6 mm here.
    row("part-solid single large", nodule("part-solid", "1", "7"), "部份實性，單一，≥6 mm",
        "part-solid, single, ≥6 mm", "PS_LARGE", "PS_LARGE");
    // The form's code is "nonsolid", while the lines shown say ground-glass.
    row("nonsolid single small", nodule("nonsolid", "1", "4"), "毛玻璃，單一，<6 mm",
        "ground-glass, single, <6 mm", "NONE", "NONE");
    row("nonsolid single large", nodule("nonsolid", "1", "7"), "毛玻璃，單一，≥6 mm",
        "ground-glass, single, ≥6 mm", "GGN_LARGE", "GGN_LARGE");
    row("part-solid multiple small", nodule("part-solid", "2", "4"), "部份實性，多發，<6 mm",
        "part-solid, multiple, <6 mm", "MSUB_SMALL", "MSUB_SMALL");
    row("part-solid multiple large", nodule("part-solid", "2", "7"), "部份實性，多發，≥6 mm",
        "part-solid, multiple, ≥6 mm", "MSUB_LARGE", "MSUB_LARGE");
    row("nonsolid multiple small", nodule("nonsolid", "2", "4"), "毛玻璃，多發，<6 mm",
        "ground-glass, multiple, <6 mm", "MSUB_SMALL", "MSUB_SMALL");
    row("nonsolid multiple large", nodule("nonsolid", "5", "7"), "毛玻璃，多發，≥6 mm",
        "ground-glass, multiple, ≥6 mm", "MSUB_LARGE", "MSUB_LARGE");
    // With a volume the result line names its class in mm³, but the advice is the same as for the
    // matching diameter class.
    row("solid single small by volume", by_volume("solid", "50", "mm³"), "實性，單一，<100 mm³",
        "solid, single, <100 mm³", "NONE", "OPT12");
    row("solid single mid by volume", by_volume("solid", "200", "mm³"), "實性，單一，100–250 mm³",
        "solid, single, 100–250 mm³", "S_MID_LOW", "S_MID_HIGH");
    row("solid single large by volume", by_volume("solid", "300", "mm³"), "實性，單一，>250 mm³",
        "solid, single, >250 mm³", "S_LARGE", "S_LARGE");
    row("nonsolid single large by volume", by_volume("nonsolid", "300", "mm³"),
        "毛玻璃，單一，≥100 mm³", "ground-glass, single, ≥100 mm³", "GGN_LARGE", "GGN_LARGE");
}

// Runs each row under three risks. For "solid single mid", low gives one sentence labelled "Low
// risk: ", high one labelled "High risk: ", and unspecified both, on two lines with low first. For
// "part-solid single large" both keys are PS_LARGE, so all three risks expect the same single
// sentence without a label.
void TestFleischner::every_cell() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, zh_result);
    QFETCH(QString, en_result);
    QFETCH(QString, low);
    QFETCH(QString, high);
    const Sentence& l = sentences().at(low);
    const Sentence& h = sentences().at(high);
    const std::map<std::string, std::pair<QString, QString>> expected{
        {"low", {low == high ? l.zh : "低風險：" + l.zh, low == high ? l.en : "Low risk: " + l.en}},
        {"high",
         {low == high ? h.zh : "高風險：" + h.zh, low == high ? h.en : "High risk: " + h.en}},
        {"unspecified",
         {low == high ? l.zh : "低風險：" + l.zh + "\n高風險：" + h.zh,
          low == high ? l.en : "Low risk: " + l.en + "\nHigh risk: " + h.en}},
    };
    for (const auto& [risk, advice] : expected) {
        // Overwrites the risk in this row's own copy of the form, so nothing carries over to the
        // next row.
        inputs[fleischner::risk] = risk;
        const StepLines zh = follow_up(inputs, Language::zh);
        const StepLines en = follow_up(inputs, Language::en);
        // The result line does not depend on the risk. Its prefix ends in a full-width colon
        // without a space in Chinese, and in a colon and a space in English.
        QCOMPARE(text(zh.result), "Fleischner 2017：" + zh_result);
        QCOMPARE(text(en.result), "Fleischner 2017: " + en_result);
        QCOMPARE(text(zh.advice), advice.first);
        QCOMPARE(text(en.advice), advice.second);
    }
}

void TestFleischner::size_class_borders_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("en_size");
    QTest::addColumn<QString>("en_detail");
    const QString by_volume_detail = QStringLiteral("Grouped by volume (mm³).");
    // The mean diameter is rounded to whole millimetres, halves away from zero.
    QTest::newRow("5.4999 mm") << nodule("solid", "1", "5.4999") << "<6 mm"
                               << "Mean diameter rounded to the nearest mm: 5 mm.";
    QTest::newRow("5.5 mm") << nodule("solid", "1", "5.5") << "6–8 mm"
                            << "Mean diameter rounded to the nearest mm: 6 mm.";
    QTest::newRow("8.4999 mm") << nodule("solid", "1", "8.4999") << "6–8 mm"
                               << "Mean diameter rounded to the nearest mm: 8 mm.";
    // This row tells the rounding rule apart from rounding halves to even, which would turn 8.5
    // into 8 and keep the nodule in the middle class; 5.5 becomes 6 under both rules.
    QTest::newRow("8.5 mm") << nodule("solid", "1", "8.5") << ">8 mm"
                            << "Mean diameter rounded to the nearest mm: 9 mm.";
    // 0.55 cm is 5.5 mm, which rounds to 6. The conversion has to come before the rounding, since
    // 0.55 rounded as it stands would be 1.
    QTest::newRow("0.55 cm") << with([](FormInputs& in) {
        in[field::size] = "0.55"s;
        in[field::size_unit] = "cm"s;
    }) << "6–8 mm"
                             << "Mean diameter rounded to the nearest mm: 6 mm.";
    QTest::newRow("subsolid 5.4999 mm") << nodule("nonsolid", "1", "5.4999") << "<6 mm"
                                        << "Mean diameter rounded to the nearest mm: 5 mm.";
    QTest::newRow("subsolid 5.5 mm") << nodule("nonsolid", "1", "5.5") << "≥6 mm"
                                     << "Mean diameter rounded to the nearest mm: 6 mm.";
    // Volumes are not rounded: 99.999 would otherwise become 100 and move up to the middle class.
    QTest::newRow("99.999 mm³") << by_volume("solid", "99.999", "mm³") << "<100 mm³"
                                << by_volume_detail;
    QTest::newRow("100 mm³") << by_volume("solid", "100", "mm³") << "100–250 mm³"
                             << by_volume_detail;
    QTest::newRow("250 mm³") << by_volume("solid", "250", "mm³") << "100–250 mm³"
                             << by_volume_detail;
    // 250 itself still belongs to the middle class, so the large one starts just above it.
    QTest::newRow("250.001 mm³") << by_volume("solid", "250.001", "mm³") << ">250 mm³"
                                 << by_volume_detail;
    // 0.25 cm³ is 250 mm³, exactly on the upper border, so this checks the unit conversion and the
    // inclusive border together.
    QTest::newRow("0.25 cm³") << by_volume("solid", "0.25", "cm³") << "100–250 mm³"
                              << by_volume_detail;
    QTest::newRow("subsolid 99.999 mm³")
        << by_volume("part-solid", "99.999", "mm³") << "<100 mm³" << by_volume_detail;
    // The large class of a part-solid nodule also brings the note on its solid component, which
    // the 99.999 mm³ row above does not have.
    QTest::newRow("subsolid 100 mm³")
        << by_volume("part-solid", "100", "mm³") << "≥100 mm³"
        << by_volume_detail +
               "\nNote: a persistent part-solid nodule whose solid component is "
               "≥6 mm is highly suspicious.";
}

void TestFleischner::size_class_borders() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, en_size);
    QFETCH(QString, en_detail);
    const StepLines en = follow_up(inputs, Language::en);
    // The separator makes the expected size match the whole last part of the line. The message
    // prints the full line, which a failed true-or-false check would not show.
    QVERIFY2(text(en.result).endsWith(", " + en_size), qPrintable(text(en.result)));
    QCOMPARE(text(en.detail), en_detail);
}

// Each note begins with its own line break, so the expected detail is the size sentence followed
// by the notes, age before part-solid. The rows that change only the age or the type rely on a
// base size that rounds to 8 mm.
void TestFleischner::detail_notes_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("zh_detail");
    QTest::addColumn<QString>("en_detail");
    const QString zh_age = QStringLiteral("\n注意：Fleischner 指引不適用於 35 歲以下的病人。");
    const QString en_age = QStringLiteral(
        "\nNote: the Fleischner guideline does not apply to patients younger than 35.");
    const QString zh_part_solid =
        QStringLiteral("\n注意：持續存在、實性部分 ≥6 mm 的部份實性結節應視為高度可疑。");
    const QString en_part_solid = QStringLiteral(
        "\nNote: a persistent part-solid nodule whose solid component is ≥6 mm is highly "
        "suspicious.");
    const QString zh_8 = QStringLiteral("平均直徑四捨五入為 8 mm。");
    const QString en_8 = QStringLiteral("Mean diameter rounded to the nearest mm: 8 mm.");
    // The age is compared as entered: 34.9 is not rounded up to 35, and 35 itself brings no note.
    QTest::newRow("age 34.9") << with([](FormInputs& in) { in[field::age] = "34.9"s; })
                              << zh_8 + zh_age << en_8 + en_age;
    QTest::newRow("age 35") << with([](FormInputs& in) { in[field::age] = "35"s; }) << zh_8 << en_8;
    QTest::newRow("part-solid large, age 30") << with([](FormInputs& in) {
        in[field::age] = "30"s;
        in[field::type] = "part-solid"s;
    }) << zh_8 + zh_age + zh_part_solid << en_8 + en_age + en_part_solid;
    QTest::newRow("part-solid small")
        << nodule("part-solid", "1", "5") << "平均直徑四捨五入為 5 mm。"
        << "Mean diameter rounded to the nearest mm: 5 mm.";
    // At 8 mm this nodule is in the ≥6 mm class too, yet has no note: the note needs the
    // part-solid type as well as the size.
    QTest::newRow("nonsolid large") << nodule("nonsolid", "1", "8") << zh_8 << en_8;
}

void TestFleischner::detail_notes() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, zh_detail);
    QFETCH(QString, en_detail);
    QCOMPARE(text(follow_up(inputs, Language::zh).detail), zh_detail);
    QCOMPARE(text(follow_up(inputs, Language::en).detail), en_detail);
}

void TestFleischner::lines_come_with_the_brock_lines() {
    // No error of its own: an input error stops it with the Brock step, and a Brock result
    // always comes with it; an unknown risk code is no answer at all.
    QVERIFY(std::holds_alternative<InputError>(
        calculate_form(with([](FormInputs& in) { in[field::count] = "0"s; }))));
    const auto outcome = calculate_form(FormInputs{});
    // A reference into outcome, which therefore has to be a named variable. std::get throws if the
    // untouched form does not give a result, and that fails the test.
    const PageResult& en = std::get<CalculationResult>(outcome).en;
    QVERIFY(!en.of(&kBrockStep).result.empty() && !en.of(&kFleischnerStep).result.empty());
    // Risk codes are matched with their case: "high" is accepted in every_cell(), "High" is not.
    QVERIFY(std::holds_alternative<UnknownCode>(
        calculate_form(with([](FormInputs& in) { in[fleischner::risk] = "High"s; }))));
}

// Runs the tests without creating an application object. The class is defined in this source file,
// so the moc output included below is needed for its slots to be found and linked.
QTEST_APPLESS_MAIN(TestFleischner)
#include "test_fleischner.moc"
