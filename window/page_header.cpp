// The page header: logo and title. (The pictures come with the resources work.)
#include <QVBoxLayout>

#include "window/app.h"

namespace pelmira {

void App::_build_header(QWidget* /*inner*/, const QString& /*lang*/) {}

}  // namespace pelmira
