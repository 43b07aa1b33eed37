// Work that a window's first frame does not need, done right after that frame instead of before
// it, so that the window appears sooner.
#pragma once

#include <functional>

class QWidget;

namespace pelmira {

// Calls `action` once from the event loop, after the first paint of `window` or of any widget
// in it; at the latest kFirstFrameLatestMs after this call, for a window that is not painted
// (one that starts minimised). Never when `window` is deleted first.
void after_first_frame(QWidget* window, std::function<void()> action);

inline constexpr int kFirstFrameLatestMs = 1000;

}  // namespace pelmira
