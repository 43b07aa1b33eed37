#include "window/result_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <QStringView>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>

#include "window/widget_style.h"

namespace pelmira {

namespace {

constexpr qreal kBodyPoints = 9.5;
constexpr qreal kTitlePoints = 15.0;
constexpr qreal kHeadingPoints = 11.0;
constexpr qreal kSourcesPoints = 8.0;
// Space below a paragraph, and the larger space that sets the report's parts apart, in points.
constexpr qreal kParagraphGap = 2.0;
constexpr qreal kPartGap = 8.0;

// Qt's PDF output names each glyph by the lowest code point that the font's character map gives
// it. Noto Sans CJK, like other CJK fonts, gives one glyph to an ideograph and to its Kangxi
// radical (風 and U+2FB5), and to the en dash and the figure dash, so a PDF printed in it reads
// back other characters than were printed. The report is printed in two fonts whose every glyph
// stands for one character only: DejaVu Sans (Debian: fonts-dejavu-core), with a bold face of its
// own, for Latin letters, digits and signs, and WenQuanYi Micro Hei (fonts-wqy-microhei), a sans
// serif like the window's Chinese font that maps no Kangxi radical at all, for the rest. A PDF
// printer of the system (Windows' own) is given the same glyphs, which it too can name by their
// own characters only. Windows has neither font: its build ships them in a "fonts" folder beside
// the program.
constexpr std::array kReportFamilies{"DejaVu Sans", "WenQuanYi Micro Hei"};

void make_report_families_available() {
    static const bool available = [] {
        const bool installed =
            std::all_of(kReportFamilies.begin(), kReportFamilies.end(), [](const char* family) {
                return QFontDatabase::hasFamily(QString::fromLatin1(family));
            });
        if (installed) {
            return true;
        }
        const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        bool added = false;
        for (const QString& file : shipped.entryList(
                 {QStringLiteral("*.ttf"), QStringLiteral("*.ttc"), QStringLiteral("*.otf")},
                 QDir::Files, QDir::Name)) {
            added = QFontDatabase::addApplicationFont(shipped.filePath(file)) >= 0 || added;
        }
        return added;
    }();
    Q_UNUSED(available);
}

QTextBlockFormat paragraph(qreal gap_below = kParagraphGap, qreal gap_above = 0.0) {
    QTextBlockFormat format;
    format.setBottomMargin(gap_below);
    format.setTopMargin(gap_above);
    return format;
}

QTextCharFormat bold(qreal points = 0.0) {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    if (points > 0.0) {
        format.setFontPointSize(points);
    }
    return format;
}

// Text always goes in through insertText, which never reads markup; its line feeds begin new
// paragraphs of the same format.
class ReportWriter {
public:
    explicit ReportWriter(QTextDocument& document) : cursor_(&document) {}

    void paragraph_of(const QString& text, const QTextBlockFormat& block,
                      const QTextCharFormat& chars = {}) {
        begin(block);
        cursor_.insertText(text, chars);
    }

    void labelled(const QString& label, const QString& value, const QTextBlockFormat& block) {
        begin(block);
        cursor_.insertText(label + QStringLiteral(": "), bold());
        cursor_.insertText(value, QTextCharFormat());
    }

    void heading(const QString& text) {
        paragraph_of(text, paragraph(kParagraphGap, kPartGap), bold(kHeadingPoints));
    }

private:
    // The document starts with one empty paragraph, which the first text fills.
    void begin(const QTextBlockFormat& block) {
        if (started_) {
            cursor_.insertBlock(block, QTextCharFormat());
        } else {
            cursor_.setBlockFormat(block);
            started_ = true;
        }
    }

