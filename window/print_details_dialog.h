// Before a report is printed: the small dialog that asks for the two optional patient fields, and
// Qt's own texts of that dialog and of the print dialog in the page's language.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "text/language.h"
#include "window/result_report.h"

class QTranslator;
class QWidget;

namespace pelmira {

// The longest chart number or patient name the dialog takes.
inline constexpr int kPrintDetailMaxLength = 64;

// Asks for the chart number and the patient name, offering what `details` holds, with the page's
// texts of `language`. True when the user pressed OK: then `details` holds what was given, each
// without the white space around it. Tests replace it so that no person has to close a dialog.
using PrintDetailsAsker =
    std::function<bool(PrintDetails& details, Language language, QWidget* parent)>;
bool ask_print_details_in_dialog(PrintDetails& details, Language language, QWidget* parent);

// Qt's translation of its own texts (the dialogs' buttons, the whole print dialog) into
// `language`, or none: a page language that is Qt's own, or a translation file that is missing.
// Windows looks in the "translations" folder beside the program first.
QString qt_translation_file(Language language);

// While it lives, Qt's own texts are in `language` where Qt has the translation; the rest of the
// program never shows them, so they go back to English when it ends.
class QtTextsInLanguage {
public:
    explicit QtTextsInLanguage(Language language);
    ~QtTextsInLanguage();
    QtTextsInLanguage(const QtTextsInLanguage&) = delete;
    QtTextsInLanguage& operator=(const QtTextsInLanguage&) = delete;

private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace pelmira
