// The Lung-RADS v2022 step through the Calculate action, on both pages: every cell of the
// category table and every other finding, in diameter and in volume mode; each size border on
// both sides of its rounding and at typed ties; every prior category; the 4X and S modifiers; the
// step's two errors and their place after the checks of the steps before it; the codes it reads
// and those it leaves alone; no lines while the exam is no screening exam; the inputs it records.
// The category rules on their own are checked in test_lungrads_model.cpp; here the step's
// rounding, reading and wording are.
#include <QtTest>

#include <variant>

#include "calculation/nodule_fields.h"
#include "calculation_test_helpers.h"
#include "steps/calculation.h"
#include "steps/growth/growth_step.h"
#include "steps/lungrads/lungrads_step.h"

using namespace pelmira;

// QFETCH and addColumn carry each value in a QVariant, so a column type that Qt does not know has
// to be registered here, at file scope and before the first table uses it. The pointer type below
// is a type of its own and needs its own line; it serves the field column of input_errors.
Q_DECLARE_METATYPE(FormInputs)
Q_DECLARE_METATYPE(const pelmira::TextField*)

namespace {

// A screening form: the window's defaults with the section's exam and finding, then the Brock
// form's nodule and the section's other inputs as a row sets them.
class Screen {
public:
    // Whatever a row does not set keeps the form's default. The rows that set no nodule rely on
    // this: their expected text shows that the default is a solid nodule of 8.0 mm, which is 4A at
    // baseline and 4B when new. A changed default would change those results.
    Screen(const char* exam, const char* finding) {
        in_[lungrads::exam] = exam;
        in_[lungrads::finding] = finding;
    }
    // The setters overwrite one field and return the same object, so a row reads as a chain. The
    // last call for a field wins; follow_up() has already set the change when a chain begins.
    Screen& change(const char* code) { return set(lungrads::change, code); }
    Screen& prior(const char* code) { return set(lungrads::prior, code); }
    // The solid component as typed, in mm.
    Screen& component(const char* text) { return set(lungrads::solid, text); }
    // A box holds a bool, not a text, so it does not go through set(). There is no call to clear
    // it again: a row that wants it unticked leaves it out.
    Screen& x() {
        in_[lungrads::x_features] = true;
        return *this;
    }
    Screen& s() {
        in_[lungrads::s_finding] = true;
        return *this;
    }
    // The nodule's type code and its mean diameter in mm or cm.
    Screen& mm(const char* type, const char* diameter) { return diameter_in(type, diameter, "mm"); }
    // The text goes in as typed and the unit travels in its own field. Rows in cm still expect mm
    // in the detail, so they also check the conversion: "0.7" in cm must read 7.0 mm.
    Screen& cm(const char* type, const char* diameter) { return diameter_in(type, diameter, "cm"); }
    // The nodule's type code and its volume in mm³ or cm³.
    Screen& mm3(const char* type, const char* volume) { return volume_in(type, volume, "mm³"); }
    Screen& cm3(const char* type, const char* volume) { return volume_in(type, volume, "cm³"); }
    // Takes any text field, so the error rows can also break inputs of the earlier steps, such as
    // the nodule count, the age or the growth sizes. It does no checking of its own, which is what
    // lets a row enter a bad text.
    Screen& set(const TextField& field, const char* text) {
        in_[field] = text;
        return *this;
    }

    // Lets a whole chain be handed to row() or to another function that takes FormInputs, and
    // copies the form out while the temporary Screen still exists. A streamed value is matched by
    // its exact type, so rows that stream a form into newRow themselves must write FormInputs(...)
    // around the chain.
    operator FormInputs() const { return in_; }

private:
    // The size mode is left alone, so this works only while the form is still in its default
    // diameter mode. Calling mm() or cm() after mm3() or cm3() would fill in the diameter but
    // leave the form reading the volume.
    Screen& diameter_in(const char* type, const char* diameter, const char* unit) {
        in_[field::type] = type;
        in_[field::size] = diameter;
        in_[field::size_unit] = unit;
        return *this;
    }
    // Switches the form to volume mode as well, since the volume would otherwise not be the size
    // in use. The diameter keeps its default, so a step that read the wrong field would show up as
    // a wrong category or a wrong detail line.
    Screen& volume_in(const char* type, const char* volume, const char* unit) {
        in_[field::type] = type;
        in_[field::size_mode] = "volume";
        in_[field::volume] = volume;
        in_[field::volume_unit] = unit;
        return *this;
    }

