// The window's sections after the Brock result: the risk after PET-CT, the growth between two
// scans and the follow-up, on both pages over the shared input state, driven through the widgets
// as a user would.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QtTest>
#include <span>

#include "form_driver.h"
#include "steps/brock/brock_texts.h"
#include "steps/fleischner/fleischner_texts.h"
#include "steps/growth/growth_texts.h"
#include "steps/herder/herder_texts.h"
#include "steps/step_list.h"
#include "text/texts.h"
#include "window/app.h"
#include "window/qt_text.h"
#include "window/scroll_page.h"
#include "window/wrap_label.h"
#include "window_fixture.h"
#include "window_test_helpers.h"

using namespace pelmira;

namespace {

// A page, Chinese first, as the notebook orders them.
constexpr std::array kLanguages{Language::zh, Language::en};

// The steps after the Brock estimate, which have their own sections.
std::span<const Step> later_steps() {
    // Leaves out the first entry of kSteps, so it depends on the Brock step standing there. With
    // another order it would drop the wrong section.
    return std::span(kSteps).subspan(1);
}

// The growth section's entries by their names in the input state.
const TextField& growth_entry(const QString& name) {
    // Only the typed entries are listed. The unit is a list, not a line edit, so its name is not
    // found here.
    for (const TextField* field : {&growth::vdt_first, &growth::vdt_second, &growth::vdt_days}) {
        if (qtext(field->name) == name) {
            return *field;
        }
    }
    // qFatal ends the whole test program, so no return is needed after it and a misspelt name in a
    // data row can't pass unnoticed.
    qFatal("no growth entry is named %s", qPrintable(name));
}

}  // namespace

// QObject has to be the first base, because moc expects it there. Each test works on a newly
// opened window: it sets the shared state or drives one page's widgets, calculates, then reads the
// lines and widgets of both pages.
class TestPathwayWindow : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    // Qt Test finds these four by name. The first two run once around the whole class, while init
    // and cleanup run around each test and around each data row, so no row inherits inputs or
    // results from the one before.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sections_start_empty_then_show_their_lines();
    void buttons_and_unit_are_shared();
    void every_calculate_button_fills_every_step_data();
    void every_calculate_button_fills_every_step();
    void enter_in_a_growth_entry_calculates_data();
    void enter_in_a_growth_entry_calculates();
    void growth_error_leaves_every_line_as_it_was_data();
    void growth_error_leaves_every_line_as_it_was();
    void steps_without_inputs_empty_their_lines();
    void reset_restores_the_pathway_defaults();
    void copy_takes_every_step_in_order();
    void fields_are_named_for_screen_readers();
    void form_fits_the_usual_width_data();
    void form_fits_the_usual_width();
    void uptake_is_a_radio_group();
    void follow_up_risk_is_shared_and_reset();

private:
    // The index is the notebook's, and it is also the index into kLanguages: 0 is the Chinese page
    // and 1 the English one. Changing the order of the tabs means changing that array too.
    QWidget* page(int index) { return app->notebook->widget(index); }
    QWidget* zh() { return page(0); }
    QWidget* en() { return page(1); }
    FormDriver form(int index) { return FormDriver(page(index)); }
    // A step's result, advice and detail line on a page.
    QList<QLabel*> lines_of(int index, Step step) {
        // The order matters to the callers: texts_of keeps it, and the copy test expects the
        // clipboard to hold the lines in the same order.
        const FormDriver driver = form(index);
        return {driver.result_line(step), driver.advice_line(step), driver.detail_line(step)};
    }
    // Every line of a page, step by step in the page's order.
    QStringList texts_of(int index) {
        // Empty lines are kept, so two snapshots of a page match entry by entry. Callers that want
        // just the lines with text filter them out themselves.
        QStringList texts;
        for (const Step step : kSteps) {
            for (QLabel* line : lines_of(index, step)) {
                texts.append(line->text());
            }
        }
        return texts;
    }
};

void TestPathwayWindow::initTestCase() {
    // A failure in initTestCase stops Qt Test from running the other tests of the class.
    QVERIFY(hide_pictures());
}

void TestPathwayWindow::cleanupTestCase() {
    show_pictures_again();
}

