#include "window/bindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "window/observable_value.h"

namespace pelmira {

void bind_entry(QLineEdit* entry, TextVar* var) {
    entry->setText(var->get());
    // textEdited fires for user edits only, so setting the text from the value does not loop.
    QObject::connect(entry, &QLineEdit::textEdited, var, &TextVar::set);
    QObject::connect(var, &TextVar::changed, entry, [entry](const QString& value) {
        if (entry->text() != value) {
            entry->setText(value);
        }
    });
}

void bind_check(QCheckBox* check, BoolVar* var) {
    check->setChecked(var->get());
    QObject::connect(check, &QCheckBox::toggled, var, &BoolVar::set);
    QObject::connect(var, &BoolVar::changed, check, &QCheckBox::setChecked);
}

void bind_radio(QRadioButton* radio, TextVar* var, const QString& value) {
    // Exclusivity comes from the shared value, not from Qt's sibling grouping, so a value that no
    // button carries leaves every button of the field unselected.
    radio->setAutoExclusive(false);
    radio->setChecked(var->get() == value);
    QObject::connect(radio, &QRadioButton::clicked, var, [radio, var, value] {
        // A click on the selected button must not unselect it.
        radio->setChecked(true);
        var->set(value);
    });
    QObject::connect(var, &TextVar::changed, radio,
                     [radio, value](const QString& now) { radio->setChecked(now == value); });
}

void bind_chooser(QComboBox* chooser, TextVar* var) {
    chooser->setEditable(false);
    chooser->setCurrentIndex(chooser->findText(var->get()));
    QObject::connect(chooser, &QComboBox::activated, var,
                     [chooser, var](int index) { var->set(chooser->itemText(index)); });
    QObject::connect(var, &TextVar::changed, chooser, [chooser](const QString& value) {
        chooser->setCurrentIndex(chooser->findText(value));
    });
}

void bind_label(QLabel* label, TextVar* var) {
    label->setText(var->get());
    QObject::connect(var, &TextVar::changed, label, &QLabel::setText);
}

}  // namespace pelmira