    // Held by value, so each Screen starts from a fresh set of defaults and no row can leak an
    // input into the next one.
    FormInputs in_;
};

// Returned by value. The setters chained after it return a reference to that temporary, which
// lives until the end of the full expression; pass the chain on at once and do not keep the
// reference.
Screen baseline(const char* finding = "nodule") {
    return Screen("baseline", finding);
}
// A follow-up screen with the change since the prior one.
Screen follow_up(const char* change, const char* finding = "nodule") {
    // The change is a required argument, so a row has to state it even when the point is that none
    // was chosen; it then passes "unspecified". The prior category is left at its default until a
    // row calls prior().
    Screen screen("follow_up", finding);
    screen.change(change);
    return screen;
}

// A text in both languages.
struct Words {
    // The order matters, since the constants below are written as {Chinese, English} without field
    // names. Both texts are built side by side, so each row checks the two pages with the same
    // category and numbers.
    QString zh;
    QString en;
};

// What the detail's first line reads: the exam, then the finding.
Words read(const Words& exam, const Words& finding) {
    // The Chinese text joins with a full-width semicolon and no space, the English one with "; ".
    // For example, baseline with a 5 mm solid nodule gives "baseline screen; solid nodule, mean
    // diameter 5.0 mm".
    return {exam.zh + "；" + finding.zh, exam.en + "; " + finding.en};
}

const Words kBaselineScreen{"基準篩檢", "baseline screen"};
// The follow-up text without a change is for findings that do not read one, such as a benign
// finding or a category 0. Their detail must stay this short even when the form holds a change.
const Words kFollowUpScreen{"追蹤篩檢", "follow-up screen"};
const Words kNew{"追蹤篩檢，新出現", "follow-up screen, new"};
const Words kGrowing{"追蹤篩檢，生長", "follow-up screen, growing"};
const Words kSlow{"追蹤篩檢，緩慢生長", "follow-up screen, slowly growing"};
// Used alone only for a stable subsegmental airway lesion, which reads no prior category. For the
// other stable findings stable_after() adds the prior to it.
const Words kStable{"追蹤篩檢，穩定或縮小", "follow-up screen, stable or smaller"};

// These five stand for the prior codes 1_or_2, 3, 4a, 4b_benign and 4b_not_benign. The detail uses
// these short forms, while the record has longer ones for the two 4B codes, so the two sets of
// words are not interchangeable.
const Words kPrior1Or2{"1 或 2 類", "category 1 or 2"};
const Words kPrior3{"3 類", "category 3"};
const Words kPrior4A{"4A 類", "category 4A"};
const Words kPrior4BBenign{"4B 類（良性）", "category 4B (benign)"};
const Words kPrior4BNotBenign{"4B 類（未證實良性）", "category 4B (not proven benign)"};

// Stable or smaller, with the prior category read.
Words stable_after(const Words& prior) {
    // For a prior of 4a the English text becomes "follow-up screen, stable or smaller, prior
    // category 4A". It is passed to read() as the exam part, so the finding still follows after
    // the semicolon.
    return {kStable.zh + "，前次 " + prior.zh, kStable.en + ", prior " + prior.en};
}

const Words kSolid{"實性", "solid"};
const Words kPartSolid{"部份實性", "part-solid"};
// The form's code for this type is "nonsolid", while the detail says ground-glass. Rows therefore
// use one word in the input and the other in the expected text.
const Words kGroundGlass{"毛玻璃", "ground-glass"};

Words juxtapleural(const Words& type) {
    // Changes the type word, not the finished sentence, so it goes inside mean() or volume():
    // "juxtapleural solid" becomes "juxtapleural solid nodule, mean diameter 9.0 mm".
    return {"胸膜旁" + type.zh, "juxtapleural " + type.en};
}
// A nodule by its mean diameter, and by its volume, as the detail shows them.
Words mean(const Words& type, const char* shown_mm) {
    // The number is given as the text that must appear, with one decimal, and is not worked out
    // from the input. A row for 5.949 mm passes "5.9", so the step's own rounding is what gets
    // checked.
    return {type.zh + "結節，平均直徑 " + shown_mm + " mm",
            type.en + " nodule, mean diameter " + shown_mm + " mm"};
}
Words volume(const Words& type, const char* shown_mm3) {
    // Shown in whole mm³, also when the form held cm³: 0.2 cm³ must read 200.
    return {type.zh + "結節，體積 " + shown_mm3 + " mm³",
            type.en + " nodule, volume " + shown_mm3 + " mm³"};
}
// A part-solid nodule whose solid component was read.
Words with_component(const Words& nodule, const char* shown_mm) {
    // Added only where the step is expected to have read the component. A row that leaves it out
    // for a part-solid nodule thereby checks that the typed component did not reach the detail.
    return {nodule.zh + "，實性部分 " + shown_mm + " mm",
            nodule.en + ", solid component " + shown_mm + " mm"};
}

// The other findings as their list words them.
const Words kBenign{"無結節，或具良性鈣化或含脂肪的結節",
                    "No nodule, or a nodule with benign calcification or fat"};
// The English and Chinese words of these findings also appear in the record expected by
// recorded_inputs_data(), where they are written out again. A change of wording has to be made in
// both places.
const Words kAirwayCentral{"氣道病灶：節段或更近端", "Airway lesion: segmental or more proximal"};
const Words kAirwaySubsegmental{"氣道病灶：次節段", "Airway lesion: subsegmental"};
const Words kNotEvaluable{"部分或全部肺部無法評估", "Part or all of the lungs cannot be evaluated"};
const Words kPriorPending{"正在調閱先前的胸部 CT 以供比較",
                          "Prior chest CT being located for comparison"};
const Words kInfection{"疑似感染或發炎的變化", "Findings suggesting infection or inflammation"};

// The result for "not classified".
constexpr const char* kNotClassified = nullptr;

// The advice where the category alone does not decide it: the three advices of category 0, and
// the airway lesion's own for its 4B and 4X.
enum class Advice { of_category, images_0a, comparison_0b, infection_0c, airway };

// The notes between the detail's first line and its last.
enum Notes { kNoNotes = 0, kJuxtapleuralNote = 1, k4xNote = 2 };

// Takes the category without its S, so expected_lines() has to remove the letter first: "4AS"
// would match nothing here.
Words descriptor(const QString& category) {
    if (category == "0") {
        return {"不完整", "incomplete"};
    }
    if (category == "1") {
        return {"陰性", "negative"};
    }
    if (category == "2") {
        return {"良性外觀或表現", "benign appearance or behavior"};
    }
    if (category == "3") {
        return {"可能良性", "probably benign"};
    }
    if (category == "4A") {
        return {"可疑", "suspicious"};
    }
    if (category == "4B") {
        return {"非常可疑", "very suspicious"};
    }
    if (category == "4X") {
        return {"具增加懷疑的特徵", "with features that increase suspicion"};
    }
    // A category missing from the list is a mistake in the table, not in the step. The message
    // ends the whole run at once, and as qFatal does not return, no value is needed after it.
    qFatal("no category %s", qPrintable(category));
}

// Works in two stages. A named advice returns from the switch whatever the category is;
// of_category leaves the switch and lets the category choose. This is why a central airway lesion
// of 4B and a solid nodule of 4B can expect different advice.
Words advice_words(Advice advice, const QString& category) {
    switch (advice) {
        case Advice::images_0a:
            return {"需補充肺癌篩檢 CT 影像。",
                    "Additional lung cancer screening CT images are needed."};
        case Advice::comparison_0b:
            return {"需與先前的胸部 CT 比較。", "Comparison with prior chest CT is needed."};
        case Advice::infection_0c:
            return {"1–3 個月後 LDCT 追蹤，屆時依最可疑的結節重新分類。",
                    "LDCT in 1–3 months, then classify again by the most suspicious nodule."};
        case Advice::airway:
            return {"進一步診斷檢查與臨床評估，考慮支氣管鏡檢查。",
                    "Diagnostic work-up and clinical evaluation for a possible bronchoscopy."};
        // Leaves the switch for the choice by category below. Each other value of the enum returns
        // a text of its own.
        case Advice::of_category:
            break;
    }
    // A null string stands for "not classified", as expected_lines() leaves the category unset in
    // that case. It must be handled before the comparisons below, since it equals none of the
    // categories and would end in the qFatal.
    if (category.isNull()) {
        return {"Lung-RADS v2022 未為生長中的次節段氣道病灶定出類別，請依放射科判讀。",
                "Lung-RADS v2022 gives no category for a growing subsegmental airway lesion: "
                "follow the radiologist's reading."};
    }
    if (category == "1" || category == "2") {
        return {"繼續每年篩檢：12 個月後 LDCT。", "Continue annual screening: LDCT in 12 months."};
    }
    if (category == "3") {
        return {"6 個月後 LDCT。", "LDCT in 6 months."};
    }
    if (category == "4A") {
        return {"3 個月後 LDCT；若有 ≥8 mm 的實性結節或實性部分，可考慮 PET-CT。",
                "LDCT in 3 months; PET-CT may be considered for a solid nodule or solid "
                "component of ≥8 mm."};
    }
    // 4X takes the advice of 4B whatever category it was raised from, so a 7 mm solid nodule moves
    // from "LDCT in 6 months" to this text once the box is ticked. The airway lesion's 4X does not
    // get here, as its rows name Advice::airway.
    if (category == "4B" || category == "4X") {
        return {
            "診斷性胸部 CT（可加顯影劑）、PET-CT（≥8 mm "
            "的實性結節或實性部分）和/或組織取樣，依惡性機率與共病決定。",
            "Diagnostic chest CT with or without contrast, PET-CT (for a solid nodule or "
            "solid component of ≥8 mm) and/or tissue sampling, depending on the probability "
            "of malignancy and comorbidities."};
    }
    // Category 0 ends here when its row names no advice, because it has three and the category
    // alone cannot tell them apart. Stopping the run points at the incomplete row instead of
    // comparing with a wrong text.
    qFatal("category %s needs its advice named", qPrintable(category));
}

// Expected when a juxtapleural finding was classified by the nodule rules. The category does not
// always show that this happened: a 5 mm part-solid one at baseline is 2, just as the juxtapleural
// rule would give, and only the note tells the two apart.
const Words kJuxtapleuralNoteWords{
    "注意：胸膜旁規則僅適用於基準或新出現、<10 mm 的實性結節；已依一般結節分類。",
    "Note: the juxtapleural rule is only for a solid nodule under 10 mm at baseline or new; "
    "classified as a nodule."};
// Expected when the 4X box is ticked but the result is not raised, which covers 0, 1, 2 and "not
// classified".
const Words k4xNoteWords{"注意：4X 只適用於 3 類與 4 類。",
                         "Note: 4X applies to categories 3 and 4 only."};
// Closes every detail that expected_lines() builds, "not classified" included, so rows do not name
// it.
const Words kScreeningNote{
    "注意：篩檢檢查依 Lung-RADS 處置；上方 Fleischner 指引不適用於篩檢。",
    "Note: manage a screening exam by Lung-RADS; the Fleischner guideline above is not for "
    "screening."};
// A second line of the advice, not of the detail. It follows the category's advice without
// replacing it.
const Words kSLine{"S：另有與肺癌無關的顯著發現，請另行處理。",
                   "S: manage the significant finding unrelated to lung cancer on its own."};

// The step's result, advice and detail lines in both languages, from the category as the result
// line shows it (with its S), the detail's first line and its notes.
std::pair<QStringList, QStringList> expected_lines(const char* shown_category, const Words& read,
                                                   int notes, Advice advice) {
    // Starts as the "not classified" text, which stays when the row gives no category. In that
    // case the category stays null and s stays false, so the advice is the one for the growing
    // subsegmental airway lesion and no S line can follow.
    Words result{"Lung-RADS v2022：未分類", "Lung-RADS v2022: not classified"};
    QString category;  // without S; null for "not classified"
    bool s = false;
    if (shown_category != kNotClassified) {
        category = shown_category;
        // The S is read off the end of the shown text; no category ends in S by itself. "4XS"
        // gives s = true and, after the chop, the category "4X".
        s = category.endsWith('S');
        if (s) {
            category.chop(1);
        }
        const Words d = descriptor(category);
        // The result line keeps the S while the descriptor comes from the category without it:
        // "4XS" gives "Lung-RADS v2022: category 4XS (with features that increase suspicion)".
        const QString shown(shown_category);
        result = {QString("Lung-RADS v2022：%1 類（%2）").arg(shown, d.zh),
                  QString("Lung-RADS v2022: category %1 (%2)").arg(shown, d.en)};
    }
    // Looked up without the S, so "4BS" takes the advice of 4B and then gets the S line below it.
    Words advice_line = advice_words(advice, category);
    if (s) {
        advice_line = {advice_line.zh + "\n" + kSLine.zh, advice_line.en + "\n" + kSLine.en};
    }
    Words detail = read;
    // The order of this list is the order of the lines in the detail: juxtapleural, then 4X, then
    // the screening note. A row with both flags set gets all three below its first line.
    for (const auto& [note, words] :
         {std::pair{kJuxtapleuralNote, kJuxtapleuralNoteWords}, std::pair{k4xNote, k4xNoteWords},
          std::pair{kNoNotes, kScreeningNote}}) {
        // The entry marked kNoNotes is the line that is always added. It needs the separate test
        // because its value is 0, and a bit test against 0 is never true.
        if (note == kNoNotes || (notes & note) != 0) {
            detail = {detail.zh + "\n" + words.zh, detail.en + "\n" + words.en};
        }
    }
    // Result, advice and detail in that order, which must match the order in lines(), as the two
    // lists are compared entry by entry.
    return {{result.zh, advice_line.zh, detail.zh}, {result.en, advice_line.en, detail.en}};
}

void add_line_columns() {
    // The names and types must agree with the QFETCH calls in compare_lines(), and the order with
    // the order in which row() streams its values. Each table that uses row() has to call this
    // before its first row.
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QStringList>("zh");
    QTest::addColumn<QStringList>("en");
}

// One row of a table of lines: the form, the category as the result line shows it ("4A", "4XS",
// or kNotClassified), the detail's first line, its notes, and the advice where the category
// alone does not decide it.
void row(const char* name, const FormInputs& inputs, const char* category, const Words& read,
         int notes = kNoNotes, Advice advice = Advice::of_category) {
    // Builds the expected texts when the table is filled, before the step has run for that row. A
    // category that descriptor() or advice_words() does not know therefore stops the run while the
    // table is still being built.
    const auto [zh, en] = expected_lines(category, read, notes, advice);
    QTest::newRow(name) << inputs << zh << en;
}

// The result, advice and detail of one step.
QStringList lines(const StepLines& texts) {
    // Each text is kept whole, with its line breaks, so the advice with its S line is still one
    // entry. The std::string texts are read as UTF-8, which the Chinese page needs.
    return {QString::fromStdString(texts.result), QString::fromStdString(texts.advice),
            QString::fromStdString(texts.detail)};
}

// Three entries, not an empty list: lines() returns three texts also for a step that has nothing
// to say. Qt counts a null and an empty QString as equal, so either form matches.
const QStringList kNoLines{QString(), QString(), QString()};

// What stopped a Calculate, for a failure's message.
QString stopped_by(const CalculationOutcome& outcome) {
    // get_if gives a null pointer when the outcome holds another kind, so the kinds can be tried
    // one after the other. The error's own message goes into the test log, which tells which check
    // stopped the calculation.
    if (const auto* error = std::get_if<InputError>(&outcome)) {
        return "input error: " + QString::fromStdString(error->message);
    }
    if (const auto* unknown = std::get_if<UnknownCode>(&outcome)) {
        return "unknown code: " + QString::fromStdString(unknown->code);
    }
    return "no result";
}

// Each recorded input as "label<tab>value".
QStringList recorded(const std::vector<RecordedInput>& inputs) {
    // Keeps the order of the record, so comparing the lists checks the order of the inputs as well
    // as their words.
    QStringList rows;
    for (const RecordedInput& input : inputs) {
        rows << QString::fromStdString(input.label) + '\t' + QString::fromStdString(input.value);
    }
    return rows;
}

// The section's labels, under which its inputs are recorded.
const QStringList kZhLabels{"篩檢檢查",
                            "最可疑的發現",
                            "與前次篩檢相比",
                            "前次類別",
                            "實性部分（mm）",
                            "另有增加惡性懷疑的特徵（4X）",
                            "有與肺癌無關、具臨床意義的發現（S）"};
// Runs parallel to the Chinese list above. The position of each label is also its number in the
// enum of recorded_inputs_data(), so a label added or moved has to change in all three places. The
// first one marks where the step's rows begin.
const QStringList kEnLabels{"Screening exam",
                            "Most suspicious finding",
                            "Since the prior screen",
                            "Prior category",
                            "Solid component (mm)",
                            "Other features that increase suspicion (4X)",
                            "A clinically significant finding unrelated to lung cancer (S)"};

// The step's rows of the record: from its first, the exam, to the end, the step being the last.
QStringList step_rows(const PageResult& page, const QString& exam_label) {
    // Finds the exam's row and takes everything from there on. The earlier steps' inputs are left
    // out, so changes to them do not touch these expectations.
    const QStringList rows = recorded(page.inputs);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The tab is part of what is searched for, so a longer label that only begins with the
        // same words is not taken for the exam.
        if (rows.at(i).startsWith(exam_label + '\t')) {
            // Nothing is cut off at the end: a row recorded in excess shows up as a difference. If
            // another step came to record its inputs after this one, its rows would be included
            // here too.
            return rows.mid(i);
        }
    }
    // An exam that was not recorded gives an empty list. The expected lists all begin with the
    // exam, so the comparison then fails.
    return {};
}

// The error box's lines, built as for the other entries.
QString not_number(const QString& text) {
    // One arg() call fills both places marked %1, so the same text appears in the Chinese and the
    // English half.
    return QString("不是有效的數字：「%1」/ Not a valid number: \"%1\"").arg(text);
}
// Names the field on a second line, below what the number reader reported. It is the same for a
// text that is no number and, through solid_unread_blank(), for a blank one.
QString solid_unread(const QString& reader_line) {
    return reader_line + "\n欄位：實性部分 / Field: Solid component";
}
// A blank field gets three lines: that it is required, the reader's line with the text as typed,
// and the field. Two spaces count as blank but still stand between the quotation marks, so the
// caller passes not_number("  ") and not an empty text.
QString solid_unread_blank(const QString& reader_line) {
    return "實性部分：必填 / Solid component: required\n" + solid_unread(reader_line);
}
// Out of range, with the nodule's rounded diameter (in volume mode its equivalent diameter) as
// the largest value allowed.
QString solid_out_of_range(const char* max_mm) {
    // The limit is passed as the text that must appear. For a nodule typed as 9.96 mm it is
    // "10.0", since the message gives the rounded diameter and not the typed one.
    return QString(
               "實性部分（mm）/ Solid component out of range\n"
               "欄位：實性部分（須大於 0 mm，至多 %1 mm） / Field: Solid component (more than "
               "0 mm, at most %1 mm)")
        .arg(max_mm);
}
// One text for every finding that reads the change, as the message does not depend on the finding.
const QString kChangeNotChosen =
    "與前次篩檢相比/ Change since the prior screen not chosen\n"
    "欄位：與前次篩檢相比 / Field: Since the prior screen";

}  // namespace

// QtTest pairs each slot with the slot of the same name ending in _data: it runs that one first
// and then calls the test once for each row. Renaming one of a pair without the other would leave
// the test without its rows. The tables whose columns are the form and the two lists of lines
// share compare_lines() as their body.
class TestLungRads : public QObject {
    Q_OBJECT
private slots:
    void every_cell_by_diameter_data();
    void every_cell_by_diameter() { compare_lines(); }
    void every_cell_by_volume_data();
    void every_cell_by_volume() { compare_lines(); }
    void other_findings_data();
    void other_findings() { compare_lines(); }
    void size_borders_data();
    void size_borders() { compare_lines(); }
    void solid_component_data();
    void solid_component() { compare_lines(); }
    void modifiers_data();
    void modifiers() { compare_lines(); }
    void codes_read_only_where_used_data();
    void codes_read_only_where_used() { compare_lines(); }
    // From here on the tables have columns of their own, or expect an error or a record instead of
    // lines, so their tests do not go through compare_lines().
    void codes_outside_their_lists_data();
    void codes_outside_their_lists();
    void input_errors_data();
    void input_errors();
    void no_lines_without_a_screening_exam_data();
    void no_lines_without_a_screening_exam();
    void recorded_inputs_data();
    void recorded_inputs();

private:
    // Kept out of the slots so that QtTest does not run it as a test of its own, without a row. A
    // failed check returns from this function only, which is enough because the slots that call it
    // do nothing after it.
    void compare_lines();
};