void TestPathwayWindow::init() {
    // When this fails, Qt Test doesn't run the body of the test, so the tests can use app without
    // checking it first.
    QVERIFY(open_window());
}

void TestPathwayWindow::cleanup() {
    // This reset belongs to the smart pointer and lets go of the window. It is not
    // app->on_reset(), which puts the inputs back to their defaults. The clipboard outlives the
    // window, so it is cleared as well, or text copied by one test could satisfy the next.
    app.reset();
    QGuiApplication::clipboard()->clear();
}

void TestPathwayWindow::sections_start_empty_then_show_their_lines() {
    for (int index : {0, 1}) {
        for (const Step step : later_steps()) {
            const QByteArray heading = qtext(step->texts(kLanguages[index]).heading).toUtf8();
            // A step that declares no heading passes at once. For the others a label with the
            // heading in the page's own language has to be found.
            QVERIFY2(!step->shows_heading ||
                         form(index).label_showing(step->texts(kLanguages[index]).heading),
                     heading.constData());
            // Without a result a section's lines are empty, keeping their room for the result.
            for (QLabel* line : lines_of(index, step)) {
                QVERIFY2(line, heading.constData());
                QCOMPARE(line->text(), QString());
                // isVisibleTo asks whether the line would show if its page did. Plain isVisible
                // would be false for the page that is not in front.
                QVERIFY2(line->isVisibleTo(page(index)), qPrintable(line->objectName()));
            }
        }
        QVERIFY(form(index).choice(herder::uptake, code::not_done)->isChecked());
    }

    // With results, each section stands between the detail line of the one before and the
    // disclaimer (on the page in front, which is laid out).
    fill_every_step(app->state());
    app->on_calc();
    // Heights are taken relative to the page, so lines nested in different widgets can be
    // compared. A hidden line gives -1, so a hidden result line can't come out below a detail line
    // laid out at 0 or lower down the page.
    const auto top = [this](QLabel* line) {
        return line->isVisibleTo(zh()) ? line->mapTo(zh(), QPoint()).y() : -1;
    };
    // Starts at 1 because each step is compared with the one before it, i - 1.
    for (std::size_t i = 1; i < kStepCount; ++i) {
        QVERIFY2(top(form(0).detail_line(kSteps[i - 1])) < top(form(0).result_line(kSteps[i])),
                 qPrintable(form(0).result_line(kSteps[i])->objectName()));
    }
    QLabel* disclaimer = form(0).label_showing(texts_for(Language::zh).page.disclaimer);
    QVERIFY(disclaimer);
    QVERIFY(top(form(0).detail_line(kSteps.back())) < disclaimer->mapTo(zh(), QPoint()).y());
}

void TestPathwayWindow::buttons_and_unit_are_shared() {
    InputState& state = app->state();
    // A click on one page is followed along its whole path: into the shared state, then out to the
    // twin on the other page. The second box goes the opposite way, from Chinese to English.
    form(1).check(herder::smoker)->click();
    QVERIFY(state.var(herder::smoker).get());
    QVERIFY(form(0).check(herder::smoker)->isChecked());
    form(0).check(herder::extrathoracic_cancer)->click();
    QVERIFY(state.var(herder::extrathoracic_cancer).get());
    QVERIFY(form(1).check(herder::extrathoracic_cancer)->isChecked());

    // Every uptake in turn, from the page that alternates, the default (PET-CT not done) last.
    const std::span<const std::string_view> codes = herder::uptake.codes;
    // Counting from 1 and taking the remainder visits the first code at the end: with five codes,
    // i = 1 to 5 picks 1, 2, 3, 4, 0. The first code is already selected at the start, so clicking
    // it first would show nothing.
    for (std::size_t i = 1; i <= codes.size(); ++i) {
        const std::string_view code = codes[i % codes.size()];
        // Odd turns click on the Chinese page and even ones on the English page, so the choice is
        // carried over in both directions.
        const int from = i % 2 == 1 ? 0 : 1;
        auto* clicked = form(from).choice(herder::uptake, code);
        auto* twin = form(1 - from).choice(herder::uptake, code);
        QVERIFY(clicked && twin);
        clicked->click();
        QCOMPARE(state.var(herder::uptake).get(), qtext(code));
        QVERIFY(twin->isChecked());
    }

    auto* zh_unit = form(0).list(growth::vdt_unit);
    auto* en_unit = form(1).list(growth::vdt_unit);
    QVERIFY(zh_unit && en_unit);
    QVERIFY(!zh_unit->isEditable());
    QStringList units;
    for (int i = 0; i < en_unit->count(); ++i) {
        units.append(en_unit->itemText(i));
    }
    const PageTexts& en_texts = texts_for(Language::en).page;
    // The order of the entries is checked along with their texts, since the lists are compared
    // position by position.
    QCOMPARE(units, QStringList({qtext(en_texts.unit_mm), qtext(en_texts.unit_cm),
                                 qtext(en_texts.unit_mm3), qtext(en_texts.unit_cm3)}));
    QCOMPARE(en_unit->currentText(), qtext(en_texts.unit_mm));
    // The entry is looked up by the code stored with it, not by its text, which depends on the
    // language. findData gives -1 when nothing matches, hence the check below.
    const int cm3 = zh_unit->findData(qtext(code::cm3));
    QVERIFY(cm3 >= 0);
    zh_unit->setCurrentIndex(cm3);
    // setCurrentIndex doesn't send activated, which Qt keeps for a choice made by the user.
    // Without this emit the test would not act as a user's choice does.
    emit zh_unit->activated(cm3);
    QCOMPARE(state.var(growth::vdt_unit).get(), qtext(code::cm3));
    QCOMPARE(en_unit->currentText(), qtext(en_texts.unit_cm3));
}

