// A tiny HTTP or HTTPS server on 127.0.0.1 for the counter tests: answers each path as told,
// stays silent, streams without end or a long chunked body, or floods the header, and records
// what it receives.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <memory>

class QTcpServer;
class QTcpSocket;

class CounterTestServer : public QObject {
    Q_OBJECT
public:
    enum class Behaviour {
        answer,   // status line, headers, body, then the connection is closed
        silent,   // reads the request and never answers
        endless,  // a 200 header (with `headers`), then body bytes for as long as the client reads
        chunked,  // a 200 header, then `length` body bytes in chunks, made as they are sent
        one_chunk,     // as chunked, but all `length` bytes in a single chunk
        header_flood,  // a 200 status line, then `length` header lines, 100 every 10 ms
    };
    struct Route {
        Behaviour behaviour = Behaviour::answer;
        int status = 200;
        QByteArray body;
        QByteArray headers;  // further header lines, each ending in "\r\n"
        qint64 length = 0;   // chunked, one_chunk: body bytes; header_flood: header lines
    };
    struct Request {
        QByteArray method;
        QByteArray target;  // path and query exactly as sent
        QByteArray user_agent;
    };

    explicit CounterTestServer(QObject* parent = nullptr);
    ~CounterTestServer() override;

    bool listen_plain();
    bool listen_tls(const QSslConfiguration& configuration);
    // TLS done by a native helper of the host (socat, with the given PEM files) in front of a
    // plain server of this process, for a process whose own TLS backend cannot serve: under
    // Wine, Schannel cannot import a server key. The helper cannot be stopped from there, so it
    // ends by itself 30 s later.
    bool listen_behind_tls_front(const QString& certificate_file, const QString& key_file);
    // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>".
    QByteArray base_url() const;

    // Paths without a route get 404.
    void set_route(const QByteArray& path, const Route& route);

    QList<Request> requests;
    int connections = 0;

private:
    void accept_connections();
    void read_request(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Route& route);
    void stream_without_end(QTcpSocket* socket, const QByteArray& headers);
    void stream_chunked(QTcpSocket* socket, qint64 length, bool one_chunk);
    void flood_header(QTcpSocket* socket, qint64 lines);

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    quint16 front_port_ = 0;  // the helper's port, when TLS is done in front of this server
    QHash<QByteArray, Route> routes_;
    QHash<QTcpSocket*, QByteArray> received_;
};
