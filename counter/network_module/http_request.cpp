#include "counter/network_module/http_request.h"

#include <QNetworkProxyFactory>

namespace pelmira {

namespace {

bool is_https(const QUrl& url) {
    return url.scheme() == QLatin1String("https");
}

quint16 default_port(const QUrl& url) {
    return is_https(url) ? 443 : 80;
}

QByteArray host_field(const QUrl& url) {
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) {
        host = '[' + host + ']';
    }
    if (url.port() != -1 && url.port() != default_port(url)) {
        host += ':' + QByteArray::number(url.port());
    }
    return host;
}

// As Qt's own HTTP client writes it, so that the server sees the same target as before: the path
// and query, or the whole address for a proxy; never the fragment or the user's name.
QByteArray target(const QUrl& url, bool whole_address) {
    QUrl::FormattingOptions format =
        QUrl::RemoveFragment | QUrl::RemoveUserInfo | QUrl::FullyEncoded;
    if (!whole_address) {
        format |= QUrl::RemoveScheme | QUrl::RemoveAuthority;
    }
    QUrl copy = url;
    if (copy.path().isEmpty()) {
        copy.setPath(QStringLiteral("/"));
    } else {
        format |= QUrl::NormalizePathSegments;
    }
    return copy.toEncoded(format);
}

// Asked for each request, as the settings may change while the program runs; the first answer
// is taken.
QNetworkProxy system_proxy(const QUrl& url) {
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
}

}  // namespace

HttpRequest http_request(const QUrl& url, const QByteArray& user_agent) {
    HttpRequest request;
    request.host = url.host();
    request.port = static_cast<quint16>(url.port(default_port(url)));
    bool whole_address = false;
    QByteArray proxy_authorization;
    const QNetworkProxy proxy = system_proxy(url);
    switch (proxy.type()) {
        case QNetworkProxy::Socks5Proxy:
            request.socket_proxy = proxy;
            break;
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
            if (is_https(url)) {
                // A CONNECT tunnel, so that TLS runs end to end with the server.
                request.socket_proxy = QNetworkProxy(QNetworkProxy::HttpProxy, proxy.hostName(),
                                                     proxy.port(), proxy.user(), proxy.password());
            } else {
                request.host = proxy.hostName();
                request.port = proxy.port();
                whole_address = true;
                if (!proxy.user().isEmpty()) {
                    proxy_authorization =
                        "Basic " + (proxy.user() + ':' + proxy.password()).toUtf8().toBase64();
                }
            }
            break;
        default:
            // No proxy, or one that is not for the web: straight to the server.
            break;
    }
    // The body as it is, never compressed: the reader's limit then bounds what the reply becomes.
    // One request a connection: the server may end a body without length by closing it.
    request.bytes = "GET " + target(url, whole_address) + " HTTP/1.1\r\nHost: " + host_field(url) +
                    "\r\nUser-Agent: " + user_agent +
                    "\r\nAccept-Encoding: identity\r\nConnection: close\r\n";
    if (!proxy_authorization.isEmpty()) {
        request.bytes += "Proxy-Authorization: " + proxy_authorization + "\r\n";
    }
    request.bytes += "\r\n";
    return request;
}

}  // namespace pelmira
