// The printed report: printed to a PDF file and read back as text (poppler-utils' pdftotext),
// every part in its order and as written, over as many pages as it needs.
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "calculation/calculation.h"
#include "text/texts.h"
#include "window/result_report.h"

using namespace pelmira;

Q_DECLARE_METATYPE(pelmira::Language)

namespace {

QString from(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A result of all three steps as the page of `language` shows it, with one more input whose
// label and value would be markup if they were ever read as such.
ResultReport page_report(Language language) {
    FormInputs inputs;
    inputs.smoker = true;
    inputs.uptake = std::string(code::moderate);
    inputs.vdt_first = std::string("8");
    inputs.vdt_second = std::string("10");
    inputs.vdt_days = std::string("90");
    const auto outcome = calculate(inputs);
    const PageResult& page = std::get<CalculationResult>(outcome).in(language);
    const PageTexts& t = texts_for(language).page;
    ResultReport report;
    report.title = from(t.title);
    report.first_line = from(t.record_first_line.fill("1.2.0", "2026-12-16", "21:05"));
    for (const RecordedInput& input : page.inputs) {
        report.inputs.append({from(input.label), from(input.value)});
    }
    report.inputs.append(
        {QStringLiteral("<b>Note</b> & \"x\""), QStringLiteral("a &lt; b <i>&amp;</i> \"c\" > d")});
    for (const StepLines& step : page.steps) {
        for (const std::string* line : {&step.result, &step.advice, &step.detail}) {
            report.lines.append(from(*line));
        }
    }
    report.disclaimer = from(t.disclaimer);
    report.sources = from(t.sources);
    return report;
}

// The report's texts in the order they must be printed.
QStringList texts_in_order(const ResultReport& report) {
    QStringList texts{report.title, report.first_line};
    for (const auto& [label, value] : report.inputs) {
        texts << label << value;
    }
    texts << report.lines << report.disclaimer << report.sources;
    return texts;
}

// pdftotext may wrap and space a text otherwise than it was laid out; the characters stay. Qt's
// PDF output names a glyph that a Chinese font shares between an ideograph and its Kangxi radical
// (大, ⼤) by the radical, and a ligature (fi) by its ligature character; compatibility
// normalisation folds both back, on either side of the comparison.
QString comparable(const QString& text) {
    static const QRegularExpression white_space(QStringLiteral("\\s+"));
    return text.normalized(QString::NormalizationForm_KC).remove(white_space);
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

}  // namespace

class TestResultReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void every_text_is_printed_in_order_data();
    void every_text_is_printed_in_order();
    void long_report_runs_onto_more_pages_data();
    void long_report_runs_onto_more_pages();
};

void TestResultReport::initTestCase() {
    // Builds for Windows run their tests under Wine, where no pdftotext can be started.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QSKIP(
            "pdftotext not found: the printed report is read back with it (Debian: apt install "
            "poppler-utils)");
    }
}

void TestResultReport::every_text_is_printed_in_order_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Traditional Chinese") << Language::zh;
    QTest::newRow("English") << Language::en;
}

void TestResultReport::every_text_is_printed_in_order() {
    QFETCH(Language, language);
    const ResultReport report = page_report(language);
    QVERIFY2(report.lines.join(QString()).contains(QLatin1Char('\n')),
             "a detail line that holds a line feed");
    const PrintedPdf pdf = print_and_read(report);
    QCOMPARE(pdf.pages, 1);
    const QString printed = comparable(pdf.text);
    qsizetype at = 0;
    for (const QString& text : texts_in_order(report)) {
        const qsizetype found = find_after(printed, text, at);
        QVERIFY2(
            found >= 0,
            qPrintable(
                QStringLiteral("not printed, or out of order: \"%1\"\n%2").arg(text, pdf.text)));
        at = found + comparable(text).size();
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
    QFETCH(int, from_page);
    QFETCH(int, to_page);
    ResultReport report = page_report(Language::en);
    for (int i = 1; i <= 200; ++i) {
        report.lines.append(QStringLiteral("Line %1 of a long report").arg(i));
    }
    const PrintedPdf pdf = print_and_read(report, from_page, to_page);
    const QString printed = comparable(pdf.text);
    if (from_page == 0) {
        QVERIFY2(pdf.pages > 1, qPrintable(QString::number(pdf.pages)));
        // Nothing is lost at a page break.
        qsizetype at = 0;
        for (const QString& text : texts_in_order(report)) {
            const qsizetype found = find_after(printed, text, at);
            QVERIFY2(found >= 0,
                     qPrintable(QStringLiteral("not printed, or out of order: \"%1\"").arg(text)));
            at = found + comparable(text).size();
        }
    } else {
        QCOMPARE(pdf.pages, 1);
        QVERIFY(!printed.contains(comparable(report.title)));
        QVERIFY(!printed.contains(comparable(report.sources)));
    }
}

QTEST_MAIN(TestResultReport)
#include "test_result_report.moc"
