// The counter's network module: its one GET request on sockets of its own, behind the interface
// of counter_transport.h. Only the factory is exported.
#include <memory>
#include <optional>
#include <utility>

#include "counter/counter_transport.h"
#include "counter/network_module/http_get.h"

namespace {

using pelmira::HttpGet;

// A longer chain is a loop, or a server that is set up wrong.
constexpr int kMaxRedirects = 10;

bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Never from https down to http, which would send the request where anyone may read and change
// it; never to another scheme.
bool may_follow(const QUrl& from, const QUrl& to) {
    if (!to.isValid() || to.host().isEmpty()) {
        return false;
    }
    if (to.scheme() == QLatin1String("https")) {
        return true;
    }
    return to.scheme() == QLatin1String("http") && from.scheme() == QLatin1String("http");
}

class NetworkTransport final : public pelmira::CounterTransport {
public:
    void get(const QUrl& url, const QByteArray& user_agent, Done done) override {
        done_ = std::move(done);
        user_agent_ = user_agent;
        send(url);
    }

private:
    // Each request on a connection of its own; the one before goes with it.
    void send(const QUrl& url) {
        url_ = url;
        exchange_ = std::make_unique<HttpGet>(
            url, user_agent_,
            [this](std::optional<HttpGet::Reply> reply) { take(std::move(reply)); });
    }

    void take(std::optional<HttpGet::Reply> reply) {
        if (reply && reply->status >= 200 && reply->status <= 299) {
            deliver(std::move(reply->body));
            return;
        }
        if (reply && is_redirect(reply->status) && !reply->location.isEmpty() &&
            redirects_ < kMaxRedirects) {
            const QUrl next = url_.resolved(QUrl::fromEncoded(reply->location));
            if (may_follow(url_, next)) {
                ++redirects_;
                send(next);
                return;
            }
        }
        deliver(std::nullopt);
    }

    void deliver(std::optional<QByteArray> body) {
        // Taken first: the receiver may delete this transport.
        const Done done = std::move(done_);
        done_ = nullptr;
        if (done) {
            done(std::move(body));
        }
    }

    Done done_;
    QByteArray user_agent_;
    QUrl url_;
    int redirects_ = 0;
    std::unique_ptr<HttpGet> exchange_;
};

}  // namespace

PELMIRA_COUNTER_EXPORT pelmira::CounterTransport* pelmira_counter_transport(int version) {
    if (version != kCounterTransportInterface) {
        return nullptr;
    }
    try {
        return new NetworkTransport;
    } catch (...) {
        return nullptr;
    }
}
