// The size row of both pages shows the diameter controls or the volume controls, in the same
// four cells, as the shared size mode says.
#include "window/app.h"

namespace pelmira {

void App::_show_size_controls(const QList<QWidget*>& hide, const QList<QWidget*>& show) {
    // Hiding keeps a control's cell in the grid, so it comes back where it was.
    for (QWidget* control : hide) {
        control->hide();
    }
    for (QWidget* control : show) {
        control->show();
    }
}

void App::_toggle_size_inputs_all() {
    const bool diameter = size_mode->get() == QLatin1String("diameter");
    // A page whose controls are not built yet is skipped.
    if (!_vol_widgets_zh.isEmpty()) {
        diameter ? _show_size_controls(_vol_widgets_zh, _diam_widgets_zh)
                 : _show_size_controls(_diam_widgets_zh, _vol_widgets_zh);
    }
    if (!_vol_widgets_en.isEmpty()) {
        diameter ? _show_size_controls(_vol_widgets_en, _diam_widgets_en)
                 : _show_size_controls(_diam_widgets_en, _vol_widgets_en);
    }
}

}  // namespace pelmira
