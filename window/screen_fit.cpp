#include "window/screen_fit.h"

#include <algorithm>

namespace pelmira {

namespace {

// The room for one dimension of the window: the screen's, less the frame's; the screen's whole
// room when the frame alone would take it all.
int room(int available, int frame) {
    const int inside = available - frame;
    return inside > 0 ? inside : available;
}

}  // namespace

QSize fit_within(QSize wanted, QSize available, QMargins frame) {
    if (available.width() <= 0 || available.height() <= 0) {
        return wanted;
    }
    return QSize(std::min(wanted.width(), room(available.width(), frame.left() + frame.right())),
                 std::min(wanted.height(), room(available.height(), frame.top() + frame.bottom())));
}

QPoint start_inside(QRect frame_rect, QRect available) {
    if (available.isEmpty()) {
        return frame_rect.topLeft();
    }
    const int x = std::max(available.left(),
                           std::min(frame_rect.left(), available.right() + 1 - frame_rect.width()));
    const int y = std::max(
        available.top(), std::min(frame_rect.top(), available.bottom() + 1 - frame_rect.height()));
    return QPoint(x, y);
}

}  // namespace pelmira
