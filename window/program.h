// The program's start: settings, imaging, the window and the event loop.
#pragma once

#include <functional>

namespace pelmira {

class App;

// Fixes the program-wide settings, builds and shows the window and runs the event loop until
// the window is closed; returns the exit code. `on_shown`, when given, runs once the window is
// shown (the start-up benchmark uses it to watch for the first painted frame). The program's
// icon is set after the window's first frame (after_first_frame.h).
int run_program(int& argc, char** argv, const std::function<void(App&)>& on_shown = {});

}  // namespace pelmira
