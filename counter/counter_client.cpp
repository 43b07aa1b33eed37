#include "counter/counter_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "counter/counter_reply.h"
#include "counter/counter_request.h"
#include "counter/device_file.h"

namespace pelmira {

namespace {

// For setting up the connection and for each wait for data.
constexpr int kTimeoutMs = 4000;
// A counter reply is a few bytes; a server that streams without end must not fill the memory.
constexpr qsizetype kMaxReplyBytes = 1024 * 1024;

// The system's proxy settings, asked for each request.
class SystemProxyFactory final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

class CounterWorker final : public QThread {
public:
    CounterWorker(CounterUpdate update_fn, std::string endpoint)
        : update_fn_(std::move(update_fn)), endpoint_(std::move(endpoint)) {}
    ~CounterWorker() override;

    // Asks the worker to give up; with the registry locked, so that `relay_` stays valid.
    void cancel_locked();

protected:
    void run() override { _task(); }

private:
    void _task();
    std::optional<long long> fetch_total(const std::string& url_text);

    const CounterUpdate update_fn_;
    const std::string endpoint_;
    std::atomic<bool> cancelled_{false};
    // An object of the worker's thread that a cancellation posts to, so that the abort runs in
    // the worker's own event loop; set while _task runs, guarded by the registry's mutex.
    QObject* relay_ = nullptr;
    // The reply in flight; touched only on the worker's thread.
    QNetworkReply* reply_ = nullptr;
};

// Every counter worker that exists, so that quitting can stop them: a QThread must not be
// destroyed, nor the process left, while one still runs. Never destroyed, because a worker may
// still look at it while the program's static objects are torn down.
struct WorkerRegistry {
    std::mutex mutex;
    std::vector<CounterWorker*> workers;
};

WorkerRegistry& registry() {
    static auto* const instance = new WorkerRegistry;
    return *instance;
}

CounterWorker::~CounterWorker() {
    wait();  // finished has been emitted; let the thread leave completely
    WorkerRegistry& workers = registry();
    const std::lock_guard lock(workers.mutex);
    std::erase(workers.workers, this);
}

void CounterWorker::cancel_locked() {
    cancelled_ = true;
    if (relay_ != nullptr) {
        QMetaObject::invokeMethod(
            relay_,
            [this] {
                // A reply that has already failed finishes by itself; aborting it again only
                // makes Qt complain.
                if (reply_ != nullptr && !reply_->isFinished() &&
                    reply_->error() == QNetworkReply::NoError) {
                    reply_->abort();
                }
            },
            Qt::QueuedConnection);
    }
}

void CounterWorker::_task() {
    QObject relay;
    {
        const std::lock_guard lock(registry().mutex);
        relay_ = &relay;
    }
    std::optional<long long> total;
    try {
        const std::string device_id = _ensure_device_id();
        total = fetch_total(counter_request_url(endpoint_, device_id));
    } catch (...) {
        total.reset();
    }
    {
        // After this no cancellation posts to the relay, which is about to go.
        const std::lock_guard lock(registry().mutex);
        relay_ = nullptr;
    }
    if (cancelled_) {
        return;  // the program is quitting: the result is dropped
    }
    try {
        update_fn_(total);
    } catch (...) {
        // An exception leaving the thread would end the program; the result is simply lost.
    }
}

std::optional<long long> CounterWorker::fetch_total(const std::string& url_text) {
    const QUrl url(QString::fromStdString(url_text));
    // An empty or unusable endpoint fails at once, without any traffic.
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        return std::nullopt;
    }
    if (cancelled_) {
        return std::nullopt;
    }

    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxyFactory);  // the manager takes ownership
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArray::fromStdString(counter_user_agent()));
    request.setTransferTimeout(kTimeoutMs);
    // Redirects are followed, but never from https down to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);

    QEventLoop loop;
    QNetworkReply* reply = manager.get(request);
    reply_ = reply;
    QByteArray body;
    bool too_large = false;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        body += reply->readAll();
        if (body.size() > kMaxReplyBytes) {
            too_large = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        loop.exec();
    }
    if (!too_large && reply->isOpen()) {
        body += reply->readAll();
    }
    reply_ = nullptr;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool succeeded = !too_large && !cancelled_ && reply->error() == QNetworkReply::NoError &&
                           status.isValid() && status.toInt() >= 200 && status.toInt() <= 299 &&
                           body.size() <= kMaxReplyBytes;
    delete reply;
    if (!succeeded) {
        return std::nullopt;
    }
    return read_counter_reply(std::string_view(body.constData(), body.size()));
}

// Makes sure the workers are stopped when the running application quits: on aboutToQuit when
// its event loop ends, and from its destructor through a post routine (Qt runs post routines
// once, so each new application object gets its own).
void watch_application_exit() {
    QCoreApplication* application = QCoreApplication::instance();
    static QPointer<QCoreApplication> watched;
    if (application == nullptr || watched == application) {
        return;
    }
    watched = application;
    QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                     &cancel_counter_workers);
    qAddPostRoutine(&cancel_counter_workers);
}

}  // namespace

void _ping_counter_async(CounterUpdate update_fn) {
    watch_application_exit();
    // The endpoint is read here, on the UI thread, where the settings are made.
    auto* worker = new CounterWorker(std::move(update_fn), COUNTER_URL);
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    {
        WorkerRegistry& workers = registry();
        const std::lock_guard lock(workers.mutex);
        workers.workers.push_back(worker);
    }
    worker->start();
}

void cancel_counter_workers() {
    std::vector<CounterWorker*> running;
    {
        WorkerRegistry& workers = registry();
        const std::lock_guard lock(workers.mutex);
        running = workers.workers;
        for (CounterWorker* worker : running) {
            worker->cancel_locked();
        }
    }
    // Workers are deleted only on this thread (deleteLater), so none goes away while waited for.
    for (CounterWorker* worker : running) {
        worker->wait();
    }
}

}  // namespace pelmira
