#include "window/scroll_page.h"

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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The content is resized to the viewport's width, and its height follows its own layout.
    setWidgetResizable(true);
    // The fields inside take keyboard focus; the scrolling frame itself is no Tab stop.
    setFocusPolicy(Qt::NoFocus);
    auto* inner = new QWidget;
    // Exactly the viewport's width, even where the content asks for more (a long header row at
    // the minimum window width): a wider frame would be clipped yet still scroll sideways when
    // keyboard focus moves to a widget at its right edge.
    inner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setWidget(inner);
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
