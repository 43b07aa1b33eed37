#include "window/bindings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "window/keyboard_actions.h"
#include "window/observable_value.h"

namespace pelmira {

void bind_entry(QLineEdit* entry, TextVar* var) {
    entry->setText(var->get());
    // Setting the text from the value changes nothing further: the value already holds it, and
    // setting a value to what it holds notifies no one.
    QObject::connect(entry, &QLineEdit::textChanged, var, &TextVar::set);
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

void bind_radio_group(const QList<RadioChoice>& choices, TextVar* var) {
    auto* group = new QButtonGroup(choices.first().button->parent());
    group->setExclusive(true);
    for (const RadioChoice& choice : choices) {
        group->addButton(choice.button);
        QObject::connect(choice.button, &QRadioButton::toggled, var,
                         [var, value = choice.value](bool checked) {
                             // A selection that comes from the value itself changes nothing.
                             if (checked && var->get() != value) {
                                 var->set(value);
                             }
                         });
    }
    // The arrow keys move the choice along the group, in the order of the choices and round
    // from the last to the first: never on to the page, which would scroll instead.
    for (qsizetype i = 0; i < choices.size(); ++i) {
        on_arrow_keys(choices[i].button, [choices, i](int step) {
            const qsizetype count = choices.size();
            QRadioButton* next = choices[((i + step) % count + count) % count].button;
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            next->click();
        });
    }
    const auto show = [group, choices](const QString& now) {
        QRadioButton* selected = nullptr;
        for (const RadioChoice& choice : choices) {
            if (choice.value == now) {
                selected = choice.button;
            }
        }
        if (selected != nullptr) {
            selected->setChecked(true);
        } else if (QAbstractButton* checked = group->checkedButton()) {
            // An exclusive group keeps a button selected; a value no button carries has none.
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(true);
        }
        // Tab enters the group at its selected button, or at its first when none is selected.
        QRadioButton* tab_stop = selected != nullptr ? selected : choices.first().button;
        for (const RadioChoice& choice : choices) {
            choice.button->setFocusPolicy(choice.button == tab_stop ? Qt::StrongFocus
                                                                    : Qt::ClickFocus);
        }
    };
    show(var->get());
    QObject::connect(var, &TextVar::changed, group, show);
}

void bind_chooser(QComboBox* chooser, TextVar* var) {
    chooser->setEditable(false);
    chooser->setCurrentIndex(chooser->findData(var->get()));
    QObject::connect(chooser, &QComboBox::activated, var,
                     [chooser, var](int index) { var->set(chooser->itemData(index).toString()); });
    QObject::connect(var, &TextVar::changed, chooser, [chooser](const QString& value) {
        chooser->setCurrentIndex(chooser->findData(value));
    });
}

void bind_label(QLabel* label, TextVar* var) {
    label->setText(var->get());
    QObject::connect(var, &TextVar::changed, label, &QLabel::setText);
}

}  // namespace pelmira
