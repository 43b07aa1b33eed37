// Finding the window's widgets from outside, never through the window's own members: a field's
// widget, a section's button or line through FormDriver (form_driver.h), by what it stands for;
// the page's own buttons by their text in the page's table.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <type_traits>

#include "form_driver.h"
#include "steps/step_list.h"
#include "text/texts.h"
#include "window/language_page.h"
#include "window/qt_text.h"

// The widget of type W on `page` whose text (buttons, labels) or accessible name (entries,
// check buttons, choosers) is `text_or_name`; null when there is none.
template <typename W>
W* find_on(QWidget* page, const QString& text_or_name) {
    for (W* widget : page->findChildren<W*>()) {
        if constexpr (std::is_same_v<W, QRadioButton> || std::is_same_v<W, QPushButton> ||
                      std::is_base_of_v<QLabel, W>) {
            if (widget->text() == text_or_name) {
                return widget;
            }
        } else if (widget->accessibleName() == text_or_name) {
            return widget;
        }
    }
    return nullptr;
}

// The page's Calculate buttons in the order of the steps: the form's, then each section's.
inline QList<QPushButton*> calculate_buttons_of(QWidget* page) {
    const FormDriver form(page);
    QList<QPushButton*> buttons;
    for (const pelmira::Step step : pelmira::kSteps) {
        if (QPushButton* button = form.calculate(step)) {
            buttons.append(button);
        }
    }
    return buttons;
}

// One of the page's own buttons, which stand for no field and no step (Reset, About, Copy,
// Print), by its member of the page's table: page_button(page, &PageTexts::reset). Found by its
// object name, whatever it shows; null for another member.
inline QPushButton* page_button(const pelmira::LanguagePage& page,
                                pelmira::Text pelmira::PageTexts::*button) {
    using pelmira::PageTexts;
    const char* name = button == &PageTexts::reset          ? "reset"
                       : button == &PageTexts::about        ? "about"
                       : button == &PageTexts::copy_result  ? "copy"
                       : button == &PageTexts::print_button ? "print"
                                                            : nullptr;
    return name == nullptr ? nullptr : page.findChild<QPushButton*>(QLatin1String(name));
}

// A page's line by its object name: "usage_line", "result_line", "advice_line", "detail_line",
// and the lines of the steps after the Brock estimate, "herder_result_line" to
// "growth_detail_line".
inline QLabel* page_line(QWidget* page, const char* object_name) {
    return page->findChild<QLabel*>(QString::fromLatin1(object_name));
}

// Types text as key presses, any script included (QTest's key clicks take ASCII only).
inline void type_text(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}
