// Into the record from the window: the dialog that asks for the chart number and the patient
// name before printing, in the page's language; where those fields are kept and where they never
// go; the PDF's title and the file the print dialog offers; the report's parts as the page gives
// them; and the notice that Copy copied.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "steps/step_list.h"
#include "text/texts.h"
#include "window/announcer.h"
#include "window/app.h"
#include "window/print_details_dialog.h"
#include "window/qt_text.h"
#include "window/step_sections.h"
#include "window_fixture.h"

using namespace pelmira;

// Lets the test tables carry a Language: addColumn and QFETCH pass each cell through Qt's
// meta-type system.
Q_DECLARE_METATYPE(pelmira::Language)

namespace {

// Runs `handle` on the modal dialog as soon as one is open. `handle` must close it: the dialog
// waits for that.
void when_a_dialog_opens(const std::function<void(QDialog&)>& handle) {
    // A modal dialog runs its own event loop inside the call that opens it, so the caller gets no
    // turn until it closes. A timer started beforehand fires inside that loop and can work the
    // dialog from there.
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handle] {
        // Null until a modal window is open; a modal window that is no QDialog is passed over too,
        // and the timer tries again.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        // Stopped before `handle` runs, so that events handled meanwhile cannot call it a second
        // time. The timer goes by deleteLater, because deleting it here would destroy this very
        // lambda, and its copy of `handle`, while it runs.
        poll->stop();
        poll->deleteLater();
        handle(*dialog);
    });
    poll->start();
}

// What Qt's own translation of the page language makes of `text`, or `text` where there is none.
QString qt_translated(Language language, const char* context, const char* text) {
    // Loaded but never installed, so looking up an expected text leaves what
    // QCoreApplication::translate gives untouched; the tests check that as well.
    QTranslator translator;
    const QString file = qt_translation_file(language);
    if (!file.isEmpty() && translator.load(file)) {
        // translate() gives an empty text for a context or text the file does not have, and then
        // the source text is the answer.
        const QString translated = translator.translate(context, text);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromLatin1(text);
}

// A button's text may mark its shortcut key, as in "&OK". Both sides of a comparison go through
// here, so "&OK" and "OK" count as equal.
QString without_mnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// The PDF's title as poppler-utils' pdfinfo reads it.
QString pdf_title(const QString& file) {
    QProcess info;
    // The encoding is named outright so that a Chinese title comes back as UTF-8 whatever the
    // locale of the machine.
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file});
    // A program that does not start, does not finish in time or reports an error gives a text that
    // no title equals, so the comparison fails and its message shows why.
    if (!info.waitForFinished() || info.exitCode() != 0) {
        return QStringLiteral("(pdfinfo failed)");
    }
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
        // "Title:" is six characters, and pdfinfo pads the value with spaces: "Title:   Report"
        // gives "Report". Without such a line the result is empty.
        if (line.startsWith(QLatin1String("Title:"))) {
            return line.mid(6).trimmed();
        }
    }
    return {};
}

// The tests search copied text and kept files for these two, so they must be texts that would not
// turn up there for another reason.
const QString kChart = QStringLiteral("Chart-7f3a9c");
const QString kName = QStringLiteral("測試名 Testname");

}  // namespace

class TestPrintDetails : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void dialog_asks_in_the_page_language_data();
    void dialog_asks_in_the_page_language();
    void cancel_prints_nothing();
    void fields_are_shared_and_kept_until_reset();
    void nothing_but_the_pdf_holds_the_fields();
    void pdf_title_and_offered_file_data();
    void pdf_title_and_offered_file();
    void print_dialog_offers_the_file_in_the_page_language_data();
    void print_dialog_offers_the_file_in_the_page_language();
    void report_has_a_heading_per_step_data();
    void report_has_a_heading_per_step();
    void copy_shows_and_speaks_a_notice_data();
    void copy_shows_and_speaks_a_notice();

