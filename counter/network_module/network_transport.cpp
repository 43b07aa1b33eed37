// The counter's network module: its one GET request through Qt Network, behind the interface of
// counter_transport.h. Only the factory is exported.
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

#include "counter/counter_transport.h"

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

class NetworkTransport final : public pelmira::CounterTransport {
public:
    NetworkTransport() {
        manager_.setProxyFactory(new SystemProxyFactory);  // the manager takes ownership
    }

    void get(const QUrl& url, const QByteArray& user_agent, Done done) override {
        done_ = std::move(done);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, user_agent);
        request.setTransferTimeout(kTimeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        // A child of the manager: deleted with it, which aborts it.
        reply_ = manager_.get(request);
        QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { read_reply(); });
        QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { finish(); });
    }

private:
    void read_reply() {
        if (too_large_) {
            return;
        }
        body_ += reply_->readAll();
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

    QNetworkAccessManager manager_;
    QNetworkReply* reply_ = nullptr;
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