// Runs the whole calculation for the row and compares the lines of this one step on both pages.
// The earlier steps run too, so a nodule size or an age that they refuse fails the row here.
void TestLungRads::compare_lines() {
    QFETCH(FormInputs, inputs);
    QFETCH(QStringList, zh);
    QFETCH(QStringList, en);
    const CalculationOutcome outcome = calculate_form(inputs);
    const auto* result = std::get_if<CalculationResult>(&outcome);
    // The pointer is null when the calculation stopped with an error. Checking it first keeps the
    // lines below from reading through a null pointer and puts the reason into the failure
    // message.
    QVERIFY2(result != nullptr, qPrintable(stopped_by(outcome)));
    // The step's lines are looked up by the address of the step. The Chinese page is compared
    // first, and a difference there ends the row before the English page is looked at.
    QCOMPARE(lines(result->zh.of(&kLungRadsStep)), zh);
    QCOMPARE(lines(result->en.of(&kLungRadsStep)), en);
}

// Takes sizes well inside each cell, so that rounding plays no part; size_borders_data() and
// solid_component_data() take the edges. For a solid nodule at baseline the borders are 6, 8 and
// 15 mm, which puts 5, 7, 10 and 20 mm into 2, 3, 4A and 4B.
void TestLungRads::every_cell_by_diameter_data() {
    add_line_columns();
    // Baseline screen.
    row("baseline, solid 5 mm", baseline().mm("solid", "5"), "2",
        read(kBaselineScreen, mean(kSolid, "5.0")));
    row("baseline, solid 7 mm", baseline().mm("solid", "7"), "3",
        read(kBaselineScreen, mean(kSolid, "7.0")));
    row("baseline, solid 10 mm", baseline().mm("solid", "10"), "4A",
        read(kBaselineScreen, mean(kSolid, "10.0")));
    row("baseline, solid 20 mm", baseline().mm("solid", "20"), "4B",
        read(kBaselineScreen, mean(kSolid, "20.0")));
    // The same nodule as the 7 mm row, typed in cm: category and shown size must both come out the
    // same.
    row("baseline, solid 0.7 cm", baseline().cm("solid", "0.7"), "3",
        read(kBaselineScreen, mean(kSolid, "7.0")));
    // No component is given and none is asked for. Under 6 mm at baseline the total size is
    // enough, so the blank field must not raise an error.
    row("baseline, part-solid 5 mm", baseline().mm("part-solid", "5"), "2",
        read(kBaselineScreen, mean(kPartSolid, "5.0")));
    // The component decides once the total reaches 6 mm. Here 5 mm is under its first border of 6,
    // giving 3, although a solid nodule of the same 20 mm would be 4B.
    row("baseline, part-solid 20 mm, solid 5 mm", baseline().mm("part-solid", "20").component("5"),
        "3", read(kBaselineScreen, with_component(mean(kPartSolid, "20.0"), "5.0")));
    row("baseline, part-solid 20 mm, solid 7 mm", baseline().mm("part-solid", "20").component("7"),
        "4A", read(kBaselineScreen, with_component(mean(kPartSolid, "20.0"), "7.0")));
    row("baseline, part-solid 20 mm, solid 9 mm", baseline().mm("part-solid", "20").component("9"),
        "4B", read(kBaselineScreen, with_component(mean(kPartSolid, "20.0"), "9.0")));
    // Ground-glass has a single border, at 30 mm. It gives the same two categories at baseline,
    // when new and when growing.
    row("baseline, ground-glass 25 mm", baseline().mm("nonsolid", "25"), "2",
        read(kBaselineScreen, mean(kGroundGlass, "25.0")));
    row("baseline, ground-glass 35 mm", baseline().mm("nonsolid", "35"), "3",
        read(kBaselineScreen, mean(kGroundGlass, "35.0")));
    // New since the prior screen.
    row("new, solid 3 mm", follow_up("new").mm("solid", "3"), "2", read(kNew, mean(kSolid, "3.0")));
    // The solid borders are lower for a new nodule: 4, 6 and 8 mm in place of 6, 8 and 15. The
    // same 5 mm that is category 2 at baseline is 3 here, and 7 mm moves from 3 to 4A.
    row("new, solid 5 mm", follow_up("new").mm("solid", "5"), "3", read(kNew, mean(kSolid, "5.0")));
    row("new, solid 7 mm", follow_up("new").mm("solid", "7"), "4A",
        read(kNew, mean(kSolid, "7.0")));
    row("new, solid 9 mm", follow_up("new").mm("solid", "9"), "4B",
        read(kNew, mean(kSolid, "9.0")));
    // Unlike at baseline, a new part-solid nodule has its component read also under 6 mm. With 3
    // mm, below the component's border of 4, the small total keeps it at 3.
    row("new, part-solid 5 mm, solid 3 mm", follow_up("new").mm("part-solid", "5").component("3"),
        "3", read(kNew, with_component(mean(kPartSolid, "5.0"), "3.0")));
    // The same component of 3 mm in a nodule of 10 mm: the total is now at least 6 mm, so the
    // result is 4A.
    row("new, part-solid 10 mm, solid 3 mm", follow_up("new").mm("part-solid", "10").component("3"),
        "4A", read(kNew, with_component(mean(kPartSolid, "10.0"), "3.0")));
    // Under 6 mm (3) with a solid component of 4 mm (4B): the more suspicious holds.
    row("new, part-solid 5 mm, solid 4 mm", follow_up("new").mm("part-solid", "5").component("4"),
        "4B", read(kNew, with_component(mean(kPartSolid, "5.0"), "4.0")));
    row("new, part-solid 10 mm, solid 5 mm", follow_up("new").mm("part-solid", "10").component("5"),
        "4B", read(kNew, with_component(mean(kPartSolid, "10.0"), "5.0")));
    row("new, ground-glass 25 mm", follow_up("new").mm("nonsolid", "25"), "2",
        read(kNew, mean(kGroundGlass, "25.0")));
    row("new, ground-glass 35 mm", follow_up("new").mm("nonsolid", "35"), "3",
        read(kNew, mean(kGroundGlass, "35.0")));
    // Growing.
    row("growing, solid 7 mm", follow_up("growing").mm("solid", "7"), "4A",
        read(kGrowing, mean(kSolid, "7.0")));
    // Growing solid nodules have one border, at 8 mm. There is no lower category for a small one:
    // the juxtapleural row of 5 mm growing in other_findings_data() is 4A as well.
    row("growing, solid 9 mm", follow_up("growing").mm("solid", "9"), "4B",
        read(kGrowing, mean(kSolid, "9.0")));
    row("growing, part-solid 10 mm, solid 3 mm",
        follow_up("growing").mm("part-solid", "10").component("3"), "4A",
        read(kGrowing, with_component(mean(kPartSolid, "10.0"), "3.0")));
    row("growing, part-solid 10 mm, solid 5 mm",
        follow_up("growing").mm("part-solid", "10").component("5"), "4B",
        read(kGrowing, with_component(mean(kPartSolid, "10.0"), "5.0")));
    // By its solid component whatever its total size.
    row("growing, part-solid 5 mm, solid 4.5 mm",
        follow_up("growing").mm("part-solid", "5").component("4.5"), "4B",
        read(kGrowing, with_component(mean(kPartSolid, "5.0"), "4.5")));
    // The other side of the same rule: even 40 mm in total stays 4A while the component is under 4
    // mm.
    row("growing, part-solid 40 mm, solid 3 mm",
        follow_up("growing").mm("part-solid", "40").component("3"), "4A",
        read(kGrowing, with_component(mean(kPartSolid, "40.0"), "3.0")));
    row("growing, ground-glass 25 mm", follow_up("growing").mm("nonsolid", "25"), "2",
        read(kGrowing, mean(kGroundGlass, "25.0")));
    row("growing, ground-glass 35 mm", follow_up("growing").mm("nonsolid", "35"), "3",
        read(kGrowing, mean(kGroundGlass, "35.0")));
    // Slowly growing.
    row("slow, solid 5 mm", follow_up("slow").mm("solid", "5"), "4B",
        read(kSlow, mean(kSolid, "5.0")));
    // The component is left blank on purpose. A slowly growing part-solid nodule is 4B without it,
    // so it must be neither asked for nor shown.
    row("slow, part-solid 5 mm", follow_up("slow").mm("part-solid", "5"), "4B",
        read(kSlow, mean(kPartSolid, "5.0")));
    // Slow growth lowers this one, as the same 35 mm that is 3 when new or growing is 2 here. For
    // the solid and part-solid types slow growth gives 4B instead.
    row("slow, ground-glass 35 mm", follow_up("slow").mm("nonsolid", "35"), "2",
        read(kSlow, mean(kGroundGlass, "35.0")));
    // Stable or smaller: by the prior category, whatever the type and size.
    row("stable, solid 20 mm, prior 1 or 2", follow_up("stable").prior("1_or_2").mm("solid", "20"),
        "2", read(stable_after(kPrior1Or2), mean(kSolid, "20.0")));
    // A 20 mm solid nodule would be 4B at baseline. Here it gives 2 and, in the next row, 3, so
    // the size plays no part once the nodule is stable.
    row("stable, solid 20 mm, prior 3", follow_up("stable").prior("3").mm("solid", "20"), "2",
        read(stable_after(kPrior3), mean(kSolid, "20.0")));
    row("stable, solid 20 mm, prior 4A", follow_up("stable").prior("4a").mm("solid", "20"), "3",
        read(stable_after(kPrior4A), mean(kSolid, "20.0")));
    row("stable, solid 20 mm, prior 4B benign",
        follow_up("stable").prior("4b_benign").mm("solid", "20"), "2",
        read(stable_after(kPrior4BBenign), mean(kSolid, "20.0")));
    // The opposite check: 5 mm would be 2 at baseline, yet a prior 4B that was not proven benign
    // stays 4B.
    row("stable, solid 5 mm, prior 4B not benign",
        follow_up("stable").prior("4b_not_benign").mm("solid", "5"), "4B",
        read(stable_after(kPrior4BNotBenign), mean(kSolid, "5.0")));
    row("stable, part-solid 10 mm, prior 3", follow_up("stable").prior("3").mm("part-solid", "10"),
        "2", read(stable_after(kPrior3), mean(kPartSolid, "10.0")));
    row("stable, part-solid 10 mm, prior 4A",
        follow_up("stable").prior("4a").mm("part-solid", "10"), "3",
        read(stable_after(kPrior4A), mean(kPartSolid, "10.0")));
    row("stable, part-solid 10 mm, prior 4B not benign",
        follow_up("stable").prior("4b_not_benign").mm("part-solid", "10"), "4B",
        read(stable_after(kPrior4BNotBenign), mean(kPartSolid, "10.0")));
    row("stable, ground-glass 35 mm, prior 1 or 2",
        follow_up("stable").prior("1_or_2").mm("nonsolid", "35"), "2",
        read(stable_after(kPrior1Or2), mean(kGroundGlass, "35.0")));
    // The prior category also overrules the type: ground-glass of 35 mm would be 3 in any case,
    // but the row above gives 2 for it with a prior of 1 or 2.
    row("stable, ground-glass 35 mm, prior 4A",
        follow_up("stable").prior("4a").mm("nonsolid", "35"), "3",
        read(stable_after(kPrior4A), mean(kGroundGlass, "35.0")));
    row("stable, ground-glass 5 mm, prior 4B benign",
        follow_up("stable").prior("4b_benign").mm("nonsolid", "5"), "2",
        read(stable_after(kPrior4BBenign), mean(kGroundGlass, "5.0")));
    // A type outside the codes is read as solid, as the Brock sum reads it.
    row("baseline, type outside the codes, 7 mm", baseline().mm("Solid?", "7"), "3",
        read(kBaselineScreen, mean(kSolid, "7.0")));
}

