#include "counter/counter_client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLibrary>
#include <QScopeGuard>
#include <QUrl>
#include <mutex>
#include <utility>
#include <vector>

#include "counter/counter_reply.h"
#include "counter/counter_request.h"
#include "counter/device_file.h"
#include "module_file/whole_module.h"

namespace pelmira {

namespace {

#if defined(__MINGW32__)
// With MinGW, a thread that ends frees its thread_local storage before it runs the destructors of
// the objects in it. Qt keeps the JIT stack of its regular expressions in such an object, and the
// counter's thread uses regular expressions (Qt's own, as it loads its TLS plugins there or
// matches the proxy's exceptions): as that thread ends, the destructor reads freed memory and
// faults in the thread's exit callbacks. Under Wine the fault is caught there, but it leaves the
// runtime's thread-key lock taken, and the program then hangs for ever in its last clean-up after
// main. Without the JIT, Qt never makes that stack. Set before main, so before Qt reads the
// setting at its first regular expression.
[[maybe_unused]] const bool regexp_jit_off = qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif

// Where the network module lies: in the program's module folder, with its file name of this
// build.
QString network_module_path() {
#ifdef PELMIRA_NETWORK_MODULE
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/" PELMIRA_NETWORK_MODULE);
    }
#endif
    return {};
}

// A new transport from the network module at `path`; nothing when it does not load or is of
// another interface version. The module stays loaded for the rest of the run, whatever becomes
// of this QLibrary object.
std::unique_ptr<CounterTransport> make_transport(const QString& path) {
    if (path.isEmpty()) {
        return nullptr;
    }
    // A module cut short would fault once mapped, and a FIFO would hold this thread, and the
    // program's end with it, for good: only a whole library is loaded.
    QLibrary library(path);
    const auto factory = reinterpret_cast<pelmira_counter_transport_function>(
        is_whole_module(path) && library.load() ? library.resolve(PELMIRA_COUNTER_TRANSPORT_SYMBOL)
                                                : nullptr);
    if (factory == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<CounterTransport>(factory(kCounterTransportInterface));
}

bool usable_endpoint(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

// The counter threads that were left running, kept for the rest of the run: a QThread must not
// be deleted while its thread runs. Held here so that they still count as in use (to leak
// checkers too). Never destroyed: used up to the very end.
std::mutex& threads_kept_lock() {
    static auto* const mutex = new std::mutex;
    return *mutex;
}
std::vector<QThread*>& threads_kept() {
    static auto* const kept = new std::vector<QThread*>;
    return *kept;
}

void keep_for_the_rest_of_the_run(QThread* thread) {
    const std::lock_guard lock(threads_kept_lock());
    thread->setParent(nullptr);
    threads_kept().push_back(thread);
}

}  // namespace

CounterWorker::CounterWorker(std::string endpoint, QString network_module,
                             std::shared_ptr<std::atomic<bool>> device_file_done)
    : endpoint_(std::move(endpoint)),
      network_module_(std::move(network_module)),
      device_file_done_(std::move(device_file_done)) {}

CounterWorker::~CounterWorker() {
    // A thread that ends before it ran the task (stopped at once) must not be waited for.
    device_file_done_->store(true);
}

void CounterWorker::_task() {
    std::optional<std::string> device_id;
    {
        const auto done = qScopeGuard([this] { device_file_done_->store(true); });
        try {
            device_id = _ensure_device_id();
        } catch (...) {
            device_id.reset();
        }
    }
    if (!device_id) {
        _finish(std::nullopt);
        return;
    }
    QUrl url;
    try {
        url = QUrl(QString::fromStdString(counter_request_url(endpoint_, *device_id)));
    } catch (...) {
        _finish(std::nullopt);
        return;
    }
    // An empty or unusable endpoint fails at once, without any traffic.
    if (!usable_endpoint(url)) {
        _finish(std::nullopt);
        return;
    }

    // Made, used and deleted on this thread: it goes with the worker, aborting a request in
    // flight. Without the network module there is no traffic either.
    transport_ = make_transport(network_module_);
    if (transport_ == nullptr) {
        _finish(std::nullopt);
        return;
    }
    transport_->get(
        url, QByteArray::fromStdString(counter_user_agent()),
        [this](std::optional<QByteArray> body) {
            std::optional<long long> total;
            if (body) {
                try {
                    total = read_counter_reply(std::string_view(body->constData(), body->size()));
                } catch (...) {
                    total.reset();
                }
            }
            _finish(total);
        });
}

void CounterWorker::_finish(std::optional<long long> total) {
    emit counted(total);
    // The worker's work is done: its thread ends here, and the worker with it.
    thread()->quit();
}

LaunchCounter::LaunchCounter(QObject* parent) : LaunchCounter(network_module_path(), parent) {}

LaunchCounter::LaunchCounter(const QString& network_module, QObject* parent)
    : QObject(parent),
      thread_(new QThread(this)),
      device_file_done_(std::make_shared<std::atomic<bool>>(false)),
      worker_(new CounterWorker(COUNTER_URL, network_module, device_file_done_)) {
    thread_->setObjectName(QStringLiteral("counter worker"));
    worker_->moveToThread(thread_);
    // Deleted on its own thread as that thread ends, which also aborts a request in flight.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
}

LaunchCounter::~LaunchCounter() {
    stop();
}

void LaunchCounter::start() {
    started_ = true;
    // Queued to this object's thread; dropped when this object is gone by then.
    delivery_ = connect(worker_, &CounterWorker::counted, this, &LaunchCounter::_deliver);
    thread_->start();
    QMetaObject::invokeMethod(worker_, &CounterWorker::_task, Qt::QueuedConnection);
    // The worker ends its thread as soon as it has a result, and goes with it: from now on it
    // may be freed on that thread at any moment, so nothing here may reach it again.
    worker_ = nullptr;
}

void LaunchCounter::stop() {
    // A result the worker has already sent sits in this thread's queue, where disconnecting
    // cannot reach it: the flag drops it when it arrives.
    stopped_ = true;
    // Through the connection itself, which stays valid whether the worker is still there or not.
    disconnect(delivery_);
    if (started_) {
        if (thread_ != nullptr) {
            thread_->quit();
            // The program's end must not wait for a worker held up in the loader or in Qt's
            // network code; the device file it may be writing, though, is better whole.
            while (!thread_->wait(QDeadlineTimer(kStopWaitMs))) {
                if (device_file_done_->load()) {
                    keep_for_the_rest_of_the_run(thread_);
                    thread_ = nullptr;
                    break;
                }
            }
        }
    } else {
        // Never started: the worker has no thread to be deleted on.
        delete worker_;
        worker_ = nullptr;
    }
}

bool LaunchCounter::threads_left_behind() {
    const std::lock_guard lock(threads_kept_lock());
    return !threads_kept().empty();
}

void LaunchCounter::_deliver(std::optional<long long> total) {
    if (!stopped_) {
        emit counted(total);
    }
}

LaunchCounter* _ping_counter_async(QObject* owner, CounterUpdate update_fn) {
    auto* counter = new LaunchCounter(owner);
    QObject::connect(counter, &LaunchCounter::counted, counter,
                     [update_fn = std::move(update_fn)](std::optional<long long> total) {
                         try {
                             update_fn(total);
                         } catch (...) {
                             // A failure of the receiver loses the result, nothing more.
                         }
                     });
    counter->start();
    return counter;
}

}  // namespace pelmira
