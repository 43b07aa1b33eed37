// The usage line of both pages: started 200 ms after the window is built, filled in once the
// counter worker has its result.
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include "counter/counter_client.h"
#include "counter/usage_text.h"
#include "window/app.h"

namespace pelmira {

void App::_init_usage_counter() {
    // Taken here on the UI thread; the worker only carries it back, and it turns null when the
    // window has been destroyed before the result arrives.
    const QPointer<App> window(this);
    _ping_counter_async([window](std::optional<long long> total) {
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr) {
            return;
        }
        // Posted to the application object, which outlives the window: the call runs on the UI
        // thread as soon as its event loop gets to it, and only while the window still exists.
        QMetaObject::invokeMethod(
            application,
            [window, total] {
                if (window) {
                    window->_apply(total);
                }
            },
            Qt::QueuedConnection);
    });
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
