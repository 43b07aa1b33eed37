// A place in the form's grid for a label that comes and goes, such as the out-of-date notice: it
// keeps the label's room whether the label is shown or not, and showing or hiding the label
// does not lay the whole form out again. Qt activates the layout of every widget above a widget
// that is shown, at once; this place has no layout, so it ends that walk, and it passes a
// change of the label's size on only when the label's font or style changed.
#pragma once

#include <QLabel>
#include <QWidget>

namespace pelmira {

class NoticeSlot : public QWidget {
public:
    // Takes `label` as its child.
    NoticeSlot(QLabel* label, QWidget* parent);

    QSize sizeHint() const override { return label_hint_; }
    QSize minimumSizeHint() const override { return label_->minimumSizeHint(); }
    bool hasHeightForWidth() const override { return label_->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return label_->heightForWidth(width); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* const label_;
    QSize label_hint_;
};

}  // namespace pelmira
