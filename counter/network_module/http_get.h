// One GET request on a connection of its own, read as it comes within fixed bounds of time and
// memory. Deleting it ends the connection at once.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "counter/http_reply_reader.h"
#include "counter/network_module/http_request.h"

namespace pelmira {

class HttpGet {
public:
    struct Reply {
        int status = 0;
        QByteArray location;
        QByteArray body;  // only of a 2xx reply
    };
    // A 2xx reply once it is whole; any other as soon as its head is in, since its body is of no
    // use. Nothing when the request failed: no connection, a refused certificate, 4 s without
    // progress, a malformed or too large reply. Comes once, from the event loop, unless this
    // object is deleted first; the receiver may delete it.
    using Finished = std::function<void(std::optional<Reply> reply)>;

    // Lives on, and is used and deleted on, the thread that made it.
    HttpGet(const QUrl& url, const QByteArray& user_agent, Finished finished);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

private:
    void connect_to(const HttpRequest& request, bool https);
    void send();
    void read();
    void end_of_stream();
    void decide();
    void finish(std::optional<Reply> reply);
    void deliver();

    // Receives the socket's and the timer's signals and the queued end: cutting its connections
    // silences the exchange, and deleting it drops an end still queued.
    QObject context_;
    QTimer timeout_;
    std::unique_ptr<QTcpSocket> socket_;
    QByteArray request_;
    HttpReplyReader reader_;
    Finished finished_;
    std::optional<Reply> reply_;
    bool finishing_ = false;
};

}  // namespace pelmira