void TestPathwayWindow::every_calculate_button_fills_every_step_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("step");
    for (int page : {0, 1}) {
        for (std::size_t step = 0; step < kStepCount; ++step) {
            // One row for each pair of page and step. The casts to int fit the %d in the row's
            // name and the type of the column, and the name counts buttons from 1.
            QTest::addRow("%s page, button %d", page == 0 ? "Chinese" : "English", int(step) + 1)
                << page << int(step);
        }
    }
}

void TestPathwayWindow::every_calculate_button_fills_every_step() {
    QFETCH(int, page);
    QFETCH(int, step);
    fill_every_step(app->state());
    app->notebook->setCurrentIndex(page);
    // One Calculate button for each step, and no other.
    const QString calculate = qtext(texts_for(kLanguages[page]).page.calculate);
    qsizetype calculate_buttons = 0;
    // this-> is needed because the fetched int page hides the member function of the same name.
    for (QPushButton* button : this->page(page)->findChildren<QPushButton*>()) {
        calculate_buttons += button->text() == calculate ? 1 : 0;
    }
    // Both sides of QCOMPARE need the same type, so the step count is converted. Counting by text
    // also catches a second button with the same caption, which looking up one step's button would
    // not show.
    QCOMPARE(calculate_buttons, qsizetype(kStepCount));
    QPushButton* button = form(page).calculate(kSteps[step]);
    QVERIFY(button);
    button->click();
    QVERIFY(messages.isEmpty());

    const HerderTexts& herder_zh = herder_texts(Language::zh);
    const HerderTexts& herder_en = herder_texts(Language::en);
    // The results are read on both pages and for several steps, whichever button was pressed,
    // because one press has to calculate the whole form.
    QCOMPARE(form(0).result_line(&kHerderStep)->text(),
             QString::fromStdString(herder_zh.result.fill("52.92")));
    QCOMPARE(form(1).result_line(&kHerderStep)->text(),
             QString::fromStdString(herder_en.result.fill("52.92")));
    QCOMPARE(form(1).advice_line(&kHerderStep)->text(), qtext(herder_en.advice_intermediate));
    // The Mayo line first, a smoker without extrathoracic cancer; then the Herder line with the
    // uptake.
    QVERIFY(form(0)
                .detail_line(&kHerderStep)
                ->text()
                .startsWith(text_before_figures(herder_zh.mayo_line.fill(
                    herder_zh.yes, herder_zh.no, kAnyFigure, kAnyFigure))));
    // The leading line break makes the Herder text start a line of its own inside the label, and
    // kAnyFigure with text_before_figures leaves the figures out of the comparison.
    QVERIFY(
        form(1)
            .detail_line(&kHerderStep)
            ->text()
            .contains(QLatin1Char('\n') + text_before_figures(herder_en.herder_line.fill(
                                              herder_en.uptake_moderate, kAnyFigure, kAnyFigure))));

    const GrowthTexts& growth_zh = growth_texts(Language::zh);
    const GrowthTexts& growth_en = growth_texts(Language::en);
    // From 8 to 10 mm the volume ratio is 1.25 cubed, 1.953125, so the change is +95.3 %. Over 90
    // days the doubling time is 90 × 0.693147 / 0.669431 = 93.19, shown as 93, which falls under
    // the advice for less than 400 days.
    QCOMPARE(form(0).result_line(&kGrowthStep)->text(),
             QString::fromStdString(growth_zh.result_doubling.fill("93", "+95.3")));
    QCOMPARE(form(1).result_line(&kGrowthStep)->text(),
             QString::fromStdString(growth_en.result_doubling.fill("93", "+95.3")));
    QCOMPARE(form(1).advice_line(&kGrowthStep)->text(), qtext(growth_en.advice_under_400));
    // Each size as typed, with its volume.
    const LanguageTexts& zh_texts = texts_for(Language::zh);
    // Builds the expected text of one size from the same templates as the page's own texts: the
    // figure as typed in mm, joined with its volume in mm³. For 8 mm the volume is 268.083.
    const auto size = [&zh_texts](std::string_view typed, std::string_view volume) {
        return zh_texts.record.entered_and_converted.fill(
            zh_texts.record.quantity.fill(typed, zh_texts.page.unit_mm),
            zh_texts.record.quantity.fill(volume, zh_texts.page.unit_mm3));
    };
    QCOMPARE(form(0).detail_line(&kGrowthStep)->text(),
             QString::fromStdString(growth_zh.detail.fill(
                 size("8", "268.083"), size("10", "523.599"), growth_zh.interval_days.fill("90"))));
    // The Brock result is written as before.
    QCOMPARE(form(1).result_line(&kBrockStep)->text(),
             QString::fromStdString(brock_texts(Language::en).result.fill("1.62")));
}

