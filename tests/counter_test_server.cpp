#include "counter_test_server.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

QByteArray reason_phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

constexpr qint64 kStreamChunk = 64 * 1024;
// The chunks of a chunked body.
constexpr qint64 kChunk = 1024 * 1024;
// A header flood comes slowly, so that it is still coming when the client gives up, yet fast
// enough to keep a reader that takes a header in one byte at a time busy: 100 lines of about
// 90 bytes every 10 ms, 50,000 lines in about 5 s.
constexpr qint64 kFloodLinesPerTick = 100;
constexpr int kFloodTickMs = 10;

}  // namespace

CounterTestServer::CounterTestServer(QObject* parent) : QObject(parent) {}

CounterTestServer::~CounterTestServer() {
    // The server goes first: deleting it closes its sockets, whose handlers still use the
    // members declared after it.
    server_.reset();
}

bool CounterTestServer::listen_plain() {
    server_ = std::make_unique<QTcpServer>();
    tls_ = false;
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this,
            &CounterTestServer::accept_connections);
    return server_->listen(QHostAddress::LocalHost);
}

bool CounterTestServer::listen_tls(const QSslConfiguration& configuration) {
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(configuration);
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &CounterTestServer::accept_connections);
    // A refused handshake ends the connection; nothing else to do about it.
    server_ = std::move(server);
    tls_ = true;
    return server_->listen(QHostAddress::LocalHost);
}

bool CounterTestServer::listen_behind_tls_front(const QString& certificate_file,
                                                const QString& key_file) {
    if (!listen_plain()) {
        return false;
    }
    // A free port for the helper: taken from the system, then handed back for it to take.
    quint16 port = 0;
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost)) {
            return false;
        }
        port = probe.serverPort();
    }
    const QString front =
        QStringLiteral("OPENSSL-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork,verify=0,cert=%2,key=%3")
            .arg(port)
            .arg(certificate_file, key_file);
    const QString back = QStringLiteral("TCP:127.0.0.1:%1").arg(server_->serverPort());
    // Detached, and with none of this process's output channels, which would otherwise stay
    // open (and keep the test's runner waiting) until the helper ends. The host's shell does the
    // redirection: Wine hands a host program its own channels whatever the Windows side asks.
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"),
                                 {QStringLiteral("-c"),
                                  QStringLiteral("exec /usr/bin/timeout 30 /usr/bin/socat $0 $1 "
                                                 "</dev/null >/dev/null 2>&1"),
                                  front, back})) {
        return false;
    }
    // Ready once it takes connections.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(200)) {
            tls_ = true;
            front_port_ = port;
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

QByteArray CounterTestServer::base_url() const {
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") +
           QByteArray::number(front_port_ != 0 ? front_port_ : server_->serverPort());
}

void CounterTestServer::set_route(const QByteArray& path, const Route& route) {
    routes_.insert(path, route);
}

void CounterTestServer::accept_connections() {
    while (server_->hasPendingConnections()) {
        QTcpSocket* socket = server_->nextPendingConnection();
        ++connections;
        received_.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read_request(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            received_.remove(socket);
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0) {
            read_request(socket);
        }
    }
}

void CounterTestServer::read_request(QTcpSocket* socket) {
    if (!received_.contains(socket)) {
        socket->readAll();  // already answered; the client may not send more
        return;
    }
    QByteArray& buffer = received_[socket];
    buffer += socket->readAll();
    const qsizetype end_of_head = buffer.indexOf("\r\n\r\n");
    if (end_of_head < 0) {
        return;
    }
    const QList<QByteArray> lines = buffer.left(end_of_head).split('\n');
    received_.remove(socket);

    Request request;
    const QList<QByteArray> request_line = lines.value(0).trimmed().split(' ');
    request.method = request_line.value(0);
    request.target = request_line.value(1);
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("user-agent:")) {
            request.user_agent = line.mid(line.indexOf(':') + 1).trimmed();
        }
    }
    requests.append(request);

    const qsizetype query_start = request.target.indexOf('?');
    const QByteArray path = query_start < 0 ? request.target : request.target.left(query_start);
    const auto route = routes_.constFind(path);
    if (route == routes_.constEnd()) {
        answer(socket, Route{Behaviour::answer, 404, "no route", {}});
    } else if (route->behaviour == Behaviour::answer) {
        answer(socket, *route);
    } else if (route->behaviour == Behaviour::endless) {
        stream_without_end(socket, route->headers);
    } else if (route->behaviour == Behaviour::chunked || route->behaviour == Behaviour::one_chunk) {
        stream_chunked(socket, route->length, route->behaviour == Behaviour::one_chunk);
    } else if (route->behaviour == Behaviour::header_flood) {
        flood_header(socket, route->length);
    }
}

void CounterTestServer::answer(QTcpSocket* socket, const Route& route) {
    socket->write("HTTP/1.1 " + QByteArray::number(route.status) + " " +
                  reason_phrase(route.status) + "\r\nContent-Type: text/plain\r\n" +
                  "Content-Length: " + QByteArray::number(route.body.size()) +
                  "\r\nConnection: close\r\n" + route.headers + "\r\n" + route.body);
    socket->disconnectFromHost();
}

void CounterTestServer::stream_without_end(QTcpSocket* socket, const QByteArray& headers) {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n" + headers +
                  "\r\n");
    const QByteArray chunk(kStreamChunk, '1');
    const auto top_up = [socket, chunk] {
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 4 * kStreamChunk) {
            socket->write(chunk);
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, top_up);
    top_up();
}

void CounterTestServer::stream_chunked(QTcpSocket* socket, qint64 length, bool one_chunk) {
    socket->write(
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n"
        "Connection: close\r\n\r\n");
    if (one_chunk) {
        socket->write(QByteArray::number(length, 16) + "\r\n");
    }
    // Never more than a few chunks are held here, whatever the length: a body of 1 GB is made as
    // it goes out, as fast as the client takes it.
    const QByteArray chunk(kChunk, '1');
    const auto remaining = std::make_shared<qint64>(length);
    const auto top_up = [socket, chunk, remaining, one_chunk] {
        while (*remaining > 0 && socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 2 * kChunk) {
            const qint64 size = std::min(*remaining, kChunk);
            // The whole chunk on its own: the socket then holds it without a copy.
            if (!one_chunk) {
                socket->write(QByteArray::number(size, 16) + "\r\n");
            }
            socket->write(size == kChunk ? chunk : chunk.left(size));
            if (!one_chunk) {
                socket->write("\r\n");
            }
            *remaining -= size;
            if (*remaining == 0) {
                socket->write(one_chunk ? "\r\n0\r\n\r\n" : "0\r\n\r\n");
                socket->disconnectFromHost();
            }
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, top_up);
    top_up();
}

void CounterTestServer::flood_header(QTcpSocket* socket, qint64 lines) {
    socket->write("HTTP/1.1 200 OK\r\n");
    auto* timer = new QTimer(socket);  // goes with the connection
    const auto sent = std::make_shared<qint64>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, sent, lines] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        QByteArray batch;
        for (qint64 i = 0; i < kFloodLinesPerTick && *sent < lines; ++i, ++*sent) {
            batch += "X-Flood-" + QByteArray::number(*sent) + ": " + QByteArray(80, 'x') + "\r\n";
        }
        if (*sent == lines) {
            timer->stop();
            batch += "Content-Length: 1\r\nConnection: close\r\n\r\n1";
            socket->write(batch);
            socket->disconnectFromHost();
            return;
        }
        socket->write(batch);
    });
    timer->start(kFloodTickMs);
}
