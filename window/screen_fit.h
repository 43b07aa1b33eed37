// How large the window may be on a given screen: its sizes are meant for a desktop of at least
// 900×720 logical pixels, but a laptop at 150 % scaling offers less, and a window taller than the
// screen hides its own bottom edge.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace pelmira {

// The window frame assumed before the window system reports the real one: a title bar and thin
// borders, as Windows and the common Linux desktops draw them.
inline constexpr QMargins kAssumedWindowFrame{8, 32, 8, 8};

// `wanted`, made no larger than what fits, with `frame` around it, into `available`. An available
// area of no size says nothing about the screen (a virtual screen that reports none), and leaves
// `wanted` as it is; a screen smaller than the frame itself still gets a window of some size.
QSize fit_within(QSize wanted, QSize available, QMargins frame);

// Where a window with frame geometry `frame_rect` goes so that it starts inside `available`:
// moved no further than needed, and to the top-left corner where it is larger.
QPoint start_inside(QRect frame_rect, QRect available);

// Where a box of frame size `box` goes beside `field` (both in screen coordinates) without
// covering it: to its right, else to its left, else below it, else above it, at the field's
// height as far as the screen allows; inside `available` wherever it fits. An area of no size
// leaves the box to the right of the field.
QPoint place_beside(QRect field, QSize box, QRect available);

}  // namespace pelmira
