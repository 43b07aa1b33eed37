// The printed report of one page's result, for the medical record: what the result was computed
// from and everything the page said about it, laid out for paper rather than for the window.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QPrinter;

namespace pelmira {

// Every text is plain text: nothing in it is ever read as markup.
struct ResultReport {
    // The page title (PageTexts::title).
    QString title;
    // The program, its version, the date and time (PageTexts::record_first_line filled in).
    QString first_line;
    // Label and value of each input (PageResult::inputs).
    QList<std::pair<QString, QString>> inputs;
    // Every non-empty result, advice and detail line, in page order; a line may hold '\n'.
    QStringList lines;
    // PageTexts::disclaimer.
    QString disclaimer;
    // The footer's sources (PageTexts::sources).
    QString sources;
};

// Lays the report out on the printer's pages (A4 or whatever the printer has), in the order of
// the fields above; long texts wrap, and the report runs onto as many pages as it needs. Honours
// the page range chosen in the print dialog.
void print_report(QPrinter& printer, const ResultReport& report);

}  // namespace pelmira