void TestPathwayWindow::enter_in_a_growth_entry_calculates_data() {
    QTest::addColumn<QString>("field");
    // The rows carry the field's name as text, and growth_entry turns it back into the field.
    QTest::newRow("earlier size") << qtext(growth::vdt_first.name);
    QTest::newRow("later size") << qtext(growth::vdt_second.name);
    QTest::newRow("interval") << qtext(growth::vdt_days.name);
}

void TestPathwayWindow::enter_in_a_growth_entry_calculates() {
    QFETCH(QString, field);
    fill_every_step(app->state());
    app->notebook->setCurrentIndex(1);
    QLineEdit* entry = form(1).entry(growth_entry(field));
    QVERIFY(entry);
    entry->setFocus();
    // The key goes straight to the entry, with no button pressed, so the calculation must be
    // started by the entry itself.
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY(form(1)
                .result_line(&kGrowthStep)
                ->text()
                .startsWith(text_before_figures(
                    growth_texts(Language::en).result_doubling.fill(kAnyFigure, kAnyFigure))));
    // Another step on the other page has a result as well, so Enter runs the whole form and not
    // just the growth section.
    QVERIFY(!form(0).result_line(&kHerderStep)->text().isEmpty());
}

void TestPathwayWindow::growth_error_leaves_every_line_as_it_was_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("message");
    // Each of these names a text by the function that gives the table and the member within it, so
    // the helpers below can fetch it in both languages for one message.
    constexpr TextOf earlier = text_of<growth_texts, &GrowthTexts::earlier_size_field>;
    constexpr TextOf later = text_of<growth_texts, &GrowthTexts::later_size_field>;
    constexpr TextOf interval = text_of<growth_texts, &GrowthTexts::interval_field>;
    // Joins the expected lines with line breaks in the order given. The message is later compared
    // as a whole, so a missing, extra or misplaced line fails the row.
    const auto message = [](std::initializer_list<std::string> lines) {
        QStringList joined;
        for (const std::string& line : lines) {
            joined.append(QString::fromStdString(line));
        }
        return joined.join(QLatin1Char('\n'));
    };
    QTest::newRow("later size no number")
        << "8"
        << "abc"
        << "90"
        << message(
               {bilingual_error(&ErrorTexts::not_a_number, "abc"), bilingual_field_line(later)});
    // 201 lies one above the upper limit of 200 for a diameter in mm. The second size and the
    // interval are valid, so the message can concern the earlier size alone.
    QTest::newRow("earlier size too large")
        << "201"
        << "10"
        << "90"
        << message({bilingual_error(text_of<growth_texts, &GrowthTexts::earlier_size_out_of_range>),
                    bilingual_field_line(earlier, &ErrorTexts::range_diameter, "0", "200")});
    QTest::newRow("interval zero")
        << "8"
        << "10"
        << "0"
        << message({bilingual_error(text_of<growth_texts, &GrowthTexts::interval_out_of_range>),
                    bilingual_field_line(interval, &ErrorTexts::range_whole, "1", "3650")});
    // One blank entry beside two filled ones is an error. Three blank entries are not, as
    // steps_without_inputs_empty_their_lines shows.
    QTest::newRow("interval missing")
        << "8"
        << "10"
        << ""
        << message({bilingual_required_line(interval),
                    bilingual_error(&ErrorTexts::not_a_whole_number, ""),
                    bilingual_field_line(interval)});
}