private:
    LanguagePage& page(Language language) { return app->page(language); }
    // Print prints into `file` without a dialog, recording the printer as the dialog found it.
    void print_into(const QString& file) {
        // `file` is captured by value because the window calls this long after print_into has
        // returned. Returning true stands for the user accepting the print dialog.
        app->choose_printer = [this, file](QPrinter& printer, QWidget*) {
            // Read first: setOutputFileName below overwrites the name that the program proposed.
            offered_file = printer.outputFileName();
            ++dialogs_shown;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        };
    }
    // The details the window offered last, and then gives `given`.
    void details_given(const PrintDetails& given) {
        // `details` goes both ways: it arrives with what the window would show in the fields,
        // which is recorded, and leaves with what the user is taken to have typed. Returning true
        // stands for OK.
        app->ask_print_details = [this, given](PrintDetails& details, Language, QWidget*) {
            offered_details = details;
            details = given;
            return true;
        };
    }

    QString offered_file;
    int dialogs_shown = 0;
    PrintDetails offered_details;
};

void TestPrintDetails::initTestCase() {
    // A failure here keeps Qt Test from running any of the tests.
    QVERIFY(hide_pictures());
}

void TestPrintDetails::cleanupTestCase() {
    show_pictures_again();
}

void TestPrintDetails::init() {
    // If this fails, Qt Test does not run the test that follows, so the tests use `app` without
    // checking it.
    QVERIFY(open_window());
    offered_file.clear();
    dialogs_shown = 0;
    offered_details = PrintDetails();
}

void TestPrintDetails::cleanup() {
    app.reset();
    // The clipboard belongs to the whole application and outlives the window; text left there
    // could pass for a later test's copy.
    QGuiApplication::clipboard()->clear();
}

void TestPrintDetails::dialog_asks_in_the_page_language_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Traditional Chinese") << Language::zh;
    QTest::newRow("English") << Language::en;
}

void TestPrintDetails::dialog_asks_in_the_page_language() {
    QFETCH(Language, language);
    // Without the file the expected texts would fall back to English, and the row would prove
    // nothing about Chinese.
    if (language == Language::zh && qt_translation_file(language).isEmpty()) {
        QSKIP("Qt's Chinese translation is not installed (Debian: qt6-translations-l10n)");
    }
    const PageTexts& texts = texts_for(language).page;
    QTemporaryDir folder;
    print_into(folder.filePath(QStringLiteral("report.pdf")));
    app->ask_print_details = ask_print_details_in_dialog;
    app->on_calc();

    // The handler only notes what it sees, and the checks come after the dialog has closed. A
    // failed check inside the handler would return from the handler alone, leaving the dialog open
    // and the test waiting.
    struct Seen {
        QString title;
        QMap<QString, QString> labels;  // entry's object name: its label
        QMap<QString, int> max_lengths;
        QString ok, cancel;
    } seen;
    // Capturing `seen` by reference is sound because trigger() below returns only once the dialog
    // is closed, while `seen` still exists.
    when_a_dialog_opens([&seen](QDialog& dialog) {
        seen.title = dialog.windowTitle();
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            // A label's buddy is the entry it names, so this pairs each text with its field
            // without relying on the layout. Labels with no buddy are left out.
            if (label->buddy() != nullptr) {
                seen.labels.insert(label->buddy()->objectName(), label->text());
            }
        }
        for (const char* name : {"chart_number", "patient_name"}) {
            if (auto* entry = dialog.findChild<QLineEdit*>(QString::fromLatin1(name))) {
                seen.max_lengths.insert(QString::fromLatin1(name), entry->maxLength());
                // More than it takes, with white space around.
                entry->setText(QStringLiteral("  ") + QString(70, QLatin1Char('7')));
            }
        }
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            seen.ok = without_mnemonic(buttons->button(QDialogButtonBox::Ok)->text());
            seen.cancel = without_mnemonic(buttons->button(QDialogButtonBox::Cancel)->text());
            buttons->button(QDialogButtonBox::Ok)->click();
        }
        // Ends the dialog even if no button box was found, so that the checks below fail instead
        // of the test waiting for ever.
        dialog.close();
    });
    page(language).print_action()->trigger();

    QCOMPARE(seen.title, qtext(texts.print_details_title));
    // value() gives an empty text, or 0 for the lengths, when the dialog had no such entry, so a
    // missing field fails here too.
    QCOMPARE(seen.labels.value(QStringLiteral("chart_number")), qtext(texts.chart_number_label));
    QCOMPARE(seen.labels.value(QStringLiteral("patient_name")), qtext(texts.patient_name_label));
    QCOMPARE(seen.max_lengths.value(QStringLiteral("chart_number")), kPrintDetailMaxLength);
    QCOMPARE(seen.max_lengths.value(QStringLiteral("patient_name")), kPrintDetailMaxLength);
    QCOMPARE(seen.ok, without_mnemonic(qt_translated(language, "QPlatformTheme", "OK")));
    QCOMPARE(seen.cancel, without_mnemonic(qt_translated(language, "QPlatformTheme", "Cancel")));
    if (language == Language::zh) {
        QVERIFY(seen.ok != QStringLiteral("OK"));
    }
    // Qt's texts are its own again once the dialogs are closed.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("OK"));
    // OK went on to the print dialog, with the fields as given, trimmed and cut at 64.
    QCOMPARE(dialogs_shown, 1);
    // The cut comes before the trimming. Of the 72 characters set, two spaces and 70 sevens, the
    // entry keeps 64, which are two spaces and 62 sevens; trimming leaves the 62. The other order
    // would leave 64 sevens.
    const QString given = QString(kPrintDetailMaxLength - 2, QLatin1Char('7'));
    QCOMPARE(page(language).print_details().chart_number, given);
    QCOMPARE(page(language).print_details().patient_name, given);
}

