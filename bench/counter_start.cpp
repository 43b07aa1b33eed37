// Starts the calculator exactly as the program does and quits as soon as its launch count has
// come in, that is once the usage line shows a total or the offline text; bench/run.sh measures
// the peak memory of this whole process against counters of its own (bench_counter_server).
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "window/app.h"
#include "window/program.h"

namespace {

// Far beyond the counter's own time limits; only a start that hangs gets this far.
constexpr int kGiveUpMs = 30000;

}  // namespace

int main(int argc, char** argv) {
    return pelmira::run_program(argc, argv, [](pelmira::App& app) {
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, &app, [&app] {
            const auto* line = app.findChild<QLabel*>(QStringLiteral("usage_line"));
            if (line != nullptr && !line->text().isEmpty()) {
                QCoreApplication::quit();
            }
        });
        poll->start(5);
        QTimer::singleShot(kGiveUpMs, &app, [] { QCoreApplication::exit(1); });
    });
}
