#include "window/notice_slot.h"

#include <QEvent>

namespace pelmira {

NoticeSlot::NoticeSlot(QLabel* label, QWidget* parent)
    : QWidget(parent), label_(label), label_hint_(label->sizeHint()) {
    label_->setParent(this);
    setSizePolicy(label_->sizePolicy());
    label_->installEventFilter(this);
}

bool NoticeSlot::eventFilter(QObject* watched, QEvent* event) {
    // Shown or hidden, the label asks for a new layout each time; only another font or style
    // changes the room it needs (its text is fixed).
    if (watched == label_ &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
         event->type() == QEvent::Polish)) {
        const QSize hint = label_->sizeHint();
        if (hint != label_hint_) {
            label_hint_ = hint;
            updateGeometry();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NoticeSlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    label_->setGeometry(rect());
}

}  // namespace pelmira