void TestPrintDetails::cancel_prints_nothing() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    print_into(file);
    app->ask_print_details = ask_print_details_in_dialog;
    app->on_calc();
    when_a_dialog_opens([](QDialog& dialog) {
        if (auto* entry = dialog.findChild<QLineEdit*>(QStringLiteral("chart_number"))) {
            // Something must be typed first, or the check that the page's details are still empty
            // could not tell dropping the text from never having had any.
            entry->setText(QStringLiteral("typed, then cancelled"));
        }
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            buttons->button(QDialogButtonBox::Cancel)->click();
        }
        dialog.close();
    });
    page(Language::en).print_action()->trigger();
    QCOMPARE(dialogs_shown, 0);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(page(Language::en).print_details(), PrintDetails());
}

void TestPrintDetails::fields_are_shared_and_kept_until_reset() {
    QTemporaryDir folder;
    print_into(folder.filePath(QStringLiteral("report.pdf")));
    app->on_calc();
    details_given({kChart, kName});
    page(Language::zh).print_action()->trigger();
    // The first print finds nothing kept, so the details are offered empty.
    QCOMPARE(offered_details, PrintDetails());
    // Offered again, on either page; never copied.
    for (const Language language : {Language::en, Language::zh}) {
        // English comes first on purpose: the fields were given on the Chinese page, so finding
        // them offered here shows that the pages share them.
        details_given({kChart, kName});
        page(language).print_action()->trigger();
        QCOMPARE(offered_details, PrintDetails({kChart, kName}));
        page(language).copy_action()->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        // Without this, a Copy that left the clipboard empty would pass the two checks below.
        QVERIFY(!copied.isEmpty());
        QVERIFY(!copied.contains(kChart));
        QVERIFY(!copied.contains(kName));
    }
    // A new calculation keeps them: the same patient.
    app->on_calc();
    QCOMPARE(page(Language::en).print_details(), PrintDetails({kChart, kName}));
    app->on_reset();
    for (const Language language : {Language::zh, Language::en}) {
        QCOMPARE(page(language).print_details(), PrintDetails());
    }
    app->on_calc();
    // Gives empty fields, and the check after the print shows that nothing from before the reset
    // was offered.
    details_given({});
    page(Language::en).print_action()->trigger();
    QCOMPARE(offered_details, PrintDetails());
}

