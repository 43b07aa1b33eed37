#include "counter/network_module/http_get.h"

#include <QSslSocket>
#include <utility>

namespace pelmira {

namespace {

// For connecting, for the TLS handshake, and for each wait for data.
constexpr int kTimeoutMs = 4000;
// What the socket takes in ahead of the reader: without a bound it would read on as fast as the
// server sends, whatever the reader's limit.
constexpr qint64 kReadBufferBytes = 64 * 1024;

bool is_success(int status) {
    return status >= 200 && status <= 299;
}

}  // namespace

HttpGet::HttpGet(const QUrl& url, const QByteArray& user_agent, Finished finished)
    : finished_(std::move(finished)) {
    timeout_.setSingleShot(true);
    timeout_.setInterval(kTimeoutMs);
    QObject::connect(&timeout_, &QTimer::timeout, &context_, [this] { finish(std::nullopt); });
    const bool https = url.scheme() == QLatin1String("https");
    if (!url.isValid() || url.host().isEmpty() ||
        (!https && url.scheme() != QLatin1String("http"))) {
        finish(std::nullopt);
        return;
    }
    connect_to(http_request(url, user_agent), https);
}

void HttpGet::connect_to(const HttpRequest& request, bool https) {
    request_ = request.bytes;
    QSslSocket* const tls = https ? new QSslSocket : nullptr;
    socket_.reset(tls != nullptr ? tls : new QTcpSocket);
    socket_->setProxy(request.socket_proxy);
    socket_->setReadBufferSize(kReadBufferBytes);

    QObject::connect(socket_.get(), &QAbstractSocket::errorOccurred, &context_,
                     [this](QAbstractSocket::SocketError error) {
                         if (error == QAbstractSocket::RemoteHostClosedError) {
                             end_of_stream();
                         } else {
                             finish(std::nullopt);
                         }
                     });
    QObject::connect(socket_.get(), &QAbstractSocket::disconnected, &context_,
                     [this] { end_of_stream(); });
    QObject::connect(socket_.get(), &QIODevice::readyRead, &context_, [this] { read(); });
    timeout_.start();
    if (tls != nullptr) {
        // The default configuration's certificate checks, never relaxed: any error fails.
        QObject::connect(tls, &QSslSocket::sslErrors, &context_, [this] { finish(std::nullopt); });
        QObject::connect(tls, &QAbstractSocket::connected, &context_, [this] { timeout_.start(); });
        QObject::connect(tls, &QSslSocket::encrypted, &context_, [this] { send(); });
        tls->connectToHostEncrypted(request.host, request.port);
    } else {
        QObject::connect(socket_.get(), &QAbstractSocket::connected, &context_, [this] { send(); });
        socket_->connectToHost(request.host, request.port);
    }
}

HttpGet::~HttpGet() {
    // Silenced first: the socket's end emits signals whose handlers use this object.
    if (socket_ != nullptr) {
        QObject::disconnect(socket_.get(), nullptr, &context_, nullptr);
        socket_->abort();
    }
}

void HttpGet::send() {
    timeout_.start();
    socket_->write(request_);
}

void HttpGet::read() {
    while (!finishing_ && socket_->bytesAvailable() > 0) {
        const QByteArray bytes = socket_->read(kReadBufferBytes);
        if (bytes.isEmpty()) {
            return;
        }
        timeout_.start();
        reader_.feed(bytes);
        decide();
    }
}

void HttpGet::end_of_stream() {
    read();  // what the socket still holds
    if (!finishing_) {
        reader_.finish_at_end_of_stream();
        decide();
    }
}

void HttpGet::decide() {
    switch (reader_.state()) {
        case HttpReplyReader::State::head:
            break;
        case HttpReplyReader::State::body:
            if (!is_success(reader_.status())) {
                finish(Reply{reader_.status(), reader_.location(), {}});
            }
            break;
        case HttpReplyReader::State::complete:
            finish(Reply{reader_.status(), reader_.location(),
                         is_success(reader_.status()) ? reader_.body() : QByteArray()});
            break;
        case HttpReplyReader::State::failed:
            finish(std::nullopt);
            break;
    }
}

// Called from the socket's own signals, where the socket must not be ended or deleted: the
// exchange falls silent here, and ends from the event loop.
void HttpGet::finish(std::optional<Reply> reply) {
    if (finishing_) {
        return;
    }
    finishing_ = true;
    timeout_.stop();
    if (socket_ != nullptr) {
        QObject::disconnect(socket_.get(), nullptr, &context_, nullptr);
    }
    reply_ = std::move(reply);
    QMetaObject::invokeMethod(
        &context_, [this] { deliver(); }, Qt::QueuedConnection);
}

void HttpGet::deliver() {
    if (socket_ != nullptr) {
        socket_->abort();
    }
    // Taken first: the receiver may delete this object.
    std::optional<Reply> reply = std::move(reply_);
    const Finished finished = std::move(finished_);
    finished(std::move(reply));
}

}  // namespace pelmira