// The same cells in volume mode. The volume borders agree with balls of the diameter borders, π/6
// times the cube, to the whole mm³: 4 mm gives 34, 6 mm 113, 8 mm 268, 10 mm 524, 15 mm 1767 and
// 30 mm 14137. So 200 mm³, between 113 and 268, is the counterpart of 7 mm.
void TestLungRads::every_cell_by_volume_data() {
    add_line_columns();
    // Baseline screen. 1000 mm³ is a ball of 12.4 mm, 100 mm³ one of 5.8 mm, 200 mm³ one of
    // 7.3 mm: the solid components below fit in them.
    row("baseline, solid 100 mm³", baseline().mm3("solid", "100"), "2",
        read(kBaselineScreen, volume(kSolid, "100")));
    row("baseline, solid 200 mm³", baseline().mm3("solid", "200"), "3",
        read(kBaselineScreen, volume(kSolid, "200")));
    row("baseline, solid 1000 mm³", baseline().mm3("solid", "1000"), "4A",
        read(kBaselineScreen, volume(kSolid, "1000")));
    row("baseline, solid 2000 mm³", baseline().mm3("solid", "2000"), "4B",
        read(kBaselineScreen, volume(kSolid, "2000")));
    // Times 1000 this is the 200 mm³ of the row before, and the detail must show it in mm³.
    row("baseline, solid 0.2 cm³", baseline().cm3("solid", "0.2"), "3",
        read(kBaselineScreen, volume(kSolid, "200")));
    row("baseline, part-solid 100 mm³", baseline().mm3("part-solid", "100"), "2",
        read(kBaselineScreen, volume(kPartSolid, "100")));
    // The component stays a diameter in mm in volume mode, with its borders at 6 and 8 mm. Only
    // the nodule's own size changes its unit.
    row("baseline, part-solid 1000 mm³, solid 5 mm",
        baseline().mm3("part-solid", "1000").component("5"), "3",
        read(kBaselineScreen, with_component(volume(kPartSolid, "1000"), "5.0")));
    row("baseline, part-solid 1000 mm³, solid 7 mm",
        baseline().mm3("part-solid", "1000").component("7"), "4A",
        read(kBaselineScreen, with_component(volume(kPartSolid, "1000"), "7.0")));
    row("baseline, part-solid 1000 mm³, solid 9 mm",
        baseline().mm3("part-solid", "1000").component("9"), "4B",
        read(kBaselineScreen, with_component(volume(kPartSolid, "1000"), "9.0")));
    row("baseline, ground-glass 10000 mm³", baseline().mm3("nonsolid", "10000"), "2",
        read(kBaselineScreen, volume(kGroundGlass, "10000")));
    row("baseline, ground-glass 20000 mm³", baseline().mm3("nonsolid", "20000"), "3",
        read(kBaselineScreen, volume(kGroundGlass, "20000")));
    // New.
    row("new, solid 30 mm³", follow_up("new").mm3("solid", "30"), "2",
        read(kNew, volume(kSolid, "30")));
    // Between 34 and 113 mm³, the volumes of 4 and 6 mm, so 3 for a new nodule; the same 100 mm³
    // is 2 at baseline.
    row("new, solid 100 mm³", follow_up("new").mm3("solid", "100"), "3",
        read(kNew, volume(kSolid, "100")));
    row("new, solid 200 mm³", follow_up("new").mm3("solid", "200"), "4A",
        read(kNew, volume(kSolid, "200")));
    row("new, solid 300 mm³", follow_up("new").mm3("solid", "300"), "4B",
        read(kNew, volume(kSolid, "300")));
    // 100 mm³ is below 113, so the nodule counts as under 6 mm and the 3 mm component leaves it at
    // 3. The next row differs only in its volume of 200 mm³ and is 4A.
    row("new, part-solid 100 mm³, solid 3 mm",
        follow_up("new").mm3("part-solid", "100").component("3"), "3",
        read(kNew, with_component(volume(kPartSolid, "100"), "3.0")));
    row("new, part-solid 200 mm³, solid 3 mm",
        follow_up("new").mm3("part-solid", "200").component("3"), "4A",
        read(kNew, with_component(volume(kPartSolid, "200"), "3.0")));
    row("new, part-solid 100 mm³, solid 4 mm",
        follow_up("new").mm3("part-solid", "100").component("4"), "4B",
        read(kNew, with_component(volume(kPartSolid, "100"), "4.0")));
    row("new, part-solid 1000 mm³, solid 5 mm",
        follow_up("new").mm3("part-solid", "1000").component("5"), "4B",
        read(kNew, with_component(volume(kPartSolid, "1000"), "5.0")));
    row("new, ground-glass 10000 mm³", follow_up("new").mm3("nonsolid", "10000"), "2",
        read(kNew, volume(kGroundGlass, "10000")));
    row("new, ground-glass 20000 mm³", follow_up("new").mm3("nonsolid", "20000"), "3",
        read(kNew, volume(kGroundGlass, "20000")));
    // Growing.
    row("growing, solid 200 mm³", follow_up("growing").mm3("solid", "200"), "4A",
        read(kGrowing, volume(kSolid, "200")));
    row("growing, solid 300 mm³", follow_up("growing").mm3("solid", "300"), "4B",
        read(kGrowing, volume(kSolid, "300")));
    row("growing, part-solid 1000 mm³, solid 3 mm",
        follow_up("growing").mm3("part-solid", "1000").component("3"), "4A",
        read(kGrowing, with_component(volume(kPartSolid, "1000"), "3.0")));
    row("growing, part-solid 1000 mm³, solid 5 mm",
        follow_up("growing").mm3("part-solid", "1000").component("5"), "4B",
        read(kGrowing, with_component(volume(kPartSolid, "1000"), "5.0")));
    // Checks again that the component alone decides for a growing part-solid nodule. It fits, as a
    // ball of 100 mm³ measures about 5.8 mm.
    row("growing, part-solid 100 mm³, solid 4.5 mm",
        follow_up("growing").mm3("part-solid", "100").component("4.5"), "4B",
        read(kGrowing, with_component(volume(kPartSolid, "100"), "4.5")));
    row("growing, ground-glass 10000 mm³", follow_up("growing").mm3("nonsolid", "10000"), "2",
        read(kGrowing, volume(kGroundGlass, "10000")));
    row("growing, ground-glass 20000 mm³", follow_up("growing").mm3("nonsolid", "20000"), "3",
        read(kGrowing, volume(kGroundGlass, "20000")));
    // Slowly growing.
    row("slow, solid 100 mm³", follow_up("slow").mm3("solid", "100"), "4B",
        read(kSlow, volume(kSolid, "100")));
    row("slow, part-solid 100 mm³", follow_up("slow").mm3("part-solid", "100"), "4B",
        read(kSlow, volume(kPartSolid, "100")));
    row("slow, ground-glass 20000 mm³", follow_up("slow").mm3("nonsolid", "20000"), "2",
        read(kSlow, volume(kGroundGlass, "20000")));
    // Stable or smaller.
    row("stable, solid 100 mm³, prior 4A", follow_up("stable").prior("4a").mm3("solid", "100"), "3",
        read(stable_after(kPrior4A), volume(kSolid, "100")));
    row("stable, part-solid 1000 mm³, prior 3",
        follow_up("stable").prior("3").mm3("part-solid", "1000"), "2",
        read(stable_after(kPrior3), volume(kPartSolid, "1000")));
    // The largest volume in this table would be 3 by its size, but the prior 4B not proven benign
    // keeps it at 4B.
    row("stable, ground-glass 20000 mm³, prior 4B not benign",
        follow_up("stable").prior("4b_not_benign").mm3("nonsolid", "20000"), "4B",
        read(stable_after(kPrior4BNotBenign), volume(kGroundGlass, "20000")));
}

// Covers the findings one after the other: the juxtapleural nodule, which still uses the nodule's
// type and size; the benign finding; the two airway lesions, which use no size; and the three
// reasons for category 0. Rows that name no advice expect the one that belongs to their category.
void TestLungRads::other_findings_data() {
    add_line_columns();
    // A juxtapleural nodule: its own rule for a small solid one when first seen, else the
    // nodule's with the note.
    row("juxtapleural, baseline, solid 9 mm", baseline("juxtapleural").mm("solid", "9"), "2",
        read(kBaselineScreen, mean(juxtapleural(kSolid), "9.0")));
    // 12 mm is over the rule's limit of 10 mm, so the nodule is classified as an ordinary one.
    // That gives 4A at baseline, between 8 and 15 mm, and the note must say so.
    row("juxtapleural, baseline, solid 12 mm", baseline("juxtapleural").mm("solid", "12"), "4A",
        read(kBaselineScreen, mean(juxtapleural(kSolid), "12.0")), kJuxtapleuralNote);
    // A plain new solid nodule of 9 mm would be 4B. The juxtapleural rule brings it to 2, and no
    // note appears because the rule was applied.
    row("juxtapleural, new, solid 9 mm", follow_up("new", "juxtapleural").mm("solid", "9"), "2",
        read(kNew, mean(juxtapleural(kSolid), "9.0")));
    row("juxtapleural, new, solid 12 mm", follow_up("new", "juxtapleural").mm("solid", "12"), "4B",
        read(kNew, mean(juxtapleural(kSolid), "12.0")), kJuxtapleuralNote);
    // Growth takes even a small solid one out of the rule. The 5 mm nodule then gets the ordinary
    // growing category, 4A, with the note.
    row("juxtapleural, growing, solid 5 mm", follow_up("growing", "juxtapleural").mm("solid", "5"),
        "4A", read(kGrowing, mean(juxtapleural(kSolid), "5.0")), kJuxtapleuralNote);
    row("juxtapleural, slow, solid 5 mm", follow_up("slow", "juxtapleural").mm("solid", "5"), "4B",
        read(kSlow, mean(juxtapleural(kSolid), "5.0")), kJuxtapleuralNote);
    row("juxtapleural, stable, solid 5 mm, prior 4A",
        follow_up("stable", "juxtapleural").prior("4a").mm("solid", "5"), "3",
        read(stable_after(kPrior4A), mean(juxtapleural(kSolid), "5.0")), kJuxtapleuralNote);
    // The category would be 2 under either rule, so it is the note that shows which one was used:
    // a part-solid nodule does not qualify.
    row("juxtapleural, baseline, part-solid 5 mm", baseline("juxtapleural").mm("part-solid", "5"),
        "2", read(kBaselineScreen, mean(juxtapleural(kPartSolid), "5.0")), kJuxtapleuralNote);
    row("juxtapleural, baseline, part-solid 12 mm, solid 7 mm",
        baseline("juxtapleural").mm("part-solid", "12").component("7"), "4A",
        read(kBaselineScreen, with_component(mean(juxtapleural(kPartSolid), "12.0"), "7.0")),
        kJuxtapleuralNote);
    row("juxtapleural, new, part-solid 5 mm, solid 4 mm",
        follow_up("new", "juxtapleural").mm("part-solid", "5").component("4"), "4B",
        read(kNew, with_component(mean(juxtapleural(kPartSolid), "5.0"), "4.0")),
        kJuxtapleuralNote);
    row("juxtapleural, baseline, ground-glass 5 mm", baseline("juxtapleural").mm("nonsolid", "5"),
        "2", read(kBaselineScreen, mean(juxtapleural(kGroundGlass), "5.0")), kJuxtapleuralNote);
    row("juxtapleural, new, ground-glass 35 mm",
        follow_up("new", "juxtapleural").mm("nonsolid", "35"), "3",
        read(kNew, mean(juxtapleural(kGroundGlass), "35.0")), kJuxtapleuralNote);
    // The rule's limit in volume is 524 mm³, a ball of 10 mm. 500 stays below it and needs no
    // note; the new nodule of 600 in the next row is above it and becomes 4B.
    row("juxtapleural, baseline, solid 500 mm³", baseline("juxtapleural").mm3("solid", "500"), "2",
        read(kBaselineScreen, volume(juxtapleural(kSolid), "500")));
    row("juxtapleural, new, solid 600 mm³", follow_up("new", "juxtapleural").mm3("solid", "600"),
        "4B", read(kNew, volume(juxtapleural(kSolid), "600")), kJuxtapleuralNote);
    row("juxtapleural, growing, part-solid 1000 mm³, solid 5 mm",
        follow_up("growing", "juxtapleural").mm3("part-solid", "1000").component("5"), "4B",
        read(kGrowing, with_component(volume(juxtapleural(kPartSolid), "1000"), "5.0")),
        kJuxtapleuralNote);
    // A type that is read as solid must also count as solid for this rule, hence 2 without a note.
    row("juxtapleural, baseline, type outside the codes, 9 mm",
        baseline("juxtapleural").mm("Solid?", "9"), "2",
        read(kBaselineScreen, mean(juxtapleural(kSolid), "9.0")));
    // No nodule or a benign one: 1 at any exam; it reads no change.
    row("benign, baseline", baseline("benign"), "1", read(kBaselineScreen, kBenign));
    // The change is not chosen, which is an error for a nodule. A benign finding does not read it,
    // so the calculation goes through, and the detail says no more than "follow-up screen".
    row("benign, follow-up, change not chosen", follow_up("unspecified", "benign"), "1",
        read(kFollowUpScreen, kBenign));
    row("benign, follow-up, growing", follow_up("growing", "benign"), "1",
        read(kFollowUpScreen, kBenign));
    // As a nodule, this solid volume would be 4B. The type and size on the form have no say in a
    // benign finding and do not appear in the detail.
    row("benign, by volume", baseline("benign").mm3("solid", "20000"), "1",
        read(kBaselineScreen, kBenign));
    // A segmental or more proximal airway lesion.
    row("central airway, baseline", baseline("airway_central"), "4A",
        read(kBaselineScreen, kAirwayCentral));
    // A new lesion gets the same 4A as one at baseline, together with the ordinary advice for 4A.
    // The advice about bronchoscopy starts with 4B.
    row("central airway, new", follow_up("new", "airway_central"), "4A",
        read(kNew, kAirwayCentral));
    row("central airway, growing", follow_up("growing", "airway_central"), "4B",
        read(kGrowing, kAirwayCentral), kNoNotes, Advice::airway);
    row("central airway, slow", follow_up("slow", "airway_central"), "4B",
        read(kSlow, kAirwayCentral), kNoNotes, Advice::airway);
    row("central airway, stable, prior 1 or 2",
        follow_up("stable", "airway_central").prior("1_or_2"), "2",
        read(stable_after(kPrior1Or2), kAirwayCentral));
    // A lesion that persists after a prior 3 goes up to 4B, while a stable nodule with the same
    // prior goes down to 2.
    row("central airway, stable, prior 3", follow_up("stable", "airway_central").prior("3"), "4B",
        read(stable_after(kPrior3), kAirwayCentral), kNoNotes, Advice::airway);
    // The nodules' step from 4A down to 3 is not the airway lesion's.
    row("central airway, stable, prior 4A", follow_up("stable", "airway_central").prior("4a"), "4B",
        read(stable_after(kPrior4A), kAirwayCentral), kNoNotes, Advice::airway);
    row("central airway, stable, prior 4B benign",
        follow_up("stable", "airway_central").prior("4b_benign"), "2",
        read(stable_after(kPrior4BBenign), kAirwayCentral));
    row("central airway, stable, prior 4B not benign",
        follow_up("stable", "airway_central").prior("4b_not_benign"), "4B",
        read(stable_after(kPrior4BNotBenign), kAirwayCentral), kNoNotes, Advice::airway);
    // A subsegmental airway lesion reads no prior category.
    row("subsegmental airway, baseline", baseline("airway_subsegmental"), "2",
        read(kBaselineScreen, kAirwaySubsegmental));
    row("subsegmental airway, new", follow_up("new", "airway_subsegmental"), "2",
        read(kNew, kAirwaySubsegmental));
    // The form holds a prior category, but the expected text is kStable alone: a prior that was
    // not read must not be shown.
    row("subsegmental airway, stable", follow_up("stable", "airway_subsegmental").prior("4a"), "2",
        read(kStable, kAirwaySubsegmental));
    // The one result without a category. The advice then says so and refers to the radiologist's
    // reading.
    row("subsegmental airway, growing", follow_up("growing", "airway_subsegmental"), kNotClassified,
        read(kGrowing, kAirwaySubsegmental));
    row("subsegmental airway, slow", follow_up("slow", "airway_subsegmental"), kNotClassified,
        read(kSlow, kAirwaySubsegmental));
    // Category 0, each with its advice; they read no change.
    row("not evaluable, baseline", baseline("not_evaluable"), "0",
        read(kBaselineScreen, kNotEvaluable), kNoNotes, Advice::images_0a);
    row("not evaluable, follow-up", follow_up("unspecified", "not_evaluable"), "0",
        read(kFollowUpScreen, kNotEvaluable), kNoNotes, Advice::images_0a);
    row("prior pending, baseline", baseline("prior_pending"), "0",
        read(kBaselineScreen, kPriorPending), kNoNotes, Advice::comparison_0b);
    // "new" is on the form but not in the detail, as category 0 does not read the change. The
    // infection row at a follow-up does the same with "stable".
    row("prior pending, follow-up", follow_up("new", "prior_pending"), "0",
        read(kFollowUpScreen, kPriorPending), kNoNotes, Advice::comparison_0b);
    row("infection, baseline", baseline("infection"), "0", read(kBaselineScreen, kInfection),
        kNoNotes, Advice::infection_0c);
    row("infection, follow-up", follow_up("stable", "infection"), "0",
        read(kFollowUpScreen, kInfection), kNoNotes, Advice::infection_0c);
}

