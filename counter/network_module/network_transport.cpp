// The counter's network module: its one GET request through Qt Network, behind the interface of
// counter_transport.h. Only the factory is exported.
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>
#include <mutex>
#include <vector>

#include "counter/counter_transport.h"

namespace {

// For setting up the connection and for each wait for data.
constexpr int kTimeoutMs = 4000;
// A counter reply is a few bytes; a server that streams without end must not fill the memory.
constexpr qsizetype kMaxReplyBytes = 1024 * 1024;
// What Qt's network thread may take in ahead of this thread's reading. Without a bound it reads
// on while this thread catches up to the limit, as fast as the server sends: a chunked reply of
// 100 MB took some 200 MiB before it was given up.
constexpr qint64 kReadBufferBytes = 64 * 1024;

// Keeps a manager for the rest of the run, never deleted: its network thread may be busy for
// seconds yet, and deleting the manager would wait for it. Held here so that it still counts as
// in use (to leak checkers too).
void keep_for_the_rest_of_the_run(QNetworkAccessManager* manager) {
    static auto* const mutex = new std::mutex;  // never destroyed: used up to the very end
    static auto* const kept = new std::vector<QNetworkAccessManager*>;
    const std::lock_guard lock(*mutex);
    kept->push_back(manager);
}

// The system's proxy settings, asked for each request.
class SystemProxyFactory final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

class NetworkTransport final : public pelmira::CounterTransport {
public:
    NetworkTransport() {
        manager_->setProxyFactory(new SystemProxyFactory);  // the manager takes ownership
    }

    // Going away with the request still in flight (the program ends): it is aborted, and its
    // manager left behind. Deleting the manager would wait up to 5 s for its network thread,
    // which does not stop while it takes in what keeps coming (a flood of header lines, read one
    // byte at a time), and the program's end would wait with it.
    ~NetworkTransport() override {
        if (reply_ == nullptr || reply_->isFinished()) {
            delete manager_;
            return;
        }
        QObject::disconnect(reading_);
        QObject::disconnect(finishing_);
        reply_->abort();
        keep_for_the_rest_of_the_run(manager_);
    }

    void get(const QUrl& url, const QByteArray& user_agent, Done done) override {
        done_ = std::move(done);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, user_agent);
        request.setTransferTimeout(kTimeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        reply_ = manager_->get(request);
        reply_->setReadBufferSize(kReadBufferBytes);
        reading_ =
            QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { read_reply(); });
        finishing_ =
            QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { finish(); });
    }

private:
    void read_reply() {
        if (too_large_) {
            return;
        }
        // One byte past the limit tells a reply too large; never more is taken in, not even of a
        // compressed reply, which grows as it is read.
        body_ += reply_->read(kMaxReplyBytes + 1 - body_.size());
        if (body_.size() > kMaxReplyBytes) {
            too_large_ = true;
            reply_->abort();
        }
    }

    void finish() {
        if (!too_large_ && reply_->isOpen()) {
            read_reply();
        }
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool succeeded = !too_large_ && reply_->error() == QNetworkReply::NoError &&
                               status.isValid() && status.toInt() >= 200 && status.toInt() <= 299;
        // Taken first: the receiver may delete this transport.
        const Done done = std::move(done_);
        done_ = nullptr;
        if (done) {
            done(succeeded ? std::optional<QByteArray>(body_) : std::nullopt);
        }
    }

    QNetworkAccessManager* const manager_ = new QNetworkAccessManager;
    QNetworkReply* reply_ = nullptr;  // a child of the manager
    QMetaObject::Connection reading_;
    QMetaObject::Connection finishing_;
    Done done_;
    QByteArray body_;
    bool too_large_ = false;
};

}  // namespace

PELMIRA_COUNTER_EXPORT pelmira::CounterTransport* pelmira_counter_transport(int interface) {
    if (interface != kCounterTransportInterface) {
        return nullptr;
    }
    try {
        return new NetworkTransport;
    } catch (...) {
        return nullptr;
    }
}
