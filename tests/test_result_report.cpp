// The printed report: printed to a PDF file and read back as text (poppler-utils' pdftotext),
// every part in its order and with exactly the characters printed, over as many pages as it
// needs; the report font, which gives that text back; and the PDF file the print dialog offers.
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include "calculation_test_helpers.h"
#include "steps/calculation.h"
#include "text/texts.h"
#include "window/result_report.h"
#include "window/step_sections.h"

using namespace pelmira;

Q_DECLARE_METATYPE(pelmira::Language)

namespace {

QString from(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A result of every step as the page of `language` shows it (Brock, Herder with an uptake, growth
// with both sizes and the days, Fleischner, Lung-RADS at a baseline screen), with both patient
// fields and one more input whose label and value would be markup if they were ever read as such.
ResultReport page_report(Language language) {
    FormInputs inputs;
    inputs[herder::smoker] = true;
    inputs[herder::uptake] = std::string(code::moderate);
    inputs[growth::vdt_first] = std::string("8");
    inputs[growth::vdt_second] = std::string("10");
    inputs[growth::vdt_days] = std::string("90");
    inputs[lungrads::exam] = std::string(code::baseline);
    const auto outcome = calculate_form(inputs);
    const PageResult& page = std::get<CalculationResult>(outcome).in(language);
    const PageTexts& t = texts_for(language).page;
    ResultReport report;
    report.title = from(t.title);
    report.first_line = from(t.record_first_line.fill("1.2.0", "2026-12-16", "21:05"));
    report.patient = {{from(t.chart_number_label), QStringLiteral("A-12345")},
                      {from(t.patient_name_label), QStringLiteral("王小明 <b>Office</b>")}};
    report.inputs_heading = from(t.inputs_heading);
    for (const RecordedInput& input : page.inputs) {
        report.inputs.append({from(input.label), from(input.value)});
    }
    report.inputs.append(
        {QStringLiteral("<b>Note</b> & \"x\""), QStringLiteral("a &lt; b <i>&amp;</i> \"c\" > d")});
    for (const Step section : kSteps) {
        const StepLines& lines = page.of(section);
        const StepPageTexts& step_texts = section->texts(language);
        ReportStep step;
        step.heading = from(step_texts.heading);
        step.headline = from(lines.result);
        for (const std::string* line : {&lines.advice, &lines.detail}) {
            if (!line->empty()) {
                step.lines.append(from(*line));
            }
        }
        report.steps.append(step);
        for (const Text& source : step_texts.sources) {
            if (!source.view().empty()) {
                report.step_sources.append(from(source));
            }
        }
    }
    report.disclaimer = from(t.disclaimer);
    report.sources = from(sources_line(language));
    return report;
}

// The report's texts in the order they must be printed.
QStringList texts_in_order(const ResultReport& report) {
    QStringList texts{report.title, report.first_line};
    for (const auto& [label, value] : report.patient) {
        texts << label << value;
    }
    texts << report.inputs_heading;
    for (const auto& [label, value] : report.inputs) {
        texts << label << value;
    }
    for (const ReportStep& step : report.steps) {
        texts << step.heading << step.headline << step.lines;
    }
    texts << report.disclaimer << report.step_sources << report.sources;
    return texts;
}

// pdftotext may wrap and space a text otherwise than it was laid out: only white space is left
// out of the comparison. Every other character must come back as it was printed.
QString comparable(const QString& text) {
    static const QRegularExpression white_space(QStringLiteral("\\s+"));
    return QString(text).remove(white_space);
}

// Characters that a report never prints but that a PDF names a shared glyph by: the CJK and
// Kangxi radicals (⼤ for 大), the figure dash (for the en dash) and the Latin ligatures (ﬁ).
bool stands_in_for_another(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || c == 0x2012 || (c >= 0xFB00 && c <= 0xFB06);
}

struct PrintedPdf {
    QString text;  // each page ends with a form feed
    int pages = 0;
};

// The report printed to a PDF file as a print dialog would leave the printer, with the pages
// `from` to `to` chosen (0, 0: all), and its text as pdftotext reads it.
PrintedPdf print_and_read(const ResultReport& report, int from_page = 0, int to_page = 0) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    if (from_page != 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from_page, to_page);
    }
    print_report(printer, report);

    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                               QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    if (!reader.waitForFinished() || reader.exitCode() != 0) {
        qWarning() << "pdftotext failed:" << reader.readAllStandardError();
        return {};
    }
    PrintedPdf pdf;
    pdf.text = QString::fromUtf8(reader.readAllStandardOutput());
    pdf.pages = int(pdf.text.count(QLatin1Char('\f')));
    return pdf;
}

// Where `text` is found in `printed` from `from` on, both made comparable; -1 when it is not.
qsizetype find_after(const QString& printed, const QString& text, qsizetype from) {
    return printed.indexOf(comparable(text), from);
}

// Every text of `report` is found in `printed`, in order; otherwise the first one that is not.
std::optional<QString> missing_or_out_of_order(const QString& printed, const ResultReport& report) {
    qsizetype at = 0;
    for (const QString& text : texts_in_order(report)) {
        const qsizetype found = find_after(printed, text, at);
        if (found < 0) {
            return text;
        }
        at = found + comparable(text).size();
    }
    return std::nullopt;
}

// The read-back test needs pdftotext; builds for Windows run their tests under Wine, where none
// can be started.
#define REQUIRE_PDFTOTEXT()                                                                  \
    do {                                                                                     \
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {         \
            QSKIP(                                                                           \
                "pdftotext not found: the printed report is read back with it (Debian: apt " \
                "install poppler-utils)");                                                   \
        }                                                                                    \
    } while (false)

// For each glyph of `font`, the lowest code point of the Basic Multilingual Plane that the
// font's character map gives it: the character Qt's PDF output names the glyph by.
QHash<quint32, char32_t> characters_named_by(const QRawFont& font) {
    QHash<quint32, char32_t> named;
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (QChar::isSurrogate(c)) {
            continue;
        }
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(char16_t(c))));
        if (glyphs.size() == 1 && glyphs[0] != 0 && !named.contains(glyphs[0])) {
            named.insert(glyphs[0], c);
        }
    }
    return named;
}

}  // namespace

