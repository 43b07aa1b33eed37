// The page footer: face picture, credit link and sources.
#include "window/app.h"

namespace pelmira {

void App::_build_footer(QWidget* /*inner*/, const QString& /*lang*/) {}

}  // namespace pelmira
