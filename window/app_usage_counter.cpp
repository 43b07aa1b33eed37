// The usage line of both pages: the launch count starts 200 ms after the window is built, and
// its total, or the offline text, fills in both lines.
#include "counter/counter_client.h"
#include "window/app.h"

namespace pelmira {

void App::_init_usage_counter() {
    // The counter belongs to the window: the total arrives on the UI thread, and a window that
    // goes first takes the counter with it, so nothing arrives afterwards.
    _ping_counter_async(this, [this](std::optional<long long> total) { _apply(total); });
}

void App::_apply(std::optional<long long> total) {
    for (LanguagePage* page : pages_) {
        page->show_usage(total);
    }
}

}  // namespace pelmira