// The category is taken from the size as rounded and shown, so the text and the category cannot
// disagree. 5.949 mm shows 5.9 and is 2; 5.951 mm shows 6.0 and is 3, although both are under 6 as
// typed or nearly so.
void TestLungRads::size_borders_data() {
    add_line_columns();
    // The mean diameter to 0.1 mm, each border on both sides of its rounding.
    row("new, solid 3.949 mm", follow_up("new").mm("solid", "3.949"), "2",
        read(kNew, mean(kSolid, "3.9")));
    row("new, solid 3.951 mm", follow_up("new").mm("solid", "3.951"), "3",
        read(kNew, mean(kSolid, "4.0")));
    row("baseline, solid 5.949 mm", baseline().mm("solid", "5.949"), "2",
        read(kBaselineScreen, mean(kSolid, "5.9")));
    row("baseline, solid 5.951 mm", baseline().mm("solid", "5.951"), "3",
        read(kBaselineScreen, mean(kSolid, "6.0")));
    // The same two sizes in cm. They are converted to mm before the rounding; 0.5949 rounded to
    // one decimal while still in cm would become 0.6 and fall on the wrong side.
    row("baseline, solid 0.5949 cm", baseline().cm("solid", "0.5949"), "2",
        read(kBaselineScreen, mean(kSolid, "5.9")));
    row("baseline, solid 0.5951 cm", baseline().cm("solid", "0.5951"), "3",
        read(kBaselineScreen, mean(kSolid, "6.0")));
    row("new, solid 5.949 mm", follow_up("new").mm("solid", "5.949"), "3",
        read(kNew, mean(kSolid, "5.9")));
    row("new, solid 5.951 mm", follow_up("new").mm("solid", "5.951"), "4A",
        read(kNew, mean(kSolid, "6.0")));
    row("baseline, solid 7.949 mm", baseline().mm("solid", "7.949"), "3",
        read(kBaselineScreen, mean(kSolid, "7.9")));
    row("baseline, solid 7.951 mm", baseline().mm("solid", "7.951"), "4A",
        read(kBaselineScreen, mean(kSolid, "8.0")));
    row("growing, solid 7.949 mm", follow_up("growing").mm("solid", "7.949"), "4A",
        read(kGrowing, mean(kSolid, "7.9")));
    row("growing, solid 7.951 mm", follow_up("growing").mm("solid", "7.951"), "4B",
        read(kGrowing, mean(kSolid, "8.0")));
    row("juxtapleural, baseline, solid 9.949 mm", baseline("juxtapleural").mm("solid", "9.949"),
        "2", read(kBaselineScreen, mean(juxtapleural(kSolid), "9.9")));
    // 9.951 mm rounds to 10.0 and so leaves the juxtapleural rule. Category and note change
    // together: 2 without a note becomes 4A with it.
    row("juxtapleural, baseline, solid 9.951 mm", baseline("juxtapleural").mm("solid", "9.951"),
        "4A", read(kBaselineScreen, mean(juxtapleural(kSolid), "10.0")), kJuxtapleuralNote);
    row("baseline, solid 14.949 mm", baseline().mm("solid", "14.949"), "4A",
        read(kBaselineScreen, mean(kSolid, "14.9")));
    row("baseline, solid 14.951 mm", baseline().mm("solid", "14.951"), "4B",
        read(kBaselineScreen, mean(kSolid, "15.0")));
    row("baseline, ground-glass 29.949 mm", baseline().mm("nonsolid", "29.949"), "2",
        read(kBaselineScreen, mean(kGroundGlass, "29.9")));
    row("baseline, ground-glass 29.951 mm", baseline().mm("nonsolid", "29.951"), "3",
        read(kBaselineScreen, mean(kGroundGlass, "30.0")));
    // Typed at a tie: the value as stored decides, a cm value once times 10.
    row("tie, solid 5.95 mm", baseline().mm("solid", "5.95"), "3",
        read(kBaselineScreen, mean(kSolid, "6.0")));
    // Most decimals have no exact binary form, so a typed tie falls to one side. 5.95 is stored
    // slightly above and gives 6.0, while 0.595 times 10 ends slightly below and gives 5.9. The
    // same size can thus get 3 in mm and 2 in cm.
    row("tie, solid 0.595 cm", baseline().cm("solid", "0.595"), "2",
        read(kBaselineScreen, mean(kSolid, "5.9")));
    row("tie, solid 14.95 mm", baseline().mm("solid", "14.95"), "4A",
        read(kBaselineScreen, mean(kSolid, "14.9")));
    // Here the sides are swapped: 14.95 mm is stored below the tie and shows 14.9, while 1.495
    // times 10 ends above it and shows 15.0. Another way of converting the unit, such as dividing
    // by 0.1, could move these rows.
    row("tie, solid 1.495 cm", baseline().cm("solid", "1.495"), "4B",
        read(kBaselineScreen, mean(kSolid, "15.0")));
    row("tie, ground-glass 29.95 mm", baseline().mm("nonsolid", "29.95"), "2",
        read(kBaselineScreen, mean(kGroundGlass, "29.9")));
    row("tie, ground-glass 2.995 cm", baseline().cm("nonsolid", "2.995"), "3",
        read(kBaselineScreen, mean(kGroundGlass, "30.0")));
    // The volume to the whole mm³, each border on both sides of its rounding.
    row("new, solid 33.49 mm³", follow_up("new").mm3("solid", "33.49"), "2",
        read(kNew, volume(kSolid, "33")));
    // 33.51 rounds to 34, the volume border that goes with 4 mm, so a new nodule moves from 2 to
    // 3.
    row("new, solid 33.51 mm³", follow_up("new").mm3("solid", "33.51"), "3",
        read(kNew, volume(kSolid, "34")));
    row("baseline, solid 112.49 mm³", baseline().mm3("solid", "112.49"), "2",
        read(kBaselineScreen, volume(kSolid, "112")));
    row("baseline, solid 112.51 mm³", baseline().mm3("solid", "112.51"), "3",
        read(kBaselineScreen, volume(kSolid, "113")));
    // 0.11249 cm³ is 112.49 mm³. As with the diameter, the conversion comes before the rounding to
    // a whole number.
    row("baseline, solid 0.11249 cm³", baseline().cm3("solid", "0.11249"), "2",
        read(kBaselineScreen, volume(kSolid, "112")));
    row("baseline, solid 0.11251 cm³", baseline().cm3("solid", "0.11251"), "3",
        read(kBaselineScreen, volume(kSolid, "113")));
    row("baseline, solid 267.49 mm³", baseline().mm3("solid", "267.49"), "3",
        read(kBaselineScreen, volume(kSolid, "267")));
    row("baseline, solid 267.51 mm³", baseline().mm3("solid", "267.51"), "4A",
        read(kBaselineScreen, volume(kSolid, "268")));
    row("juxtapleural, baseline, solid 523.49 mm³", baseline("juxtapleural").mm3("solid", "523.49"),
        "2", read(kBaselineScreen, volume(juxtapleural(kSolid), "523")));
    row("juxtapleural, baseline, solid 523.51 mm³", baseline("juxtapleural").mm3("solid", "523.51"),
        "4A", read(kBaselineScreen, volume(juxtapleural(kSolid), "524")), kJuxtapleuralNote);
    row("baseline, solid 1766.49 mm³", baseline().mm3("solid", "1766.49"), "4A",
        read(kBaselineScreen, volume(kSolid, "1766")));
    row("baseline, solid 1766.51 mm³", baseline().mm3("solid", "1766.51"), "4B",
        read(kBaselineScreen, volume(kSolid, "1767")));
    row("baseline, ground-glass 14136.49 mm³", baseline().mm3("nonsolid", "14136.49"), "2",
        read(kBaselineScreen, volume(kGroundGlass, "14136")));
    // The largest border: 14136.51 rounds to 14137, the volume of a ball of 30 mm, and the
    // ground-glass nodule goes from 2 to 3.
    row("baseline, ground-glass 14136.51 mm³", baseline().mm3("nonsolid", "14136.51"), "3",
        read(kBaselineScreen, volume(kGroundGlass, "14137")));
    // Typed at a tie: to the even whole number.
    row("tie, solid 33.5 mm³", follow_up("new").mm3("solid", "33.5"), "3",
        read(kNew, volume(kSolid, "34")));
    // A half is stored exactly in binary, so this is a true tie. It goes down to the even 112 and
    // stays category 2; rounding halves up would give 113 and category 3.
    row("tie, solid 112.5 mm³", baseline().mm3("solid", "112.5"), "2",
        read(kBaselineScreen, volume(kSolid, "112")));
    // Here the even neighbour is the upper one, 268, so the same rule now raises the category to
    // 4A. The tie rows together catch a change to rounding halves up or down.
    row("tie, solid 267.5 mm³", baseline().mm3("solid", "267.5"), "4A",
        read(kBaselineScreen, volume(kSolid, "268")));
    row("tie, juxtapleural solid 523.5 mm³", baseline("juxtapleural").mm3("solid", "523.5"), "4A",
        read(kBaselineScreen, volume(juxtapleural(kSolid), "524")), kJuxtapleuralNote);
    row("tie, solid 1766.5 mm³", baseline().mm3("solid", "1766.5"), "4A",
        read(kBaselineScreen, volume(kSolid, "1766")));
    row("tie, ground-glass 14136.5 mm³", baseline().mm3("nonsolid", "14136.5"), "2",
        read(kBaselineScreen, volume(kGroundGlass, "14136")));
}

