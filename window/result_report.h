// The printed report of one page's result, for the medical record: what the result was computed
// from and everything the page said about it, laid out for paper rather than for the window.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QPrinter;

namespace pelmira {

// The two optional fields the user gives before printing. They are kept in memory only, printed
// at the top of the report, and written into no other file nor into the copied text.
struct PrintDetails {
    QString chart_number;
    QString patient_name;

    bool operator==(const PrintDetails&) const = default;
};

// What one step said: its section's heading, its result line and the advice and detail lines
// under it (a line may hold '\n').
struct ReportStep {
    QString heading;
    QString headline;
    QStringList lines;
};

// Every text is plain text: nothing in it is ever read as markup.
struct ResultReport {
    // The page title (PageTexts::title).
    QString title;
    // The program, its version, the date and time (PageTexts::record_first_line filled in).
    QString first_line;
    // Label and value of each patient field that was given (PrintDetails).
    QList<std::pair<QString, QString>> patient;
    // PageTexts::inputs_heading, then label and value of each input (PageResult::inputs).
    QString inputs_heading;
    QList<std::pair<QString, QString>> inputs;
    // Each step that has lines, in page order.
    QList<ReportStep> steps;
    // PageTexts::disclaimer.
    QString disclaimer;
    // The sources of those steps, one text each, as the About box lists them.
    QStringList step_sources;
    // The footer's sources (PageTexts::sources).
    QString sources;
};

// Lays the report out on the printer's pages (A4 or whatever the printer has), in the order of
// the fields above; long texts wrap, and the report runs onto as many pages as it needs. Honours
// the page range chosen in the print dialog.
void print_report(QPrinter& printer, const ResultReport& report);

// The font the report is printed in: families whose every glyph stands for one character only,
// so that the text read back from a PDF is the text printed (see result_report.cpp).
QFont report_font();

// The PDF file the print dialog offers: "Pelmira-{chart number}-{YYYYMMDD-HHMM}.pdf", or without
// "{chart number}-" when there is none, in the user's documents folder (the home folder where
// there is no such folder). The characters of the chart number that a file name cannot hold on
// Windows or Linux, or that would disguise it, are each replaced by "_".
QString report_file_name(const QString& chart_number, const QDateTime& when);
QString report_file_path(const QString& chart_number, const QDateTime& when);

// The PDF's title: the report title, then the chart number where one is given.
QString report_document_name(const QString& title, const QString& chart_number);

// Readies `printer` before the print dialog opens: it offers the report's PDF file where the
// dialog offers a file at all, while the printer first shown stays the system's default.
void offer_report_file(QPrinter& printer, const QString& chart_number, const QDateTime& when);

}  // namespace pelmira
