#include "window/notice_slot.h"

#include <QEvent>

namespace pelmira {

NoticeSlot::NoticeSlot(QLabel* label, QWidget* parent)
    : QWidget(parent), label_(label), label_hint_(label->sizeHint()) {
    label_->setParent(this);
    setSizePolicy(label_->sizePolicy());
}

bool NoticeSlot::event(QEvent* event) {
    // The label asks for a new layout whenever it is shown or hidden; only a new size of its text
    // (another font, another style) changes the room it needs.
    if (event->type() == QEvent::LayoutRequest && label_->sizeHint() != label_hint_) {
        label_hint_ = label_->sizeHint();
        updateGeometry();
    }
    return QWidget::event(event);
}

void NoticeSlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    label_->setGeometry(rect());
}

}  // namespace pelmira
