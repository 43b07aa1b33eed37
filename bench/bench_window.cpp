// The window: Calculate with its label updates (the Brock estimate alone, or with every step of
// the list), and building the whole window with and without pictures, with and without the
// counter worker started at once.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "counter/counter_request.h"
#include "resources/image_loading.h"
#include "resources/resource_folder.h"
#include "window/app.h"
#include "window/input_state.h"

using namespace pelmira;

namespace {
// A local address that accepts nothing: the worker fails at once and never reaches the network.
constexpr const char* kClosedEndpoint = "http://127.0.0.1:9/";

void drain_events() {
    QCoreApplication::processEvents();
}
}  // namespace

static void BM_on_calc(benchmark::State& state) {
    App app;
    if (state.range(0) != 0) {
        InputState& form = app.state();
        form.var(herder::smoker).set(true);
        form.var(herder::uptake).set(QStringLiteral("moderate"));
        form.var(growth::vdt_first).set(QStringLiteral("8"));
        form.var(growth::vdt_second).set(QStringLiteral("10"));
        form.var(growth::vdt_days).set(QStringLiteral("90"));
        form.var(lungrads::exam).set(QStringLiteral("baseline"));
    }
    app.show();
    drain_events();
    // Alternate two inputs so that every call really changes the labels.
    bool flip = false;
    for (auto _ : state) {
        app.state().age_var.set(flip ? QStringLiteral("60") : QStringLiteral("61"));
        flip = !flip;
        app.on_calc();
    }
}
BENCHMARK(BM_on_calc)->ArgName("all_steps")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_build_window(benchmark::State& state) {
    const bool with_pictures = state.range(0) != 0;
    const bool start_counter = state.range(1) != 0;
    QTemporaryDir empty_folder;
    set_resource_folder_override(with_pictures ? QString(PELMIRA_ASSETS_DIR) : empty_folder.path());
    COUNTER_URL = kClosedEndpoint;
    for (auto _ : state) {
        auto app = std::make_unique<App>();
        app->show();
        if (start_counter) {
            app->_init_usage_counter();
        }
        drain_events();
        state.PauseTiming();
        app->close();
        app.reset();  // joins the counter's thread
        state.ResumeTiming();
    }
    set_resource_folder_override(std::nullopt);
}
BENCHMARK(BM_build_window)
    ->ArgNames({"pictures", "counter"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    init_imaging();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
