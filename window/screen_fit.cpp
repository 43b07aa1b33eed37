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

QPoint place_beside(QRect field, QSize box, QRect available) {
    constexpr int kGap = 8;
    const QPoint right(field.right() + 1 + kGap, field.top());
    if (available.isEmpty()) {
        return right;
    }
    const auto clamped = [&](QPoint at) {
        const int max_x = std::max(available.left(), available.right() + 1 - box.width());
        const int max_y = std::max(available.top(), available.bottom() + 1 - box.height());
        return QPoint(std::clamp(at.x(), available.left(), max_x),
                      std::clamp(at.y(), available.top(), max_y));
    };
    const QPoint left(field.left() - kGap - box.width(), field.top());
    const QPoint below(field.left(), field.bottom() + 1 + kGap);
    const QPoint above(field.left(), field.top() - kGap - box.height());
    // The first place where the box, kept on the screen, leaves the field uncovered.
    for (const QPoint at : {right, left, below, above}) {
        const QPoint inside = clamped(at);
        if (!QRect(inside, box).intersects(field)) {
            return inside;
        }
    }
    return clamped(right);
}

}  // namespace pelmira