void TestPathwayWindow::growth_error_leaves_every_line_as_it_was() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, days);
    QFETCH(QString, message);
    fill_every_step(app->state());
    app->on_calc();
    // The snapshots are taken after a calculation that worked, so there are results on the pages
    // that a failed one could wrongly clear or overwrite.
    const QStringList zh_before = texts_of(0);
    const QStringList en_before = texts_of(1);
    // A new Brock input too, whose result must not be written either.
    app->state().age_var.set("75");
    app->state().var(growth::vdt_first).set(first);
    app->state().var(growth::vdt_second).set(second);
    app->state().var(growth::vdt_days).set(days);
    form(0).calculate(&kGrowthStep)->click();
    // This check also guards the lines below: if no message came, the test ends here and
    // messages[0] is not read.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::error);
    QCOMPARE(messages[0].text, message);
    // With the age changed and the growth input wrong, a program that wrote each step as it went
    // would already show a new Brock result. Both pages must match their snapshots, so either all
    // steps are written or none.
    QCOMPARE(texts_of(0), zh_before);
    QCOMPARE(texts_of(1), en_before);
}

void TestPathwayWindow::steps_without_inputs_empty_their_lines() {
    fill_every_step(app->state());
    app->on_calc();
    // Makes sure there is something to clear. Otherwise lines that had never been filled would
    // pass the checks for empty text further down.
    QVERIFY(!form(0).result_line(&kHerderStep)->text().isEmpty() &&
            !form(1).detail_line(&kGrowthStep)->text().isEmpty());
    app->state().var(herder::uptake).set(qtext(code::not_done));
    // Blank entries, white space only, count as no growth inputs.
    app->state().var(growth::vdt_first).set(" ");
    // U+3000 is the full-width space of Chinese text entry. Trimming ASCII blanks alone would
    // leave it in place and turn this entry into an error.
    app->state().var(growth::vdt_second).set(QStringLiteral("\u3000"));
    app->state().var(growth::vdt_days).set(QString());
    app->on_calc();
    QVERIFY(messages.isEmpty());
    for (int index : {0, 1}) {
        for (const Step step : {&kHerderStep, &kGrowthStep}) {
            for (QLabel* line : lines_of(index, step)) {
                QCOMPARE(line->text(), QString());
            }
        }
    }
    // Emptying the later steps must not take the Brock result with them, as its own inputs have
    // not changed.
    QCOMPARE(form(0).result_line(&kBrockStep)->text(),
             QString::fromStdString(brock_texts(Language::zh).result.fill("1.62")));
}

