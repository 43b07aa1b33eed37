#include "window/scroll_page.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace pelmira {

namespace {
constexpr int kDeltaPerNotch = 120;
constexpr int kUnitsPerView = 10;
}  // namespace

ScrollPage::ScrollPage(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // Sideways only where the window is narrower than the content can be; then no text is cut.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The content is resized to the viewport's width, but never below its own minimum, and its
    // height follows its own layout.
    setWidgetResizable(true);
    // The fields inside take keyboard focus; the scrolling frame itself is no Tab stop.
    setFocusPolicy(Qt::NoFocus);
    // A widget of the page that the keyboard moves the focus to comes into view: Tab brings it
    // by itself, but not the arrow keys that move along a radio group, whose focus the widget
    // hears of only as its own event.
    QCoreApplication::instance()->installEventFilter(this);
    auto* inner = new QWidget;
    // The viewport's width, whatever the content asks for, except what keep_whole() keeps: a
    // header or footer that asks for more is laid out narrower rather than scrolled to.
    inner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setWidget(inner);
}

void ScrollPage::keep_whole(QWidget* widget) {
    kept_whole_ = widget;
    widget->installEventFilter(this);
    fit_kept_widget();
}

void ScrollPage::fit_kept_widget() {
    const QMargins margins = inner()->contentsMargins() + inner()->layout()->contentsMargins();
    inner()->setMinimumWidth(kept_whole_->minimumSizeHint().width() + margins.left() +
                             margins.right());
}

bool ScrollPage::eventFilter(QObject* watched, QEvent* event) {
    // A longer text in the kept widget may ask for more width.
    if (watched == kept_whole_ && event->type() == QEvent::LayoutRequest) {
        fit_kept_widget();
    }
    // By the keyboard only: a click, a tab switch or the window coming back to the front leaves
    // the view where it is.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* focused = static_cast<QWidget*>(watched);
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
            widget()->isAncestorOf(focused)) {
            ensureWidgetVisible(focused);
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

int ScrollPage::scroll_unit() const {
    return std::max(1, viewport()->height() / kUnitsPerView);
}

void ScrollPage::take_wheel_delta(int delta) {
    // A turn the other way drops what is left of the last one, so that a whole notch always
    // scrolls exactly its units, whatever came before it.
    if ((delta < 0 && pending_delta_ > 0) || (delta > 0 && pending_delta_ < 0)) {
        pending_delta_ = 0;
    }
    pending_delta_ += delta;
    const long long steps = pending_delta_ / kDeltaPerNotch;  // whole notches, toward zero
    if (steps == 0) {
        return;
    }
    pending_delta_ -= steps * kDeltaPerNotch;
    QScrollBar* bar = verticalScrollBar();
    const long long target = bar->value() - steps * scroll_unit();
    bar->setValue(static_cast<int>(std::clamp<long long>(target, bar->minimum(), bar->maximum())));
}

}  // namespace pelmira
