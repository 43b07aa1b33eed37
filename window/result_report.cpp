#include "window/result_report.h"

#include <QFontInfo>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "window/widget_style.h"

namespace pelmira {

namespace {

constexpr qreal kBodyPoints = 10.0;
constexpr qreal kTitlePoints = 15.0;
constexpr qreal kSourcesPoints = 8.5;
// Space below a paragraph, and the larger space that sets the report's parts apart, in points.
constexpr qreal kParagraphGap = 3.0;
constexpr qreal kPartGap = 12.0;

// The system's own font for Latin letters and digits, then the Traditional Chinese families for
// the glyphs it lacks. Qt's PDF output gives the Latin glyphs of a CJK font no characters, so a
// report printed to a file with a CJK font first would lose its numbers when copied from. The
// default font is named by what it resolves to, since its own name may be an alias that a list
// of families passes over.
QFont report_font() {
    QFont base;
    base.setFamily(QFontInfo(base).family());
    QFont font = page_font(base);
    font.setPointSizeF(kBodyPoints);
    return font;
}

QTextBlockFormat paragraph(qreal gap_below = kParagraphGap) {
    QTextBlockFormat format;
    format.setBottomMargin(gap_below);
    return format;
}

QTextCharFormat bold() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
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

}  // namespace

void print_report(QPrinter& printer, const ResultReport& report) {
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(report_font());
    ReportWriter writer(document);

    QTextCharFormat title = bold();
    title.setFontPointSize(kTitlePoints);
    writer.paragraph_of(report.title, paragraph(), title);
    writer.paragraph_of(report.first_line, paragraph(kPartGap));

    for (qsizetype i = 0; i < report.inputs.size(); ++i) {
        const bool last = i + 1 == report.inputs.size();
        writer.labelled(report.inputs[i].first, report.inputs[i].second,
                        paragraph(last ? kPartGap : 0.0));
    }
    for (const QString& line : report.lines) {
        writer.paragraph_of(line, paragraph());
    }

    QTextBlockFormat disclaimer = paragraph(kParagraphGap);
    disclaimer.setTopMargin(kPartGap - kParagraphGap);
    writer.paragraph_of(report.disclaimer, disclaimer, bold());
    QTextCharFormat sources;
    sources.setFontPointSize(kSourcesPoints);
    writer.paragraph_of(report.sources, paragraph(), sources);

    document.print(&printer);
}

}  // namespace pelmira
