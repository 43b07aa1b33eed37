// Keys that a widget does not take by itself as users expect it to: Enter on a push button
// outside a dialog, on a check box or a radio button; the arrow keys in a radio group whose
// buttons stand side by side, which Qt would pass on to the scrolling page.
#pragma once

#include <functional>

class QWidget;

namespace pelmira {

// Enter (Return or the keypad's Enter) on `widget`, without Ctrl, Alt or Meta, runs `action`
// and goes no further.
void on_enter_key(QWidget* widget, std::function<void()> action);

// The four arrow keys on `widget` run `move` with -1 (Up, Left) or +1 (Down, Right) and go no
// further.
void on_arrow_keys(QWidget* widget, std::function<void(int step)> move);

}  // namespace pelmira
