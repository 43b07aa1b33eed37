// Asked to stop from outside (SIGTERM when the desktop session ends or a process manager stops
// it, SIGINT from a terminal), the program ends as closing its window does: the event loop
// returns and everything is shut down in order, the launch counter's worker included.
#pragma once

class QWidget;

namespace pelmira {

// Closes `window` on SIGTERM, SIGINT or SIGHUP. The signal handler only writes to a pipe; the
// window is closed by the event loop. Does nothing on Windows, which sends a window there a
// close message instead. Call once, from the UI thread.
void close_on_termination_signals(QWidget* window);

}  // namespace pelmira
