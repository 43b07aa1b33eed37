// A radio button that screen readers announce with the label of its group ("性別", "Nodule
// type"), as a sighted user reads the label at the start of the button's row: the label is one
// of the button's labels (a labelled-by relation), which is what Orca speaks as the group's name
// when the focus enters the group; on Windows, where UI Automation has no such relation, the
// label is the button's help text, which NVDA speaks after the button.
#pragma once

#include <QPointer>
#include <QRadioButton>

class QLabel;

namespace pelmira {

class GroupedRadioButton : public QRadioButton {
    Q_OBJECT
public:
    GroupedRadioButton(const QString& text, QLabel* group_label, QWidget* parent);

    QLabel* group_label() const { return group_label_; }

private:
    QPointer<QLabel> group_label_;
};

}  // namespace pelmira