void TestPrintDetails::nothing_but_the_pdf_holds_the_fields() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    print_into(file);
    app->on_calc();
    details_given({kChart, kName});
    page(Language::zh).print_action()->trigger();
    // Shows that the fields really went through a print; otherwise finding no trace of them would
    // mean nothing.
    QVERIFY(QFileInfo(file).size() > 0);
    // The window is closed before the search, so that whatever it may write on closing is on the
    // disk by then.
    app.reset();
    // No file where the program keeps what it keeps holds either field: the tests' home folder
    // (on Windows the configuration folder, APPDATA: under Wine the home folder leads into the
    // host's).
#ifdef Q_OS_WIN
    const QString kept = qEnvironmentVariable("APPDATA");
#else
    const QString kept = QDir::homePath();
#endif
    // An unset variable gives an empty text, which would leave the search without its folder.
    QVERIFY(!kept.isEmpty());
    // Both fields are sought as UTF-8, and the chart number also as the UTF-16 that QString holds
    // in memory, two bytes to a character: its 12 characters make 24 bytes.
    const QList<QByteArray> needles{
        kChart.toUtf8(), kName.toUtf8(),
        QByteArray(reinterpret_cast<const char*>(kChart.utf16()), kChart.size() * 2)};
    // Hidden entries are included because settings on Unix often lie under names that begin with a
    // dot. Links are not followed, which keeps the search inside the folder.
    QDirIterator files(kept, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile each(files.next());
        // Each file is read whole into memory, so those over 64 MiB (67108864 bytes) are passed
        // over, as are those that cannot be opened.
        if (each.size() > 64 * 1024 * 1024 || !each.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray content = each.readAll();
        for (const QByteArray& needle : needles) {
            QVERIFY2(!content.contains(needle), qPrintable(each.fileName()));
        }
    }
}

void TestPrintDetails::pdf_title_and_offered_file_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("chart_number");
    QTest::newRow("Chinese, no chart number") << Language::zh << QString();
    QTest::newRow("Chinese, chart number") << Language::zh << "12345";
    QTest::newRow("English, no chart number") << Language::en << QString();
    // A leading dot hides a file on Unix, a slash divides folders and Windows bars a colon. Only
    // the file's name is to be altered: the PDF's title is still expected to end in ".A/12:3".
    QTest::newRow("English, chart number to sanitise") << Language::en << ".A/12:3";
}

void TestPrintDetails::pdf_title_and_offered_file() {
    QFETCH(Language, language);
    QFETCH(QString, chart_number);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    print_into(file);
    app->on_calc();
    details_given({chart_number, kName});
    // The offered name depends on the moment of printing, which lies somewhere between these two
    // times. The name made from either is accepted, so a clock that moves on during the print does
    // not fail the test.
    const QDateTime before = QDateTime::currentDateTime();
    page(language).print_action()->trigger();
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(dialogs_shown, 1);
#ifdef Q_OS_WIN
    // Windows' own dialog offers no file: its PDF printer asks for one.
    Q_UNUSED(before);
    Q_UNUSED(after);
    QVERIFY(offered_file.isEmpty());
#else
    QVERIFY2(offered_file == report_file_path(chart_number, before) ||
                 offered_file == report_file_path(chart_number, after),
             qPrintable(offered_file));
    QVERIFY(!QFileInfo(offered_file).fileName().contains(QLatin1Char('/')));
#endif
    // Comes last, so that the checks of the offered file have already run where pdfinfo is
    // missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        QSKIP("pdfinfo (Debian: poppler-utils) is not installed; the PDF's title was not read");
    }
    const QString title = qtext(texts_for(language).page.title);
    // With the chart number 12345 the title is the page's title, a spaced en dash and 12345;
    // without one it is the page's title alone, with no dash left over.
    QCOMPARE(pdf_title(file),
             chart_number.isEmpty() ? title : title + QStringLiteral(" \u2013 ") + chart_number);
}

void TestPrintDetails::print_dialog_offers_the_file_in_the_page_language_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Traditional Chinese") << Language::zh;
    QTest::newRow("English") << Language::en;
}