class TestResultReport : public QObject {
    Q_OBJECT
private slots:
    void every_text_is_printed_in_order_data();
    void every_text_is_printed_in_order();
    void long_report_runs_onto_more_pages_data();
    void long_report_runs_onto_more_pages();
    void each_character_has_a_glyph_of_its_own_data();
    void each_character_has_a_glyph_of_its_own();
    void offered_file_name_data();
    void offered_file_name();
    void offered_file_lies_in_the_documents_folder();
    void pdf_title_names_the_chart_number_data();
    void pdf_title_names_the_chart_number();
};

void TestResultReport::every_text_is_printed_in_order_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Traditional Chinese") << Language::zh;
    QTest::newRow("English") << Language::en;
}

void TestResultReport::every_text_is_printed_in_order() {
    REQUIRE_PDFTOTEXT();
    QFETCH(Language, language);
    const ResultReport report = page_report(language);
    QCOMPARE(report.steps.size(), qsizetype(kStepCount));
    for (const ReportStep& step : report.steps) {
        QVERIFY2(!step.headline.isEmpty(), qPrintable(step.heading));
    }
    bool line_feed = false;
    for (const ReportStep& step : report.steps) {
        line_feed = line_feed || step.lines.join(QString()).contains(QLatin1Char('\n'));
    }
    QVERIFY2(line_feed, "a detail line that holds a line feed");
    // Every step's lines with their inputs may run onto a second page; the order holds across it.
    const PrintedPdf pdf = print_and_read(report);
    QVERIFY(pdf.pages >= 1);
    const std::optional<QString> missing = missing_or_out_of_order(comparable(pdf.text), report);
    QVERIFY2(!missing,
             qPrintable(QStringLiteral("not printed as written, or out of order: \"%1\"\n%2")
                            .arg(missing.value_or(QString()), pdf.text)));
    for (const char32_t c : pdf.text.toUcs4()) {
        QVERIFY2(!stands_in_for_another(c),
                 qPrintable(QStringLiteral("U+%1 in the PDF's text").arg(uint(c), 4, 16)));
    }
}

