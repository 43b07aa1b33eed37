// The usage line of both pages: the launch count starts 200 ms after the window is built, and
// its total, or the offline text, fills in both lines.
#include <QLabel>
#include <array>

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
    // The labels in page order: the Chinese page's, then the English page's.
    const QList<QLabel*> labels = _usage_labels();
    const std::array languages{Language::zh, Language::en};
    for (qsizetype i = 0; i < labels.size() && i < qsizetype(languages.size()); ++i) {
        labels[i]->setText(QString::fromStdString(usage_text(languages[i], total)));
    }
}

}  // namespace pelmira