void TestPrintDetails::print_dialog_offers_the_file_in_the_page_language() {
#ifdef Q_OS_WIN
    QSKIP("Windows shows its own print dialog, which offers no file");
#else
    QFETCH(Language, language);
    if (language == Language::zh && qt_translation_file(language).isEmpty()) {
        QSKIP("Qt's Chinese translation is not installed (Debian: qt6-translations-l10n)");
    }
    app->choose_printer = choose_printer_in_dialog;
    app->on_calc();
    details_given({QStringLiteral("A/7"), QString()});
    struct Seen {
        QString title;
        QString file;
        QStringList printers;
    } seen;
    when_a_dialog_opens([&seen](QDialog& dialog) {
        seen.title = dialog.windowTitle();
        // "filename" and "printers" are the object names that Qt gives these widgets in its own
        // dialog. If one is not found, its field in `seen` stays empty and the check on it fails.
        if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            seen.file = file->text();
        }
        if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
            for (int i = 0; i < printers->count(); ++i) {
                seen.printers.append(printers->itemText(i));
            }
        }
        // Rejecting ends the dialog without printing.
        dialog.reject();
    });
    const QDateTime before = QDateTime::currentDateTime();
    page(language).print_action()->trigger();
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(seen.title, qt_translated(language, "QPrintDialog", "Print"));
    // The list also holds the printers of the machine the test runs on, so it is searched for this
    // one entry and not compared whole.
    QVERIFY2(seen.printers.contains(qt_translated(language, "QPrintDialog", "Print to File (PDF)")),
             qPrintable(seen.printers.join(", ")));
    QVERIFY2(seen.file == report_file_path(QStringLiteral("A/7"), before) ||
                 seen.file == report_file_path(QStringLiteral("A/7"), after),
             qPrintable(seen.file));
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
#endif
}

void TestPrintDetails::report_has_a_heading_per_step_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("every_step");
    QTest::newRow("Chinese, Brock and Fleischner") << Language::zh << false;
    QTest::newRow("Chinese, every step") << Language::zh << true;
    QTest::newRow("English, Brock and Fleischner") << Language::en << false;
    QTest::newRow("English, every step") << Language::en << true;
}

void TestPrintDetails::report_has_a_heading_per_step() {
    QFETCH(Language, language);
    QFETCH(bool, every_step);
    if (every_step) {
        // Must come before on_calc, which works out the results from this state.
        fill_every_step(app->state());
    }
    app->on_calc();
    LanguagePage& shown = page(language);
    const PageTexts& t = shown.texts();
    // The chart number is left empty so that the report must leave its row out: one row is
    // expected, the name's.
    shown.set_print_details({QString(), kName});
    // A fixed time given to both calls makes the two first lines comparable whatever the clock
    // says.
    const QDateTime when(QDate(2026, 12, 16), QTime(21, 5));
    const ResultReport report = shown.report(when);
    QCOMPARE(report.first_line, shown.record_first_line(when));
    // Only the fields given.
    QCOMPARE(report.patient.size(), qsizetype(1));
    QCOMPARE(report.patient[0], std::make_pair(qtext(t.patient_name_label), kName));
    QCOMPARE(report.inputs_heading, qtext(t.inputs_heading));
    QVERIFY(!report.inputs.isEmpty());

    // The expected parts are gathered from the labels on the page, step by step in the order of
    // kSteps, and then compared with the report. The order of the headings and sources is thereby
    // checked too.
    QList<Step> with_result;
    QStringList headings;
    QStringList sources;
    for (const Step section : kSteps) {
        const QList<QLabel*>& lines = shown.step_lines(section);
        // The first label is the step's headline; when it is empty the step has no result, and the
        // report must not mention it.
        if (lines[0]->text().isEmpty()) {
            continue;
        }
        with_result.append(section);
        const StepPageTexts& step_texts = section->texts(shown.language());
        headings.append(qtext(step_texts.heading));
        for (const Text& source : step_texts.sources) {
            // An empty entry stands for no source and must not become a blank line in the report.
            if (!source.view().empty()) {
                sources.append(qtext(source));
            }
        }
        // The heading was just appended, so its index is this step's place in the report: with
        // three headings so far, index 2. value() gives an empty step if the report is too short,
        // which fails the check instead of reading past the end.
        const ReportStep& step = report.steps.value(headings.size() - 1);
        QCOMPARE(step.headline, lines[0]->text());
        QStringList under;
        // Starts at 1 because label 0 is the headline. Empty labels are expected to be missing
        // from the report, not to appear as empty lines.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (!lines[i]->text().isEmpty()) {
                under.append(lines[i]->text());
            }
        }
        QCOMPARE(step.lines, under);
    }
    // Every step, or those that the default inputs give a result: not after PET-CT (not done)
    // nor the growth (no sizes).
    QVERIFY(with_result.contains(&kBrockStep));
    QVERIFY(with_result.contains(&kFleischnerStep));
    QCOMPARE(with_result.contains(&kHerderStep), every_step);
    QCOMPARE(with_result.contains(&kGrowthStep), every_step);
    if (every_step) {
        QCOMPARE(with_result.size(), qsizetype(kStepCount));
    }
    // Comparing the whole list also catches a step that the report has beyond those on the page,
    // which the loop above would not notice.
    QStringList report_headings;
    for (const ReportStep& step : report.steps) {
        report_headings.append(step.heading);
    }
    QCOMPARE(report_headings, headings);
    QCOMPARE(report.step_sources, sources);
    QCOMPARE(report.disclaimer, qtext(t.disclaimer));
    QCOMPARE(report.sources, QString::fromStdString(sources_line(shown.language())));
}