// Three questions about the component: where its borders lie, when it is read at all, and how
// large it may be. For the second, rows type "x", which would stop the calculation with an error
// if the step tried to read it.
void TestLungRads::solid_component_data() {
    add_line_columns();
    // The solid component to 0.1 mm, each of its borders on both sides of its rounding.
    row("new, part-solid 5 mm, solid 3.949 mm",
        follow_up("new").mm("part-solid", "5").component("3.949"), "3",
        read(kNew, with_component(mean(kPartSolid, "5.0"), "3.9")));
    // 3.951 rounds to 4.0, the border for new and growing nodules, and takes the result from 3
    // straight to 4B. The nodule itself is under 6 mm, so there is no 4A in between.
    row("new, part-solid 5 mm, solid 3.951 mm",
        follow_up("new").mm("part-solid", "5").component("3.951"), "4B",
        read(kNew, with_component(mean(kPartSolid, "5.0"), "4.0")));
    row("growing, part-solid 10 mm, solid 3.949 mm",
        follow_up("growing").mm("part-solid", "10").component("3.949"), "4A",
        read(kGrowing, with_component(mean(kPartSolid, "10.0"), "3.9")));
    row("growing, part-solid 10 mm, solid 3.951 mm",
        follow_up("growing").mm("part-solid", "10").component("3.951"), "4B",
        read(kGrowing, with_component(mean(kPartSolid, "10.0"), "4.0")));
    // At baseline the component's borders are 6 and 8 mm in place of the single one at 4. 5.949
    // rounds to 5.9 and stays 3.
    row("baseline, part-solid 10 mm, solid 5.949 mm",
        baseline().mm("part-solid", "10").component("5.949"), "3",
        read(kBaselineScreen, with_component(mean(kPartSolid, "10.0"), "5.9")));
    row("baseline, part-solid 10 mm, solid 5.951 mm",
        baseline().mm("part-solid", "10").component("5.951"), "4A",
        read(kBaselineScreen, with_component(mean(kPartSolid, "10.0"), "6.0")));
    // Typed at a tie: 5.95 is stored slightly above it and rounds to 6.0, as the same text does
    // for the nodule's own diameter.
    row("baseline, part-solid 10 mm, solid 5.95 mm",
        baseline().mm("part-solid", "10").component("5.95"), "4A",
        read(kBaselineScreen, with_component(mean(kPartSolid, "10.0"), "6.0")));
    row("baseline, part-solid 10 mm, solid 7.949 mm",
        baseline().mm("part-solid", "10").component("7.949"), "4A",
        read(kBaselineScreen, with_component(mean(kPartSolid, "10.0"), "7.9")));
    row("baseline, part-solid 10 mm, solid 7.951 mm",
        baseline().mm("part-solid", "10").component("7.951"), "4B",
        read(kBaselineScreen, with_component(mean(kPartSolid, "10.0"), "8.0")));
    row("baseline, part-solid 1000 mm³, solid 5.949 mm",
        baseline().mm3("part-solid", "1000").component("5.949"), "3",
        read(kBaselineScreen, with_component(volume(kPartSolid, "1000"), "5.9")));
    row("baseline, part-solid 1000 mm³, solid 5.951 mm",
        baseline().mm3("part-solid", "1000").component("5.951"), "4A",
        read(kBaselineScreen, with_component(volume(kPartSolid, "1000"), "6.0")));
    // Read from 6 mm (113 mm³) on at a baseline screen, and only then: below it any text will do.
    row("baseline, part-solid 5.949 mm, solid not read",
        baseline().mm("part-solid", "5.949").component("x"), "2",
        read(kBaselineScreen, mean(kPartSolid, "5.9")));
    // 5.951 shows 6.0, so from here on the component is read. The rounded size decides this, not
    // the typed one, which is still below 6.
    row("baseline, part-solid 5.951 mm, solid 3 mm",
        baseline().mm("part-solid", "5.951").component("3"), "3",
        read(kBaselineScreen, with_component(mean(kPartSolid, "6.0"), "3.0")));
    // The same border in volume: 112.49 rounds to 112 and the component is ignored, while 112.51
    // in the next row rounds to 113 and needs one.
    row("baseline, part-solid 112.49 mm³, solid not read",
        baseline().mm3("part-solid", "112.49").component("x"), "2",
        read(kBaselineScreen, volume(kPartSolid, "112")));
    row("baseline, part-solid 112.51 mm³, solid 3 mm",
        baseline().mm3("part-solid", "112.51").component("3"), "3",
        read(kBaselineScreen, with_component(volume(kPartSolid, "113"), "3.0")));
    row("new, part-solid 5.949 mm, solid 3 mm",
        follow_up("new").mm("part-solid", "5.949").component("3"), "3",
        read(kNew, with_component(mean(kPartSolid, "5.9"), "3.0")));
    // Compared with the row above, only the rounded total changes, from 5.9 to 6.0, and the same 3
    // mm component goes from 3 to 4A.
    row("new, part-solid 5.951 mm, solid 3 mm",
        follow_up("new").mm("part-solid", "5.951").component("3"), "4A",
        read(kNew, with_component(mean(kPartSolid, "6.0"), "3.0")));
    // Its limits: above 0 and at most the nodule, each as rounded; always in mm.
    row("solid 0.051 mm", baseline().mm("part-solid", "10").component("0.051"), "3",
        read(kBaselineScreen, with_component(mean(kPartSolid, "10.0"), "0.1")));
    // As typed, the component is larger than the nodule. Both round to 10.0, and the limit allows
    // equal values, so it is accepted.
    row("solid 10.04 mm in a nodule of 9.96 mm",
        baseline().mm("part-solid", "9.96").component("10.04"), "4B",
        read(kBaselineScreen, with_component(mean(kPartSolid, "10.0"), "10.0")));
    // A ball of 1000 mm³ measures 12.407 mm, so its limit is 12.4, and 12.449 rounds to just that.
    // The matching error row takes 12.451, which rounds to 12.5.
    row("solid 12.449 mm in a ball of 1000 mm³",
        baseline().mm3("part-solid", "1000").component("12.449"), "4B",
        read(kBaselineScreen, with_component(volume(kPartSolid, "1000"), "12.4")));
    // In volume mode the nodule's equivalent diameter, from the volume as typed: 1012 mm³ is a
    // ball of 12.456 mm, 199.5 mm³ one of 7.2496 mm (and 200 mm³ one of 7.256 mm).
    row("solid 12.5 mm in a ball of 1012 mm³",
        baseline().mm3("part-solid", "1012").component("12.5"), "4B",
        read(kBaselineScreen, with_component(volume(kPartSolid, "1012"), "12.5")));
    // The detail shows 200 mm³, but the limit comes from the typed 199.5 and is 7.2. This row sits
    // exactly at that limit; the error row with 7.3 shows that the rounded 200, which would allow
    // 7.3, is not used.
    row("solid 7.2 mm in a ball of 199.5 mm³",
        baseline().mm3("part-solid", "199.5").component("7.2"), "4A",
        read(kBaselineScreen, with_component(volume(kPartSolid, "200"), "7.2")));
    // The nodule's unit does not apply to the component: 9 means 9 mm, which fits into 12.0 mm.
    // Read as cm it would be far out of range.
    row("solid 9 mm in a nodule of 1.2 cm", baseline().cm("part-solid", "1.2").component("9"), "4B",
        read(kBaselineScreen, with_component(mean(kPartSolid, "12.0"), "9.0")));
    // Spaces around the number are accepted, and the detail shows the value with its own single
    // decimal, 4.5, not the text as typed.
    row("solid typed with spaces", baseline().mm("part-solid", "10").component(" 4.50 "), "3",
        read(kBaselineScreen, with_component(mean(kPartSolid, "10.0"), "4.5")));
    // A solid or ground-glass nodule reads none.
    row("new, solid 5 mm, solid component not read",
        follow_up("new").mm("solid", "5").component("x"), "3", read(kNew, mean(kSolid, "5.0")));
    row("growing, ground-glass 10 mm, solid component not read",
        follow_up("growing").mm("nonsolid", "10").component("x"), "2",
        read(kGrowing, mean(kGroundGlass, "10.0")));
    row("juxtapleural, baseline, solid 9 mm, solid component not read",
        baseline("juxtapleural").mm("solid", "9").component("x"), "2",
        read(kBaselineScreen, mean(juxtapleural(kSolid), "9.0")));
    // Nor a part-solid one that is slowly growing or stable, nor another finding.
    row("slow, part-solid 10 mm, solid not read",
        follow_up("slow").mm("part-solid", "10").component("x"), "4B",
        read(kSlow, mean(kPartSolid, "10.0")));
    row("stable, part-solid 10 mm, solid not read",
        follow_up("stable").prior("3").mm("part-solid", "10").component("x"), "2",
        read(stable_after(kPrior3), mean(kPartSolid, "10.0")));
    // The nodule fields still say part-solid and 10 mm, which would make the component necessary
    // for a nodule. An airway lesion does not look at them.
    row("central airway, part-solid, solid not read",
        baseline("airway_central").mm("part-solid", "10").component("x"), "4A",
        read(kBaselineScreen, kAirwayCentral));
}

// The two boxes act one after the other on a finished category. 4X replaces a category of 3 or
// more and otherwise leaves a note; S adds its letter and an advice line to whatever category
// there is.
void TestLungRads::modifiers_data() {
    add_line_columns();
    // 4X raises 3, 4A and 4B; on any other result the note says it changed nothing.
    row("4X on 0", baseline("not_evaluable").x(), "0", read(kBaselineScreen, kNotEvaluable),
        k4xNote, Advice::images_0a);
    // The result stays as it was, and k4xNote is the only trace of the ticked box. The rows on 0,
    // 2 and "not classified" expect the same.
    row("4X on 1", baseline("benign").x(), "1", read(kBaselineScreen, kBenign), k4xNote);
    row("4X on 2", baseline().mm("solid", "5").x(), "2", read(kBaselineScreen, mean(kSolid, "5.0")),
        k4xNote);
    row("4X on 3", baseline().mm("solid", "7").x(), "4X",
        read(kBaselineScreen, mean(kSolid, "7.0")));
    row("4X on 4A", baseline().mm("solid", "10").x(), "4X",
        read(kBaselineScreen, mean(kSolid, "10.0")));
    row("4X on 4B", baseline().mm("solid", "20").x(), "4X",
        read(kBaselineScreen, mean(kSolid, "20.0")));
    // The stable nodule first steps down from 4A to 3, and that 3 is then raised. 4X works on the
    // result of this screen, not on the prior category.
    row("4X on a stable 4A, now 3", follow_up("stable").prior("4a").mm("solid", "10").x(), "4X",
        read(stable_after(kPrior4A), mean(kSolid, "10.0")));
    // Without the box this lesion would be 4A with the ordinary advice. Raised to 4X, it takes the
    // airway lesion's own advice, as its 4B does.
    row("4X on a central airway 4A", baseline("airway_central").x(), "4X",
        read(kBaselineScreen, kAirwayCentral), kNoNotes, Advice::airway);
    row("4X on a central airway 4B", follow_up("growing", "airway_central").x(), "4X",
        read(kGrowing, kAirwayCentral), kNoNotes, Advice::airway);
    row("4X on not classified", follow_up("growing", "airway_subsegmental").x(), kNotClassified,
        read(kGrowing, kAirwaySubsegmental), k4xNote);
    // The box raised the category, so there is no 4X note, but the note about the juxtapleural
    // rule stays.
    row("4X on a juxtapleural 4A", baseline("juxtapleural").mm("solid", "12").x(), "4X",
        read(kBaselineScreen, mean(juxtapleural(kSolid), "12.0")), kJuxtapleuralNote);
    row("4X on a juxtapleural 2", baseline("juxtapleural").mm("solid", "9").x(), "2",
        read(kBaselineScreen, mean(juxtapleural(kSolid), "9.0")), k4xNote);
    // Both notes apply at once: ground-glass is outside the juxtapleural rule, and a category 2
    // cannot be raised. Joining the two flags gives an int, which is why the notes are passed as
    // int and not as the enum.
    row("4X on a juxtapleural ground-glass 2", baseline("juxtapleural").mm("nonsolid", "9").x(),
        "2", read(kBaselineScreen, mean(juxtapleural(kGroundGlass), "9.0")),
        kJuxtapleuralNote | k4xNote);
    // S on every category, with its advice line; never on "not classified".
    row("S on 0", follow_up("unspecified", "infection").s(), "0S",
        read(kFollowUpScreen, kInfection), kNoNotes, Advice::infection_0c);
    // The advice line about S follows from the letter in the expected category; expected_lines()
    // adds it, so the S rows name nothing else for it.
    row("S on 1", baseline("benign").s(), "1S", read(kBaselineScreen, kBenign));
    row("S on 2", baseline().mm("solid", "5").s(), "2S",
        read(kBaselineScreen, mean(kSolid, "5.0")));
    row("S on 3", baseline().mm("solid", "7").s(), "3S",
        read(kBaselineScreen, mean(kSolid, "7.0")));
    row("S on 4A", baseline().mm("solid", "10").s(), "4AS",
        read(kBaselineScreen, mean(kSolid, "10.0")));
    row("S on 4B", baseline().mm("solid", "20").s(), "4BS",
        read(kBaselineScreen, mean(kSolid, "20.0")));
    row("S on a central airway 4B", follow_up("slow", "airway_central").s(), "4BS",
        read(kSlow, kAirwayCentral), kNoNotes, Advice::airway);
    // The tick has no effect on the three texts: no letter, no advice line, and no note to say
    // that it was ignored.
    row("S on not classified", follow_up("slow", "airway_subsegmental").s(), kNotClassified,
        read(kSlow, kAirwaySubsegmental));
    // Both: 4X first, then S.
    row("4X and S on 4A", baseline().mm("solid", "10").x().s(), "4XS",
        read(kBaselineScreen, mean(kSolid, "10.0")));
    row("4X and S on a central airway 4B", follow_up("stable", "airway_central").prior("3").x().s(),
        "4XS", read(stable_after(kPrior3), kAirwayCentral), kNoNotes, Advice::airway);
    // The boxes are independent. 4X cannot raise a 2 and leaves its note, while S still applies
    // and gives 2S.
    row("4X and S on 2", baseline().mm("solid", "5").x().s(), "2S",
        read(kBaselineScreen, mean(kSolid, "5.0")), k4xNote);
    row("4X and S on 0", baseline("prior_pending").x().s(), "0S",
        read(kBaselineScreen, kPriorPending), k4xNote, Advice::comparison_0b);
    row("4X and S on not classified", follow_up("growing", "airway_subsegmental").x().s(),
        kNotClassified, read(kGrowing, kAirwaySubsegmental), k4xNote);
}