void TestPathwayWindow::reset_restores_the_pathway_defaults() {
    fill_every_step(app->state());
    app->state().var(herder::extrathoracic_cancer).set(true);
    // A unit other than the default, so the reset has something to put back. The sizes 8 and 10
    // then mean 80 and 100 mm, still within the limit of 200 mm.
    app->state().var(growth::vdt_unit).set(qtext(code::cm));
    app->on_calc();
    // Reset is pressed on the Chinese page, while the checks below read the shared state and
    // widgets of both pages.
    page_button(app->page(Language::zh), &PageTexts::reset)->click();
    const InputState& state = app->state();
    QVERIFY(!state.var(herder::smoker).get() && !state.var(herder::extrathoracic_cancer).get());
    QCOMPARE(state.var(herder::uptake).get(), qtext(code::not_done));
    QCOMPARE(state.var(growth::vdt_first).get(), QString());
    QCOMPARE(state.var(growth::vdt_second).get(), QString());
    QCOMPARE(state.var(growth::vdt_unit).get(), qtext(code::mm));
    QCOMPARE(state.var(growth::vdt_days).get(), QString());
    for (int index : {0, 1}) {
        for (const Step step : later_steps()) {
            for (QLabel* line : lines_of(index, step)) {
                QCOMPARE(line->text(), QString());
            }
        }
    }
    QVERIFY(form(1).choice(herder::uptake, code::not_done)->isChecked());
    QVERIFY(!form(1).check(herder::smoker)->isChecked());
    QCOMPARE(form(0).entry(growth::vdt_first)->text(), QString());
    QCOMPARE(form(1).list(growth::vdt_unit)->currentText(),
             qtext(texts_for(Language::en).page.unit_mm));
    // The Brock section is the exception to the empty lines: after a reset its result line shows
    // an initial text, which is why the loop above covers just the later steps.
    QCOMPARE(form(1).result_line(&kBrockStep)->text(),
             qtext(texts_for(Language::en).page.result_initial));
}

void TestPathwayWindow::copy_takes_every_step_in_order() {
    fill_every_step(app->state());
    // PET-CT not done leaves that step out of the copy: the other steps' lines only.
    app->state().var(herder::uptake).set(qtext(code::not_done));
    app->on_calc();
    QAction* copy = app->page(Language::en).copy_action();
    QVERIFY(copy);
    copy->trigger();
    QStringList expected;
    // The expected copy is read from the English page itself, without its empty lines, because the
    // copy action used here belongs to that page.
    for (const QString& line : texts_of(1)) {
        if (!line.isEmpty()) {
            expected.append(line);
        }
    }
    // The step left out has no line; the Brock estimate, the growth and the follow-up have all
    // three.
    for (QLabel* line : lines_of(1, &kHerderStep)) {
        QVERIFY2(line->text().isEmpty(), qPrintable(line->objectName()));
    }
    for (const Step step : {&kBrockStep, &kGrowthStep, &kFleischnerStep}) {
        for (QLabel* line : lines_of(1, step)) {
            QVERIFY2(expected.contains(line->text()), qPrintable(line->objectName()));
        }
    }
    // Between the record's first line and the disclaimer.
    const PageTexts& en_texts = texts_for(Language::en).page;
    QStringList copied_lines = QGuiApplication::clipboard()->text().split('\n');
    // takeFirst and takeLast need a list with entries. More than two lines also means that
    // something is left between the first line and the disclaimer.
    QVERIFY(copied_lines.size() > 2);
    QVERIFY(copied_lines.takeFirst().startsWith(
        text_before_figures(en_texts.record_first_line.fill(kAnyFigure, kAnyFigure, kAnyFigure))));
    QCOMPARE(copied_lines.takeLast(), qtext(en_texts.disclaimer));
    // Compared as joined text, not as lists: a single label can hold line breaks, as the Herder
    // detail does, so the copied text may split into more entries than there are labels.
    QCOMPARE(copied_lines.join('\n'), expected.join('\n'));

    // With PET-CT done too, each step's result follows the one before, in the page's order.
    app->state().var(herder::uptake).set(qtext(code::intense));
    app->on_calc();
    copy->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    // These have to hold text before the loop below, which passes over a step without a result and
    // would otherwise pass with one missing.
    for (const Step step : {&kBrockStep, &kHerderStep, &kGrowthStep, &kFleischnerStep}) {
        QVERIFY2(!form(1).result_line(step)->text().isEmpty(),
                 qPrintable(form(1).result_line(step)->objectName()));
    }
    qsizetype after = 0;
    for (const Step step : kSteps) {
        const QString result = form(1).result_line(step)->text();
        if (result.isEmpty()) {
            continue;
        }
        // The line break in front means the result must begin a line. indexOf gives -1 when the
        // text is not found, and since after starts at 0, one check catches both a missing result
        // and one out of order.
        const qsizetype at = copied.indexOf(QLatin1Char('\n') + result);
        QVERIFY2(at > after, qPrintable(result));
        after = at;
    }
    QVERIFY(copied.contains(form(1).detail_line(kSteps.back())->text() + QLatin1Char('\n') +
                            qtext(en_texts.disclaimer)));
}

