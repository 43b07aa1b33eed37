// The usage line of both pages: the launch count starts 200 ms after the window is built, and
// its total, or the offline text, fills in both lines.
#include <QLabel>

#include "counter/counter_client.h"
#include "counter/usage_text.h"
#include "window/app.h"

namespace pelmira {

void App::_init_usage_counter() {
    // The counter belongs to the window: the total arrives on the UI thread, and a window that
    // goes first takes the counter with it, so nothing arrives afterwards.
    _ping_counter_async(this, [this](std::optional<long long> total) { _apply(total); });
}

void App::_apply(std::optional<long long> total) {
    // The Chinese page's label comes first, the English page's second.
    for (qsizetype index = 0; index < _usage_labels.size(); ++index) {
        QLabel* label = _usage_labels[index];
        if (label == nullptr) {
            return;  // a label that is gone ends the update; the rest keep their text
        }
        const char* language = index == 0 ? "zh" : "en";
        label->setText(QString::fromStdString(usage_text(language, total)));
    }
}

}  // namespace pelmira
