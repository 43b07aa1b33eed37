// The program's icon, drawn from the logo, for the window and the task bar.
#pragma once

#include <QIcon>

namespace pelmira {

// The icon at every size it is drawn in, built into the program, so it shows even when the
// pictures beside the program are missing. Each size is read only when it is first painted.
QIcon app_icon();

}  // namespace pelmira