void TestResultReport::long_report_runs_onto_more_pages_data() {
    QTest::addColumn<int>("from_page");
    QTest::addColumn<int>("to_page");
    QTest::newRow("every page") << 0 << 0;
    // The page range of the print dialog.
    QTest::newRow("second page only") << 2 << 2;
}

void TestResultReport::long_report_runs_onto_more_pages() {
    REQUIRE_PDFTOTEXT();
    QFETCH(int, from_page);
    QFETCH(int, to_page);
    ResultReport report = page_report(Language::en);
    for (int i = 1; i <= 200; ++i) {
        report.steps.back().lines.append(QStringLiteral("Line %1 of a long report").arg(i));
    }
    const PrintedPdf pdf = print_and_read(report, from_page, to_page);
    const QString printed = comparable(pdf.text);
    if (from_page == 0) {
        QVERIFY2(pdf.pages > 1, qPrintable(QString::number(pdf.pages)));
        // Nothing is lost at a page break.
        const std::optional<QString> missing = missing_or_out_of_order(printed, report);
        QVERIFY2(!missing, qPrintable(QStringLiteral("not printed, or out of order: \"%1\"")
                                          .arg(missing.value_or(QString()))));
    } else {
        QCOMPARE(pdf.pages, 1);
        QVERIFY(!printed.contains(comparable(report.title)));
        QVERIFY(!printed.contains(comparable(report.sources)));
    }
}

void TestResultReport::each_character_has_a_glyph_of_its_own_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Traditional Chinese") << Language::zh;
    QTest::newRow("English") << Language::en;
}

// What a PDF reader gives back is decided where the report is laid out: each character is drawn
// as one glyph of its own font, and that font's map names the glyph by that very character. This
// holds on every platform, also where no PDF can be read back (Windows, under Wine).
void TestResultReport::each_character_has_a_glyph_of_its_own() {
    QFETCH(Language, language);
    const QFont font = report_font();
    // Debian: fonts-dejavu-core and fonts-wqy-microhei; a Windows build ships both files.
    const QStringList report_families{QStringLiteral("DejaVu Sans"),
                                      QStringLiteral("WenQuanYi Micro Hei")};
    QCOMPARE(QFontInfo(font).family(), report_families[0]);
    QSet<char32_t> characters;
    for (const QString& text : texts_in_order(page_report(language))) {
        for (const char32_t c : text.toUcs4()) {
            if (!QChar::isSpace(c)) {
                characters.insert(c);
            }
        }
    }
    // Two characters laid out together as one glyph would be read back as a ligature.
    for (const QString& pair :
         {QStringLiteral("fi"), QStringLiteral("fl"), QStringLiteral("ffi")}) {
        QTextLayout layout(pair, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            glyphs += run.glyphIndexes().size();
        }
        QCOMPARE(glyphs, pair.size());
    }
    QHash<QString, QHash<quint32, char32_t>> named_by_font;
    QStringList wrong;
    for (const char32_t c : std::as_const(characters)) {
        const QString text = QString::fromUcs4(&c, 1);
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), qsizetype(1));
        const QRawFont raw = runs[0].rawFont();
        QCOMPARE(runs[0].glyphIndexes().size(), qsizetype(1));
        const QString key = raw.familyName() + QLatin1Char('/') + raw.styleName();
        QVERIFY2(report_families.contains(raw.familyName()), qPrintable(text + " in " + key));
        if (!named_by_font.contains(key)) {
            named_by_font.insert(key, characters_named_by(raw));
        }
        const char32_t named = named_by_font[key].value(runs[0].glyphIndexes()[0], 0);
        if (named != c) {
            wrong.append(QStringLiteral("%1 (U+%2, in %3) read back as U+%4")
                             .arg(text)
                             .arg(uint(c), 4, 16, QLatin1Char('0'))
                             .arg(key)
                             .arg(uint(named), 4, 16, QLatin1Char('0')));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestResultReport::offered_file_name_data() {
    QTest::addColumn<QString>("chart_number");
    QTest::addColumn<QString>("file_name");
    QTest::newRow("none") << QString() << "Pelmira-20261216-2105.pdf";
    QTest::newRow("white space only") << " \t "
                                      << "Pelmira-20261216-2105.pdf";
    QTest::newRow("plain") << "A-12345"
                           << "Pelmira-A-12345-20261216-2105.pdf";
    QTest::newRow("white space around") << "  12345 "
                                        << "Pelmira-12345-20261216-2105.pdf";
    QTest::newRow("space inside") << "12 345"
                                  << "Pelmira-12 345-20261216-2105.pdf";
    QTest::newRow("Chinese") << "病歷12"
                             << "Pelmira-病歷12-20261216-2105.pdf";
    QTest::newRow("outside the BMP") << "𠀋1"
                                     << "Pelmira-𠀋1-20261216-2105.pdf";
    QTest::newRow("folders") << "../a/b\\c"
                             << "Pelmira-___a_b_c-20261216-2105.pdf";
    QTest::newRow("Windows' reserved signs") << "a:b*c?d\"e<f>g|h"
                                             << "Pelmira-a_b_c_d_e_f_g_h-20261216-2105.pdf";
    QTest::newRow("leading dots") << "...x.y"
                                  << "Pelmira-___x.y-20261216-2105.pdf";
    QTest::newRow("control characters")
        << QStringLiteral("a\tb\nc\u007Fd\u0085e") << "Pelmira-a_b_c_d_e-20261216-2105.pdf";
    QTest::newRow("right-to-left override")
        << QStringLiteral("12\u202Efdp.exe") << "Pelmira-12_fdp.exe-20261216-2105.pdf";
    QTest::newRow("line separator")
        << QStringLiteral("1\u20282") << "Pelmira-1_2-20261216-2105.pdf";
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "1"
                                    << "Pelmira-_1-20261216-2105.pdf";
}

void TestResultReport::offered_file_name() {
    QFETCH(QString, chart_number);
    QFETCH(QString, file_name);
    const QDateTime when(QDate(2026, 12, 16), QTime(21, 5, 59));
    QCOMPARE(report_file_name(chart_number, when), file_name);
}

void TestResultReport::offered_file_lies_in_the_documents_folder() {
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4));
    const QString name = QStringLiteral("Pelmira-7-20260102-0304.pdf");