void TestPathwayWindow::fields_are_named_for_screen_readers() {
    // These ask the interface that a screen reader uses. The accessibleName property read below is
    // just what was set on the widget, so the entries are checked both ways.
    const auto role_of = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->role();
    };
    const auto name_of = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // The check boxes are named by their questions.
    const HerderTexts& herder_zh = herder_texts(Language::zh);
    // Each pair holds the field by pointer together with the label it should be named by, so one
    // loop body serves them all.
    for (const auto& [field, label] :
         {std::pair{&herder::smoker, herder_zh.smoker_label},
          std::pair{&herder::extrathoracic_cancer, herder_zh.cancer_label}}) {
        QCheckBox* check = form(0).check(*field);
        QVERIFY2(check, field->name.data());
        QCOMPARE(role_of(check), QAccessible::CheckBox);
        QCOMPARE(check->accessibleName(), qtext(label));
    }
    // The entries and the unit list by their labels.
    const GrowthTexts& growth_en = growth_texts(Language::en);
    for (const auto& [field, label] : {std::pair{&growth::vdt_first, growth_en.earlier_size_label},
                                       std::pair{&growth::vdt_second, growth_en.later_size_label},
                                       std::pair{&growth::vdt_days, growth_en.interval_label}}) {
        QLineEdit* entry = form(1).entry(*field);
        QVERIFY2(entry, field->name.data());
        QCOMPARE(role_of(entry), QAccessible::EditableText);
        QCOMPARE(entry->accessibleName(), qtext(label));
        QCOMPARE(name_of(entry), qtext(label));
    }
    QComboBox* unit = form(1).list(growth::vdt_unit);
    QVERIFY(unit);
    QCOMPARE(role_of(unit), QAccessible::ComboBox);
    QCOMPARE(unit->accessibleName(), qtext(growth_en.unit_label));
    // The section's result lines are announced: the screen reader hears of each new result.
    for (const Step step : {&kHerderStep, &kGrowthStep}) {
        QVERIFY(form(1).result_line(step)->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
}

void TestPathwayWindow::form_fits_the_usual_width_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Chinese page") << 0;
    QTest::newRow("English page") << 1;
}

void TestPathwayWindow::form_fits_the_usual_width() {
    // At the window's usual size every text of the form is whole: no label or button gets less
    // width than it asks for, and none reaches past the visible width of the page.
    QFETCH(int, page);
    // The page has to be in front to be laid out at its real size. The pending layout requests are
    // then delivered at once, since widths read before that could still be the old ones.
    app->notebook->setCurrentIndex(page);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* scroll = this->page(page)->findChild<ScrollPage*>();
    QVERIFY(scroll);
    // The viewport's width leaves out the scroll bar, so a text reaching under it counts as cut
    // off.
    const int visible_width = scroll->viewport()->width();
    const FormDriver driver = form(page);
    QWidget* frame = driver.entry(field::age)->parentWidget();
    // Remembers the widgets that were really measured. A loop that skipped them all would
    // otherwise pass without having tested anything.
    QSet<QWidget*> checked;
    for (QWidget* widget : frame->findChildren<QWidget*>()) {
        const bool text_widget =
            qobject_cast<QLabel*>(widget) != nullptr || qobject_cast<QAbstractButton*>(widget);
        // The wrapping lines break to the width they are given.
        if (!text_widget || qobject_cast<WrapLabel*>(widget) || !widget->isVisibleTo(scroll)) {
            continue;
        }
        // Names the widget in a failure message. Reading the text as a property works for labels
        // and buttons alike, with no cast.
        const QString name = widget->accessibleName().isEmpty()
                                 ? widget->property("text").toString()
                                 : widget->accessibleName();
        QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(name));
        // The widget's right edge in the page's coordinates: one that starts at 300 and is 120
        // wide ends at 420, and the visible width must be at least that.
        QVERIFY2(widget->mapTo(scroll->inner(), QPoint(widget->width(), 0)).x() <= visible_width,
                 qPrintable(name));
        checked.insert(widget);
    }
    // The form's texts were seen: every step's button and result line, every tick box and radio
    // button of every field.
    for (const Step step : kSteps) {
        QVERIFY2(checked.contains(driver.calculate(step)), step->name.data());
        // A result line must be in the set, so it can't be a WrapLabel: that kind is skipped above
        // and would fail here.
        QVERIFY2(checked.contains(driver.result_line(step)), step->name.data());
    }
    for (const FormField& field : form_fields()) {
        for (QWidget* widget : driver.field_widgets(field)) {
            QVERIFY2(widget, field_name(field).data());
            // Line edits and lists are not among the widgets measured, so for them it is enough
            // that they exist.
            if (qobject_cast<QAbstractButton*>(widget)) {
                QVERIFY2(checked.contains(widget), qPrintable(widget->objectName()));
            }
        }
    }
}

