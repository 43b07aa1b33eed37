// Binding widgets to observable values: a change through the widget sets the value, and a change
// of the value (by any widget or by code) shows at once in every bound widget.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pelmira {

class BoolVar;
class TextVar;

// Every change of the entry's text reaches the value, whatever made it: typing, pasting, or an
// assistive tool setting the text through the accessibility interface.
void bind_entry(QLineEdit* entry, TextVar* var);
void bind_check(QCheckBox* check, BoolVar* var);

// One field's radio buttons on one page, each with the value it stands for: a real radio group
// (announced as radio buttons; the arrow keys move the selection; Tab enters at the selected
// button). A button is selected exactly while the value holds its value, so a value that no
// button carries leaves them all unselected.
struct RadioChoice {
    QRadioButton* button;
    QString value;
};
void bind_radio_group(const QList<RadioChoice>& choices, TextVar* var);
// A read-only drop-down list whose items carry their codes as data: shows the item of the
// value, sets the value to the code of the item picked.
void bind_chooser(QComboBox* chooser, TextVar* var);
void bind_label(QLabel* label, TextVar* var);

}  // namespace pelmira