void TestPrintDetails::copy_shows_and_speaks_a_notice_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Traditional Chinese") << Language::zh;
    QTest::newRow("English") << Language::en;
}

void TestPrintDetails::copy_shows_and_speaks_a_notice() {
    QFETCH(Language, language);
    LanguagePage& shown = page(language);
    LanguagePage& other = page(language == Language::zh ? Language::en : Language::zh);
    app->notebook->setCurrentWidget(&shown);
    auto* notice = shown.findChild<QLabel*>(QStringLiteral("copied_notice"));
    auto* timer = shown.findChild<QTimer*>(QStringLiteral("copied_notice_timer"));
    QVERIFY(notice && timer);
    // isVisibleTo asks whether the label would show if the page did, so the answer does not hang
    // on the window being on the screen.
    QVERIFY(!notice->isVisibleTo(&shown));
    app->on_calc();
    // Layouts settle through posted events. Delivering them now makes the positions noted below
    // final; the same is done after the Copy.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Its room is kept while it is hidden: no button of its row moves when it shows.
    QList<QRect> buttons;
    for (QPushButton* button : notice->parentWidget()->findChildren<QPushButton*>()) {
        buttons.append(button->geometry());
    }

    shown.copy_action()->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(notice->isVisibleTo(&shown));
    QCOMPARE(notice->text(), qtext(shown.texts().copied));
    QCOMPARE(shown.announcer()->text(), qtext(shown.texts().copied));
    // The notice belongs to the page whose Copy was used; the other page must stay as it was.
    QVERIFY(!other.findChild<QLabel*>(QStringLiteral("copied_notice"))->isVisibleTo(&other));
    QVERIFY(timer->isActive() && timer->isSingleShot());
    QList<QRect> buttons_after;
    for (QPushButton* button : notice->parentWidget()->findChildren<QPushButton*>()) {
        buttons_after.append(button->geometry());
    }
    QCOMPARE(buttons_after, buttons);

    // A second Copy gives the notice its whole time again.
    QTest::qWait(500);
    // By now about 500 ms are used up. Had the second Copy not restarted the timer, the time left
    // could only shrink. After a restart it grows by about 500 ms: a 3000 ms timer would go from
    // some 2500 back to 3000. Asking for a gain of 200 leaves room for a slow machine.
    const int left = timer->remainingTime();
    shown.copy_action()->trigger();
    QVERIFY2(
        timer->remainingTime() > left + 200,
        qPrintable(QStringLiteral("%1 ms left, then %2").arg(left).arg(timer->remainingTime())));

    // When its time is out, it goes.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QVERIFY(!notice->isVisibleTo(&shown));
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code compiled where the
// class is visible.
QTEST_MAIN(TestPrintDetails)
#include "test_print_details.moc"