void TestPathwayWindow::uptake_is_a_radio_group() {
    app->activateWindow();
    // The focus checks below need an active window, because QApplication::focusWidget() gives null
    // while none of the program's windows has the focus.
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    // Tab from the second check box enters the group at its selected button.
    app->state().var(herder::uptake).set(qtext(code::faint));
    auto* cancer = form(1).check(herder::extrathoracic_cancer);
    app->notebook->setCurrentIndex(1);
    cancer->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancer, Qt::Key_Tab);
    auto* faint = form(1).choice(herder::uptake, code::faint);
    QCOMPARE(QApplication::focusWidget(), faint);
    QCOMPARE(QAccessible::queryAccessibleInterface(faint)->role(), QAccessible::RadioButton);
    // The arrow keys move the selection, on both pages; one button is selected at a time.
    QTest::keyClick(faint, Qt::Key_Down);
    auto* moderate = form(1).choice(herder::uptake, code::moderate);
    QCOMPARE(QApplication::focusWidget(), moderate);
    QVERIFY(moderate->isChecked());
    QVERIFY(!faint->isChecked());
    // Moving by arrow key must reach the shared state as a click does. If just the clicks were
    // connected, the English page would look right while the state and the Chinese page kept the
    // old uptake.
    QCOMPARE(app->state().var(herder::uptake).get(), qtext(code::moderate));
    QVERIFY(form(0).choice(herder::uptake, code::moderate)->isChecked());
    // Tab leaves the group for the section's Calculate button.
    QTest::keyClick(moderate, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form(1).calculate(&kHerderStep));
}

void TestPathwayWindow::follow_up_risk_is_shared_and_reset() {
    auto* high = form(1).choice(fleischner::risk, code::high);
    auto* twin = form(0).choice(fleischner::risk, code::high);
    QVERIFY(high && twin);
    // The starting choice is checked before the click, so the later change to high is known to
    // come from it.
    QVERIFY(form(0).choice(fleischner::risk, code::unspecified)->isChecked());
    high->click();
    QCOMPARE(app->state().var(fleischner::risk).get(), qtext(code::high));
    QVERIFY(twin->isChecked());
    // fill_every_step is not called here: the inputs a new window starts with are enough for this
    // step to give its advice.
    app->on_calc();
    // A solid 8 mm nodule: the two risks differ, and the one given is shown alone.
    const FleischnerTexts& fleischner_en = fleischner_texts(Language::en);
    QCOMPARE(form(1).advice_line(&kFleischnerStep)->text(),
             QString::fromStdString(fleischner_en.high_risk.fill(fleischner_en.single_mid_high)));
    // Here the reset is called directly, without a button. It must bring back the unspecified risk
    // in the state and on the Chinese page, and empty this step's lines on both.
    app->on_reset();
    QCOMPARE(app->state().var(fleischner::risk).get(), qtext(code::unspecified));
    QVERIFY(form(0).choice(fleischner::risk, code::unspecified)->isChecked());
    for (int index : {0, 1}) {
        for (QLabel* line : lines_of(index, &kFleischnerStep)) {
            QVERIFY2(line->text().isEmpty(), qPrintable(line->objectName()));
        }
    }
}

// Unlike the model's tests, these need an application object, which this macro creates before the
// tests run: widgets, focus and the clipboard depend on it.
QTEST_MAIN(TestPathwayWindow)
#include "test_pathway_window.moc"
