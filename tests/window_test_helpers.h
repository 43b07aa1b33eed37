// Finding the window's widgets as a user or a screen reader finds them: by their text, their
// accessible name or their object name, never through the window's own members.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <type_traits>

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

// The page's Calculate buttons in creation order: the form's, then each section's.
inline QList<QPushButton*> calculate_buttons_of(QWidget* page) {
    QList<QPushButton*> buttons;
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("計算") ||
            button->text() == QStringLiteral("Calculate")) {
            buttons.append(button);
        }
    }
    return buttons;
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
