// The launch counter: one GET request per start on a background thread, the counter worker.
#pragma once

#include <functional>
#include <optional>

namespace pelmira {

// Receives the launch total, or nothing when the request or its reply failed.
using CounterUpdate = std::function<void(std::optional<long long> total)>;

// Starts a counter worker and returns at once. The worker reads or makes the device identifier,
// sends the request to COUNTER_URL and calls `update_fn` exactly once, on the worker's own
// thread; carrying the result to the UI thread is the callback's business. Call it on the UI
// thread, with the application object alive.
//
// When the application quits while a worker still waits for its reply, the request is aborted
// and the worker's result dropped (update_fn is not called), so that the program ends at once.
void _ping_counter_async(CounterUpdate update_fn);

// Aborts every running counter worker and waits until each has ended; their results are
// dropped. Runs by itself when the application quits; call it only on the UI thread.
void cancel_counter_workers();

}  // namespace pelmira