// The counterpart of codes_outside_their_lists_data(): the same kind of bad code, placed where the
// step has no use for it. The calculation must go through and the detail must not mention it. Rows
// without a size use the default solid nodule of 8.0 mm.
void TestLungRads::codes_read_only_where_used_data() {
    add_line_columns();
    // A change outside its list where no change is read.
    row("change outside its list at a baseline screen", baseline().change("larger"), "4A",
        read(kBaselineScreen, mean(kSolid, "8.0")));
    row("change outside its list for a benign finding", follow_up("larger", "benign"), "1",
        read(kFollowUpScreen, kBenign));
    row("change outside its list for an unevaluable scan", follow_up("larger", "not_evaluable"),
        "0", read(kFollowUpScreen, kNotEvaluable), kNoNotes, Advice::images_0a);
    // A prior category outside its list where none is read.
    row("prior outside its list at a baseline screen", baseline().prior("4x"), "4A",
        read(kBaselineScreen, mean(kSolid, "8.0")));
    // A new nodule has no prior category to read, so "4x" does no harm. At 8.0 mm it has reached
    // the top border for new nodules and is 4B, where the baseline row above gives 4A.
    row("prior outside its list for a new nodule", follow_up("new").prior("4x"), "4B",
        read(kNew, mean(kSolid, "8.0")));
    row("prior outside its list for a growing airway lesion",
        follow_up("growing", "airway_central").prior("4x"), "4B", read(kGrowing, kAirwayCentral),
        kNoNotes, Advice::airway);
    // The change is read here, but the prior is not. The same code for a stable central airway
    // lesion would be refused.
    row("prior outside its list for a stable subsegmental airway lesion",
        follow_up("stable", "airway_subsegmental").prior("4x"), "2",
        read(kStable, kAirwaySubsegmental));
    row("prior outside its list for an infection", follow_up("stable", "infection").prior("4x"),
        "0", read(kFollowUpScreen, kInfection), kNoNotes, Advice::infection_0c);
}

// The outcome must name the code that was refused, so each row lists it next to the form. QtTest
// stores a streamed string literal as a QString, which suits the column's type.
void TestLungRads::codes_outside_their_lists_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("code");
    QTest::newRow("exam") << FormInputs(Screen("Baseline", "nodule")) << "Baseline";
    // An empty exam is refused like any other code outside the list; it does not count as having
    // no screening exam, for which the code is "none".
    QTest::newRow("exam blank") << FormInputs(Screen("", "nodule")) << "";
    QTest::newRow("finding") << FormInputs(baseline("mass")) << "mass";
    QTest::newRow("finding at a follow-up screen")
        << FormInputs(follow_up("new", "Nodule")) << "Nodule";
    QTest::newRow("change of a nodule") << FormInputs(follow_up("larger")) << "larger";
    QTest::newRow("change of a juxtapleural nodule")
        << FormInputs(follow_up("larger", "juxtapleural")) << "larger";
    // Codes are compared with their capitals: "New" is not "new". The rows with "Baseline" and
    // "Nodule" check the same for the other two lists.
    QTest::newRow("change of a central airway lesion")
        << FormInputs(follow_up("New", "airway_central")) << "New";
    // An empty change is an unknown code, whereas "unspecified" is a known one that leads to the
    // message asking the user to choose. The two end in different kinds of outcome.
    QTest::newRow("change of a subsegmental airway lesion")
        << FormInputs(follow_up("", "airway_subsegmental")) << "";
    QTest::newRow("prior of a stable nodule")
        << FormInputs(follow_up("stable").prior("4x")) << "4x";
    QTest::newRow("prior of a stable juxtapleural nodule")
        << FormInputs(follow_up("stable", "juxtapleural").prior("4B")) << "4B";
    // Categories 1 and 2 share the single code 1_or_2, so "2" by itself is not in the list.
    QTest::newRow("prior of a stable central airway lesion")
        << FormInputs(follow_up("stable", "airway_central").prior("2")) << "2";
}

// Expects the calculation to stop with UnknownCode. An input error or a finished result fails the
// row, even if the form was refused for a related reason.
void TestLungRads::codes_outside_their_lists() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, code);
    const CalculationOutcome outcome = calculate_form(inputs);
    const auto* unknown = std::get_if<UnknownCode>(&outcome);
    QVERIFY2(unknown != nullptr, qPrintable(stopped_by(outcome)));
    QCOMPARE(QString::fromStdString(unknown->code), code);
}

// Each row gives the full text of the error box and the field it belongs to. Several forms hold
// more than one mistake on purpose, and the expected message shows which check comes first.
void TestLungRads::input_errors_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<const TextField*>("field");
    // Stores the address of the field, because the test compares addresses. The argument must
    // therefore be one of the form's own field objects and not a copy of it.
    const auto error = [](const char* name, const FormInputs& inputs, const QString& message,
                          const TextField& field) {
        QTest::newRow(name) << inputs << message << &field;
    };
    // The change not chosen, for each finding that reads it.
    error("change not chosen, nodule", follow_up("unspecified"), kChangeNotChosen,
          lungrads::change);
    error("change not chosen, nodule by volume", follow_up("unspecified").mm3("solid", "100"),
          kChangeNotChosen, lungrads::change);
    error("change not chosen, juxtapleural", follow_up("unspecified", "juxtapleural"),
          kChangeNotChosen, lungrads::change);
    error("change not chosen, central airway", follow_up("unspecified", "airway_central"),
          kChangeNotChosen, lungrads::change);
    error("change not chosen, subsegmental airway", follow_up("unspecified", "airway_subsegmental"),
          kChangeNotChosen, lungrads::change);
    // Before the prior category and the solid component are read.
    error("change not chosen before the other codes and the solid component",
          follow_up("unspecified").prior("4x").mm("part-solid", "10").component("x"),
          kChangeNotChosen, lungrads::change);
    // The solid component where it is read: a text that is no number.
    error("solid not a number", baseline().mm("part-solid", "10").component("abc"),
          solid_unread(not_number("abc")), lungrads::solid);
    // The text must be a number and nothing else, so "4 mm" is refused although the field is in
    // mm. The component is read here at 5 mm because the nodule is new.
    error("solid with its unit", follow_up("new").mm("part-solid", "5").component("4 mm"),
          solid_unread(not_number("4 mm")), lungrads::solid);
    // No component is set, so the form's default applies; it is blank and must be reported as
    // missing.
    error("solid blank", follow_up("growing").mm("part-solid", "10"),
          solid_unread_blank(not_number("")), lungrads::solid);
    // Spaces alone count as blank and get the "required" line, yet the reader's line repeats them
    // as typed.
    error("solid spaces", baseline().mm3("part-solid", "1000").component("  "),
          solid_unread_blank(not_number("  ")), lungrads::solid);
    error("solid blank, juxtapleural part-solid",
          follow_up("new", "juxtapleural").mm("part-solid", "5").component(""),
          solid_unread_blank(not_number("")), lungrads::solid);
    // Out of range: above 0 and at most the nodule's rounded diameter, each as rounded.
    error("solid 0", baseline().mm("part-solid", "10").component("0"), solid_out_of_range("10.0"),
          lungrads::solid);
    // The lower limit is checked after rounding as well: 0.049 becomes 0.0 and is refused, while
    // 0.051, accepted in solid_component_data(), becomes 0.1.
    error("solid 0.049, 0.0 when rounded", baseline().mm("part-solid", "10").component("0.049"),
          solid_out_of_range("10.0"), lungrads::solid);
    error("solid -1", baseline().mm("part-solid", "10").component("-1"), solid_out_of_range("10.0"),
          lungrads::solid);
    // The reader takes "nan" for a number, so it is the range check that must refuse it. Any
    // comparison with NaN is false, so a check written as "too small or too large" would let it
    // through; it has to ask whether the value is inside the range.
    error("solid nan", baseline().mm("part-solid", "10").component("nan"),
          solid_out_of_range("10.0"), lungrads::solid);
    error("solid inf", baseline().mm("part-solid", "10").component("inf"),
          solid_out_of_range("10.0"), lungrads::solid);
    // Typed sizes of 9.96 and 10.051 round to 10.0 and 10.1, so the component is over the limit.
    // With 10.04 it still passes.
    error("solid 10.051 in a nodule of 9.96 mm",
          baseline().mm("part-solid", "9.96").component("10.051"), solid_out_of_range("10.0"),
          lungrads::solid);
    // The limit can also fall below the typed size: 5.049 rounds to 5.0, and the message names
    // that value.
    error("solid 5.1 in a new nodule of 5.049 mm",
          follow_up("new").mm("part-solid", "5.049").component("5.1"), solid_out_of_range("5.0"),
          lungrads::solid);
    error("solid 12.1 in a nodule of 1.2 cm", baseline().cm("part-solid", "1.2").component("12.1"),
          solid_out_of_range("12.0"), lungrads::solid);
    // In volume mode, above the equivalent diameter: 1000 mm³ is a ball of 12.407 mm.
    error("solid 12.451 in a ball of 1000 mm³",
          baseline().mm3("part-solid", "1000").component("12.451"), solid_out_of_range("12.4"),
          lungrads::solid);
    // This row tells the typed volume from the shown one. 199.5 mm³ is a ball of 7.2496 mm and
    // allows 7.2; the shown 200 would give 7.256 and allow 7.3.
    error("solid 7.3 in a ball of 199.5 mm³, shown as 200 mm³",
          baseline().mm3("part-solid", "199.5").component("7.3"), solid_out_of_range("7.2"),
          lungrads::solid);
    // 1 cm³ is 1000 mm³, so the limit is 12.4 as in the row before the last. It must be stated in
    // mm although the volume was typed in cm³.
    error("solid 12.5 in a ball of 1 cm³",
          follow_up("growing").cm3("part-solid", "1").component("12.5"), solid_out_of_range("12.4"),
          lungrads::solid);
    // After every check of the steps before it: the Brock checks, whatever the finding, and the
    // growth checks.
    error("after the Brock count", follow_up("unspecified").set(field::count, "0"),
          "結節數量/ Count out of range\n"
          "欄位：結節數量（須為整數，至少 1，至多 100） / Field: Nodule count (a whole number, at "
          "least 1, at most 100)",
          field::count);
    // The benign finding needs no size, and its unchosen change is no mistake. The blank diameter
    // still stops the calculation, because the Brock step checks it before this step is reached.
    error("after the Brock size, for a finding that is no nodule",
          follow_up("unspecified", "benign").set(field::size, ""),
          "結節直徑：必填 / Nodule diameter: required\n"
          "不是有效的數字：「」/ Not a valid number: \"\"\n"
          "欄位：結節直徑 / Field: Nodule diameter",
          field::size);
    // Both the age and the component are wrong. Only the age is reported, as the calculation ends
    // at the first error.
    error("solid after the Brock age",
          baseline().mm("part-solid", "10").component("").set(field::age, "130"),
          "年齡/ Age out of range\n"
          "欄位：年齡（須大於 0，至多 120） / Field: Age (more than 0, at most 120)",
          field::age);
    // With a first size and the days filled in, the growth step also needs the later size. That
    // message must come before the one about the change, which is not chosen either.
    error("after the growth sizes",
          follow_up("unspecified").set(growth::vdt_first, "8").set(growth::vdt_days, "30"),
          "本次大小：必填 / Later size: required\n"
          "不是有效的數字：「」/ Not a valid number: \"\"\n"
          "欄位：本次大小 / Field: Later size",
          growth::vdt_second);
    // The growth inputs are complete except for the days, which are no whole number. The component
    // of 0 would be out of range, but that check comes later.
    error("solid after the growth days",
          baseline()
              .mm("part-solid", "10")
              .component("0")
              .set(growth::vdt_first, "8")
              .set(growth::vdt_second, "9")
              .set(growth::vdt_days, "x"),
          "不是有效的整數：「x」/ Not a valid whole number: \"x\"\n"
          "欄位：間隔天數 / Field: Interval in days",
          growth::vdt_days);
}