#ifdef Q_OS_WIN
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = report_file_path(QStringLiteral("7"), when);
    QCOMPARE(path,
             QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath()).filePath(name));
#else
    // A home folder of this test's own, which the other tests, running at the same time in the
    // tests' shared home folder, do not see.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray tests_home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const auto restore = qScopeGuard([&tests_home] { qputenv("HOME", tests_home); });
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(documents.startsWith(home.path()));
    // Where there is no documents folder, the home folder instead.
    QCOMPARE(report_file_path(QStringLiteral("7"), when), QDir(home.path()).filePath(name));
    QVERIFY(QDir().mkpath(documents));
    const QString path = report_file_path(QStringLiteral("7"), when);
    QCOMPARE(path, QDir(documents).filePath(name));
#endif

    // The print dialog offers what the printer holds.
    QPrinter printer(QPrinter::HighResolution);
    const QPrinter::OutputFormat format = printer.outputFormat();
    offer_report_file(printer, QStringLiteral("7"), when);
#ifdef Q_OS_WIN
    QVERIFY(printer.outputFileName().isEmpty());
#else
    QCOMPARE(printer.outputFileName(), path);
#endif
    QCOMPARE(printer.outputFormat(), format);
}

void TestResultReport::pdf_title_names_the_chart_number_data() {
    QTest::addColumn<QString>("chart_number");
    QTest::addColumn<QString>("title");
    QTest::newRow("none") << QString() << "Report";
    QTest::newRow("white space only") << "  "
                                      << "Report";
    QTest::newRow("given") << " A/12345 "
                           << "Report \u2013 A/12345";
}

void TestResultReport::pdf_title_names_the_chart_number() {
    QFETCH(QString, chart_number);
    QFETCH(QString, title);
    QCOMPARE(report_document_name(QStringLiteral("Report"), chart_number), title);
}

QTEST_MAIN(TestResultReport)
#include "test_result_report.moc"
