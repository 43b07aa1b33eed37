// Finding a page's widgets by what they stand for, never by their wording: an entry, tick box or
// list by the field it is bound to, a radio button by its field and code, a section's button and
// lines by its step. So a reworded label or a new step leaves a test about another field as it
// was.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>
#include <variant>

#include "calculation/form_fields.h"
#include "calculation/step.h"
#include "window/form_grid.h"
#include "window/step_sections.h"

class FormDriver {
public:
    explicit FormDriver(QWidget* page) : page_(page) {}

    QLineEdit* entry(const pelmira::TextField& field) const {
        return page_->findChild<QLineEdit*>(name_of(field));
    }
    QCheckBox* check(const pelmira::FlagField& field) const {
        return page_->findChild<QCheckBox*>(name_of(field));
    }
    QComboBox* list(const pelmira::TextField& field) const {
        return page_->findChild<QComboBox*>(name_of(field));
    }
    QRadioButton* choice(const pelmira::TextField& field, std::string_view code) const {
        return page_->findChild<QRadioButton*>(
            name_of(field) + QLatin1Char(':') +
            QString::fromUtf8(code.data(), qsizetype(code.size())));
    }
    QPushButton* calculate(pelmira::Step step) const {
        return page_->findChild<QPushButton*>(pelmira::name_prefix(step) +
                                              QStringLiteral("calculate"));
    }
    // The step's result, advice and detail line.
    QLabel* result_line(pelmira::Step step) const { return line(step, "result_line"); }
    QLabel* advice_line(pelmira::Step step) const { return line(step, "advice_line"); }
    QLabel* detail_line(pelmira::Step step) const { return line(step, "detail_line"); }
    // The notice above the step's lines while they no longer belong to the inputs.
    QLabel* out_of_date_notice(pelmira::Step step) const {
        return line(step, "out_of_date_notice");
    }

    // Every widget bound to `field` on this page: its entry, tick box or list, or its radio
    // buttons in the order of its codes.
    QList<QWidget*> field_widgets(const pelmira::FormField& field) const {
        if (const auto* flag = std::get_if<const pelmira::FlagField*>(&field)) {
            return {check(**flag)};
        }
        const pelmira::TextField& text = *std::get<const pelmira::TextField*>(field);
        if (text.kind == pelmira::TextFieldKind::entry) {
            return {entry(text)};
        }
        if (QComboBox* shown_as_list = list(text)) {
            return {shown_as_list};
        }
        QList<QWidget*> buttons;
        for (const std::string_view code : text.codes) {
            buttons.append(choice(text, code));
        }
        return buttons;
    }
    // A label that stands for no field and no step (a heading, a caption, a note), by the text
    // of the tables that it shows; null when none shows it.
    QLabel* label_showing(std::string_view text) const {
        const QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
        for (QLabel* label : page_->findChildren<QLabel*>()) {
            if (label->text() == shown) {
                return label;
            }
        }
        return nullptr;
    }

private:
    template <typename Field>
    static QString name_of(const Field& field) {
        return QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
    }
    QLabel* line(pelmira::Step step, const char* name) const {
        return page_->findChild<QLabel*>(pelmira::name_prefix(step) + QLatin1String(name));
    }

    QWidget* page_;
};

// A text of the tables filled with kAnyFigure in the places whose figures a test leaves open,
// cut before the first of them: what every line of that text starts with, whatever its figures.
inline constexpr std::string_view kAnyFigure = "\x1f";
inline QString text_before_figures(const std::string& filled) {
    const QString text = QString::fromStdString(filled);
    return text.left(text.indexOf(QChar(0x1f)));
}
