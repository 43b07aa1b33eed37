/*
 * Asks for the patient fields in a modal dialog and, separately, switches Qt's own texts to the
 * page's language. The dialog works on the caller's details and writes them back only after OK.
 * The translator is installed by an object whose lifetime bounds the switch, so that object has to
 * be alive while the dialogs are shown.
 */
#include "window/print_details_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTranslator>
#include <QVBoxLayout>

#include "text/texts.h"
#include "window/qt_text.h"
#include "window/widget_style.h"

namespace pelmira {

namespace {

// Room for about this many characters in each entry; longer texts scroll within it.
constexpr int kEntryWidthInCharacters = 32;

QLineEdit* add_entry(QDialog& dialog, QFormLayout& form, const char* name, Text label,
                     const QString& value) {
    auto* entry = new QLineEdit(value, &dialog);
    entry->setObjectName(QString::fromLatin1(name));
    // Set after the initial value, this also cuts a longer value passed in to the limit.
    entry->setMaxLength(kPrintDetailMaxLength);
    entry->setAccessibleName(qtext(label));
    // Measured in the entry's own font, so the dialog's font has to be set before the entries are
    // made. At an average of 7 pixels a character this gives 224.
    entry->setMinimumWidth(entry->fontMetrics().averageCharWidth() * kEntryWidthInCharacters);
    QLabel* shown = plain_label(qtext(label), &dialog);
    // `addRow` makes a buddy only for a label it creates from a string, so it is set here.
    shown->setBuddy(entry);
    form.addRow(shown, entry);
    return entry;
}

}  // namespace

bool ask_print_details_in_dialog(PrintDetails& details, Language language, QWidget* parent) {
    const PageTexts& texts = texts_for(language).page;
    QDialog dialog(parent);
    dialog.setWindowTitle(qtext(texts.print_details_title));
    if (language == Language::zh) {
        // Chinese glyph shapes where the default font has none, as on the page.
        dialog.setFont(page_font(dialog.font()));
    }
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    QLineEdit* chart_number =
        add_entry(dialog, *form, "chart_number", texts.chart_number_label, details.chart_number);
    QLineEdit* patient_name =
        add_entry(dialog, *form, "patient_name", texts.patient_name_label, details.patient_name);
    // Qt's own OK and Cancel, which QtTextsInLanguage gives the page's language.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    chart_number->setFocus(Qt::OtherFocusReason);
    // Cancel, Escape and closing the window all end here, with `details` untouched.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The length limit counted the outer spaces too; they go only now, and an entry of spaces
    // alone becomes empty.
    details.chart_number = chart_number->text().trimmed();
    details.patient_name = patient_name->text().trimmed();
    return true;
}

// An empty result means either that no translation is needed or that none was found.
QString qt_translation_file(Language language) {
    if (language != Language::zh) {
        return {};
    }
    const QString file = QStringLiteral("qtbase_zh_TW.qm");
    QStringList folders;
#ifdef Q_OS_WIN
    // A Windows program folder holds its own Qt, without the folder layout Qt was built with.
    folders.append(QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
#endif
    folders.append(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The first folder that has the file wins, so the order of the list is the order of
    // preference.
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return {};
}

QtTextsInLanguage::QtTextsInLanguage(Language language) {
    const QString file = qt_translation_file(language);
    if (file.isEmpty()) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    // Kept only when both steps succeed; otherwise the local pointer frees the translator and the
    // destructor has nothing to remove.
    if (translator->load(file) && QCoreApplication::installTranslator(translator.get())) {
        translator_ = std::move(translator);
    }
}

QtTextsInLanguage::~QtTextsInLanguage() {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
}

}  // namespace pelmira