// Fails if the calculation succeeds or stops for an unknown code, then compares the message and
// the field separately: the right text attached to the wrong field is a failure too.
void TestLungRads::input_errors() {
    QFETCH(FormInputs, inputs);
    QFETCH(QString, message);
    QFETCH(const TextField*, field);
    const CalculationOutcome outcome = calculate_form(inputs);
    const auto* error = std::get_if<InputError>(&outcome);
    QVERIFY2(error != nullptr, qPrintable(stopped_by(outcome)));
    QCOMPARE(QString::fromStdString(error->message), message);
    // Compares addresses, so the field must be the very object the form uses. On a difference the
    // log shows the name of the field that was reported; it is built from pointer and length, so
    // the name need not end in a null character.
    QVERIFY2(error->field == field,
             qPrintable(QString::fromUtf8(error->field->name.data(), error->field->name.size())));
}

// Without a screening exam the step has to stay silent and must not refuse anything either. The
// rows fill the section with valid inputs, with codes outside their lists, and with inputs that
// would be errors at a follow-up screen.
void TestLungRads::no_lines_without_a_screening_exam_data() {
    QTest::addColumn<FormInputs>("inputs");
    // An untouched form has to calculate without an error, and its default exam must be one that
    // gives this step no lines.
    QTest::newRow("window defaults") << FormInputs{};
    QTest::newRow("every other input of the section set")
        << FormInputs(Screen("none", "juxtapleural")
                          .change("growing")
                          .prior("4a")
                          .component("3")
                          .mm("part-solid", "10")
                          .x()
                          .s());
    // While not due it reads none of its other inputs.
    QTest::newRow("every other code outside its list")
        << FormInputs(Screen("none", "mass").change("larger").prior("4x").component("x").x().s());
    // At a follow-up screen this form would stop twice over, for the unchosen change and for the
    // blank solid component.
    QTest::newRow("a follow-up's inputs left unchosen")
        << FormInputs(Screen("none", "nodule").change("unspecified").mm("part-solid", "10"));
}

// Expects a finished result in which this step has three empty texts on each page. The checks
// after that make sure that the rest of the calculation did take place.
void TestLungRads::no_lines_without_a_screening_exam() {
    QFETCH(FormInputs, inputs);
    const CalculationOutcome outcome = calculate_form(inputs);
    const auto* result = std::get_if<CalculationResult>(&outcome);
    QVERIFY2(result != nullptr, qPrintable(stopped_by(outcome)));
    QCOMPARE(lines(result->zh.of(&kLungRadsStep)), kNoLines);
    QCOMPARE(lines(result->en.of(&kLungRadsStep)), kNoLines);
    // The steps before it have their lines, and the record none of the section's inputs.
    QVERIFY(!result->en.of(&kBrockStep).result.empty());
    // Guards against a result that is empty as a whole, which would pass the comparisons above
    // without showing anything about this step.
    QVERIFY(!result->en.of(&kFleischnerStep).result.empty());
    // Pairs each page with the labels in its own language. The pages are held by pointer, so they
    // are not copied into the list.
    for (const auto& [page, labels] :
         {std::pair{&result->zh, kZhLabels}, std::pair{&result->en, kEnLabels}}) {
        for (const QString& row : recorded(page->inputs)) {
            // The part before the first tab is the label. It is compared as a whole with the
            // section's labels, and the full row goes into the message on failure.
            QVERIFY2(!labels.contains(row.section('\t', 0, 0)), qPrintable(row));
        }
    }
}

// The record lists what the step actually read, which makes it a second check on the rules above:
// an input that was ignored must not appear. The values are the words of the form's choices, not
// the codes, and the component is the typed text.
void TestLungRads::recorded_inputs_data() {
    QTest::addColumn<FormInputs>("inputs");
    QTest::addColumn<QStringList>("zh");  // the step's rows of the record, "label<tab>value"
    QTest::addColumn<QStringList>("en");
    // The exam, the finding, what of the change, the prior and the solid component was read, then
    // the two boxes, always read.
    const auto rows = [](const QStringList& zh_values, const QStringList& en_values,
                         const QList<int>& fields) {
        QStringList zh;
        QStringList en;
        // Value i belongs to the label numbered fields[i], so the three lists in a row must have
        // the same length. The order of the fields is also the expected order in the record.
        for (qsizetype i = 0; i < fields.size(); ++i) {
            zh << kZhLabels.at(fields.at(i)) + '\t' + zh_values.at(i);
            en << kEnLabels.at(fields.at(i)) + '\t' + en_values.at(i);
        }
        return std::pair{zh, en};
    };
    // The numbers 0 to 6 are positions in kZhLabels and kEnLabels, so the order here must follow
    // those lists. A plain enum is used because its names turn into int without a cast.
    enum { exam, finding, change, prior, solid, x, s };
    const auto add = [](const char* name, const FormInputs& inputs,
                        const std::pair<QStringList, QStringList>& expected) {
        QTest::newRow(name) << inputs << expected.first << expected.second;
    };
    // Unticked boxes are recorded as "No", so the two last rows are there for every screening
    // exam. The change, the prior and the component are missing, as none was read.
    add("baseline, solid nodule", baseline().mm("solid", "5"),
        rows({"首次（基準）篩檢", "結節（上方的型態與大小）", "無", "無"},
             {"Baseline screen", "Nodule (type and size above)", "No", "No"},
             {exam, finding, x, s}));
    // Only the outer spaces are dropped: " 4.50 " is recorded as "4.50". The detail line shows the
    // same input as 4.5, so the record must not be built from the rounded value.
    add("baseline, part-solid with its solid component, both boxes",
        baseline().mm("part-solid", "10").component(" 4.50 ").x().s(),
        rows({"首次（基準）篩檢", "結節（上方的型態與大小）", "4.50", "有", "有"},
             {"Baseline screen", "Nodule (type and size above)", "4.50", "Yes", "Yes"},
             {exam, finding, solid, x, s}));
    // A component was typed, but under 6 mm at baseline it is not read and so must not appear in
    // the record.
    add("baseline, part-solid under 6 mm, solid component not read",
        baseline().mm("part-solid", "5").component("4"),
        rows({"首次（基準）篩檢", "結節（上方的型態與大小）", "無", "無"},
             {"Baseline screen", "Nodule (type and size above)", "No", "No"},
             {exam, finding, x, s}));
    add("baseline, benign, change and prior not read",
        baseline("benign").change("stable").prior("3").s(),
        rows({"首次（基準）篩檢", "無結節，或具良性鈣化或含脂肪的結節", "無", "有"},
             {"Baseline screen", "No nodule, or a nodule with benign calcification or fat", "No",
              "Yes"},
             {exam, finding, x, s}));
    // The component is recorded here although the nodule is under 6 mm, since a new one is read at
    // any size. It stands directly after the change, as there is no prior.
    add("new part-solid, by volume", follow_up("new").mm3("part-solid", "100").component("3"),
        rows({"追蹤篩檢", "結節（上方的型態與大小）", "新出現", "3", "無", "無"},
             {"Follow-up screen", "Nodule (type and size above)", "New", "3", "No", "No"},
             {exam, finding, change, solid, x, s}));
    // Checks the long wording of the two choices: the record uses the form's full text, where the
    // detail says only "growing" and "juxtapleural solid".
    add("growing solid, juxtapleural", follow_up("growing", "juxtapleural").mm("solid", "5").x(),
        rows({"追蹤篩檢", "胸膜旁實性結節：邊緣平滑，呈卵圓、透鏡或三角形",
              "生長：12 個月內平均直徑（部份實性結節為其實性部分）增加超過 1.5 mm", "有", "無"},
             {"Follow-up screen",
              "Juxtapleural solid nodule: smooth margins, oval, lentiform or triangular",
              "Growing: mean diameter (of a part-solid nodule, its solid component) up by more "
              "than 1.5 mm within 12 months",
              "Yes", "No"},
             {exam, finding, change, x, s}));
    add("slowly growing part-solid, solid component not read",
        follow_up("slow").mm("part-solid", "10").component("3"),
        rows({"追蹤篩檢", "結節（上方的型態與大小）", "多次篩檢間緩慢生長", "無", "無"},
             {"Follow-up screen", "Nodule (type and size above)",
              "Slowly growing over several screens", "No", "No"},
             {exam, finding, change, x, s}));
    // The prior follows the change. The component was typed but is left out, because a stable
    // nodule goes by its prior category.
    add("stable nodule with its prior",
        follow_up("stable").prior("4b_benign").mm("part-solid", "10").component("3"),
        rows({"追蹤篩檢", "結節（上方的型態與大小）", "穩定或縮小", "4B 類，檢查後證實為良性", "無",
              "無"},
             {"Follow-up screen", "Nodule (type and size above)", "Stable or smaller",
              "Category 4B, proven benign after work-up", "No", "No"},
             {exam, finding, change, prior, x, s}));
    add("stable central airway lesion with its prior",
        follow_up("stable", "airway_central").prior("4b_not_benign"),
        rows(
            {"追蹤篩檢", "氣道病灶：節段或更近端", "穩定或縮小", "4B 類，未證實為良性", "無", "無"},
            {"Follow-up screen", "Airway lesion: segmental or more proximal", "Stable or smaller",
             "Category 4B, not proven benign", "No", "No"},
            {exam, finding, change, prior, x, s}));
    // The prior on the form is missing from the record, just as it is missing from the detail line
    // of this finding.
    add("stable subsegmental airway lesion, prior not read",
        follow_up("stable", "airway_subsegmental").prior("3"),
        rows({"追蹤篩檢", "氣道病灶：次節段", "穩定或縮小", "無", "無"},
             {"Follow-up screen", "Airway lesion: subsegmental", "Stable or smaller", "No", "No"},
             {exam, finding, change, x, s}));
    // Category 0 reads neither change nor prior, but both boxes are recorded as ticked, even
    // though 4X cannot raise a 0.
    add("follow-up, prior pending, change not read",
        follow_up("unspecified", "prior_pending").x().s(),
        rows({"追蹤篩檢", "正在調閱先前的胸部 CT 以供比較", "有", "有"},
             {"Follow-up screen", "Prior chest CT being located for comparison", "Yes", "Yes"},
             {exam, finding, x, s}));
}

// Compares the end of the record from the exam's row on, for both languages. As whole lists are
// compared, a row that is missing, extra or out of order fails the test.
void TestLungRads::recorded_inputs() {
    QFETCH(FormInputs, inputs);
    QFETCH(QStringList, zh);
    QFETCH(QStringList, en);
    const CalculationOutcome outcome = calculate_form(inputs);
    const auto* result = std::get_if<CalculationResult>(&outcome);
    QVERIFY2(result != nullptr, qPrintable(stopped_by(outcome)));
    QCOMPARE(step_rows(result->zh, kZhLabels.first()), zh);
    QCOMPARE(step_rows(result->en, kEnLabels.first()), en);
}

// Starts the tests without creating an application object, so code that needs one cannot run here.
// The include below brings in the code that moc makes for the class; it is needed because a class
// with Q_OBJECT is defined in a source file, and it has to come after the class.
QTEST_APPLESS_MAIN(TestLungRads)
#include "test_lungrads.moc"
