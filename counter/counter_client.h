// The launch counter: one GET request per start, sent by a counter worker on a thread of its
// own, with the total delivered back to the thread that started it.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "counter/counter_transport.h"

namespace pelmira {

// Receives the launch total, or nothing when the request or its reply failed.
using CounterUpdate = std::function<void(std::optional<long long> total)>;

// Lives on the counter thread. `_task` reads or makes the device identifier, sends the request
// and emits `counted` exactly once, when the request has ended in whatever way.
class CounterWorker : public QObject {
    Q_OBJECT
public:
    // `network_module`: the path of the network module, which `_task` loads on the worker's
    // thread; without it the request fails at once. `device_file_done` turns true once `_task`
    // is done with the device file (read, made or given up), or the worker goes without it.
    CounterWorker(std::string endpoint, QString network_module,
                  std::shared_ptr<std::atomic<bool>> device_file_done);
    ~CounterWorker() override;

    void _task();

signals:
    void counted(std::optional<long long> total);

private:
    void _finish(std::optional<long long> total);

    const std::string endpoint_;
    const QString network_module_;
    const std::shared_ptr<std::atomic<bool>> device_file_done_;
    std::unique_ptr<CounterTransport> transport_;
};

// One start's launch count. `start` moves a counter worker onto a thread of this object's own
// and runs its task there; the total arrives through `counted` on this object's thread. Going
// away (with the window, or at exit) ends the thread, aborting a request still pending, and
// waits for it a moment at most; a result not delivered yet is dropped. Used from this object's
// thread only.
class LaunchCounter : public QObject {
    Q_OBJECT
public:
    // The endpoint is read here, from COUNTER_URL, on the thread that makes the settings.
    explicit LaunchCounter(QObject* parent = nullptr);
    // With the network module at `network_module` instead of the one in the program's folder.
    LaunchCounter(const QString& network_module, QObject* parent);
    ~LaunchCounter() override;

    // Once. From here on the worker belongs to its thread, which deletes it as it ends.
    void start();
    // Ends the worker's thread, aborting a pending request. A worker still at the device file is
    // waited for, so that the file is never left half written; past it, the worker gets
    // kStopWaitMs to end, and if it is still busy then (loading the network module, in Qt's TLS
    // set-up, which takes over a second under Wine) its thread is left to end by itself, with
    // the worker and its transport, and is kept for the rest of the run. `counted` does not come
    // after this, not even for a result already on its way. Safe to call more than once.
    void stop();

    // Whether any counter's thread was left running by `stop`. Such a thread may hold the locks
    // of the system's library loader or of Qt's TLS set-up, which the clean-up after `main` takes
    // too: a program that sees it ends its process at once instead (program.h).
    static bool threads_left_behind();

    // Long enough for a worker that is merely waiting on the network to end and clean up.
    static constexpr int kStopWaitMs = 250;

signals:
    void counted(std::optional<long long> total);

private:
    void _deliver(std::optional<long long> total);

    // A child of this object named "counter worker", so that whoever watches the worker's end
    // (the tests do) can find it; null once `stop` has left it running.
    QThread* thread_;
    // Shared with the worker, which may outlive this object.
    const std::shared_ptr<std::atomic<bool>> device_file_done_;
    // Only until `start`: afterwards the worker may be gone at any moment.
    CounterWorker* worker_;
    bool started_ = false;
    bool stopped_ = false;
    // From the worker's `counted` to `_deliver`; `stop` cuts it without the worker.
    QMetaObject::Connection delivery_;
};

// Starts the launch count of `owner` and returns at once. `update_fn` runs once, on the owner's
// thread, unless the owner goes away first; the counter goes with it.
LaunchCounter* _ping_counter_async(QObject* owner, CounterUpdate update_fn);

}  // namespace pelmira
