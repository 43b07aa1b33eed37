// The counter's GET request as it goes on the wire, and where the socket sends it, under the
// system's proxy settings for its address.
#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QString>
#include <QUrl>

namespace pelmira {

struct HttpRequest {
    // What the socket itself goes through: nothing, a SOCKS proxy or an HTTP proxy's tunnel.
    QNetworkProxy socket_proxy{QNetworkProxy::NoProxy};
    // Where the socket connects: the server, or a plain HTTP proxy that is sent the whole address.
    QString host;
    quint16 port = 0;
    QByteArray bytes;
};

// The request for an http or https address.
HttpRequest http_request(const QUrl& url, const QByteArray& user_agent);

}  // namespace pelmira