    QTextCursor cursor_;
    bool started_ = false;
};

// A character that no file name may hold on Windows or Linux, or that would make a name look
// other than it is: the reserved ASCII signs, control characters, invisible format characters
// (such as a right-to-left override, which shows ".pdf" backwards) and line separators.
bool unfit_for_file_name(char32_t c) {
    if (c < 0x80 && QStringView(u"/\\:*?\"<>|").contains(QChar(char16_t(c)))) {
        return true;
    }
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

QString chart_number_in_file_name(const QString& chart_number) {
    const QString given = chart_number.trimmed();
    QString safe;
    safe.reserve(given.size());
    for (qsizetype i = 0; i < given.size(); ++i) {
        char32_t c = given[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < given.size() && given[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(given[i], given[i + 1]);
            units = 2;
        }
        if (unfit_for_file_name(c)) {
            safe += QLatin1Char('_');
        } else {
            safe += given.mid(i, units);
        }
        i += units - 1;
    }
    // A leading dot would hide the file on Linux.
    for (QChar& c : safe) {
        if (c != QLatin1Char('.')) {
            break;
        }
        c = QLatin1Char('_');
    }
    return safe;
}

}  // namespace

QFont report_font() {
    make_report_families_available();
    // After the report's families, the window's: the system's font named by what it resolves to
    // (its own name may be an alias that a list of families passes over), then the Traditional
    // Chinese families, for a character that neither report family has.
    QFont base;
    base.setFamily(QFontInfo(base).family());
    QFont font = page_font(base);
    QStringList families;
    for (const char* family : kReportFamilies) {
        families.append(QString::fromLatin1(family));
    }
    font.setFamilies(families + font.families());
    font.setPointSizeF(kBodyPoints);
    // Every character is printed as the glyph that the font's character map gives it: no
    // ligature (fi), and no glyph of a font's alternate forms, which the PDF would name by no
    // character at all.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void print_report(QPrinter& printer, const ResultReport& report) {
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(report_font());
    ReportWriter writer(document);

    writer.paragraph_of(report.title, paragraph(), bold(kTitlePoints));
    writer.paragraph_of(report.first_line, paragraph());
    for (const auto& [label, value] : report.patient) {
        writer.labelled(label, value, paragraph());
    }

    writer.heading(report.inputs_heading);
    for (const auto& [label, value] : report.inputs) {
        writer.labelled(label, value, paragraph(0.0));
    }

    for (const ReportStep& step : report.steps) {
        writer.heading(step.heading);
        if (!step.headline.isEmpty()) {
            writer.paragraph_of(step.headline, paragraph(), bold());
        }
        for (const QString& line : step.lines) {
            writer.paragraph_of(line, paragraph());
        }
    }

    writer.paragraph_of(report.disclaimer, paragraph(kParagraphGap, kPartGap), bold());
    QTextCharFormat sources;
    sources.setFontPointSize(kSourcesPoints);
    for (const QString& source : report.step_sources) {
        writer.paragraph_of(source, paragraph(), sources);
    }
    writer.paragraph_of(report.sources, paragraph(), sources);

    document.print(&printer);
}

QString report_file_name(const QString& chart_number, const QDateTime& when) {
    const QString safe = chart_number_in_file_name(chart_number);
    return QStringLiteral("Pelmira-") + (safe.isEmpty() ? QString() : safe + QLatin1Char('-')) +
           when.toString(QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(".pdf");
}

QString report_file_path(const QString& chart_number, const QDateTime& when) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The dialog offers no file in a folder that is not there; none is made for it.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(report_file_name(chart_number, when));
}

QString report_document_name(const QString& title, const QString& chart_number) {
    const QString given = chart_number.trimmed();
    return given.isEmpty() ? title : title + QStringLiteral(" \u2013 ") + given;
}

void offer_report_file(QPrinter& printer, const QString& chart_number, const QDateTime& when) {
#ifdef Q_OS_WIN
    // Windows' own print dialog offers no file (its PDF printer asks for one itself), and a file
    // name given to a Windows printer would send the printer's output into that file.
    Q_UNUSED(printer);
    Q_UNUSED(chart_number);
    Q_UNUSED(when);
#else
    // Qt's dialog offers the printer's output file for its PDF printer and otherwise makes up a
    // name of its own. Giving a printer a PDF file makes it a PDF printer, which the dialog would
    // then show first; a printer of the system's takes its place again, and keeps the file, which
    // the dialog drops when that printer is chosen.
    const bool system_printer = printer.outputFormat() == QPrinter::NativeFormat;
    printer.setOutputFileName(report_file_path(chart_number, when));
    if (system_printer) {
        printer.setOutputFormat(QPrinter::NativeFormat);
    }
#endif
}

}  // namespace pelmira
