// Binding widgets to observable values: a change through the widget sets the value, and a change
// of the value (by any widget or by code) shows at once in every bound widget.
#pragma once

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pelmira {

class BoolVar;
class TextVar;

void bind_entry(QLineEdit* entry, TextVar* var);
void bind_check(QCheckBox* check, BoolVar* var);
// The button is selected exactly while the value holds `value`.
void bind_radio(QRadioButton* radio, TextVar* var, const QString& value);
// A read-only drop-down list: shows the value, sets it when a choice is picked.
void bind_chooser(QComboBox* chooser, TextVar* var);
void bind_label(QLabel* label, TextVar* var);

}  // namespace pelmira
