// The counter client against servers of its own on 127.0.0.1: what the server receives, the
// usage lines for each kind of reply, the time-out, the memory a reply far too large may take,
// certificate checks, an empty endpoint, the window's usage lines, and a clean, prompt end of the
// program while a request is pending.
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "build_config.h"
#include "counter/config_dir.h"
#include "counter/counter_client.h"
#include "counter/counter_request.h"
#include "counter/usage_text.h"
#include "counter_test_server.h"
#include "counter_total_qtest.h"
#include "process_measures.h"
#include "test_environment.h"
#include "test_helpers.h"
#include "window/app.h"
#include "window_test_helpers.h"

using Behaviour = CounterTestServer::Behaviour;
using Route = CounterTestServer::Route;

namespace {

constexpr int kWaitMs = 20000;  // far beyond the 4 s time-out: a hang fails, a slow run does not
constexpr const char* kCounterPath = "/wordpress/APP/pelmira_counter.php";
constexpr const char* kKnownId = "0f8e4c2a-1b3d-4e5f-9a7b-c6d8e0f1a2b3";
// The version this build reports.
const QByteArray kVersion = QByteArray::fromStdString(std::string(pelmira::build::version));

// Starts a launch count and waits for its result; false when it never came, or came more than
// once.
bool ping(std::optional<long long>& total) {
    QObject owner;
    int calls = 0;
    pelmira::LaunchCounter* counter =
        pelmira::_ping_counter_async(&owner, [&](std::optional<long long> result) {
            ++calls;
            total = result;
        });
    const bool called = QTest::qWaitFor([&] { return calls > 0; }, kWaitMs);
    // The worker's thread ends right after its result; after the join a second result would
    // already be on its way.
    counter->stop();
    QCoreApplication::processEvents();
    return called && calls == 1;
}

// A moment one thread hands to another: `give` marks it, `take` waits for it and is false when it
// never came. Built on the standard library's locks, whose ordering ThreadSanitizer sees (Qt's
// own are invisible to it).
class Moment {
public:
    Moment() = default;
    Moment(const Moment&) = delete;
    Moment& operator=(const Moment&) = delete;
    // Every use from another thread is made under the lock, so taking it here orders the last
    // one before the moment goes. The join of that thread orders it too, but through Qt's locks.
    ~Moment() { const std::lock_guard lock(mutex_); }

    void give() {
        const std::lock_guard lock(mutex_);
        given_ = true;
        changed_.notify_all();
    }
    bool take() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(kWaitMs),
                                 [this] { return given_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool given_ = false;
};

// Holds the thread it lives on when `hold` comes, from saying so until it is let go. Its moments
// are set before that thread starts, so that the sanitizer sees them handed over; `hold` is
// asked for by name, so that nothing else of this thread's making travels with it.
class Holder : public QObject {
    Q_OBJECT
public:
    Holder(Moment& held, Moment& released) : held_(held), released_(released) {}

public slots:
    void hold() {
        held_.give();
        released_.take();
    }

private:
    Moment& held_;
    Moment& released_;
};

// A self-signed certificate and its key, made before the test by make_test_certificates.cmake.
bool load_certificate(const QString& name, QSslCertificate& certificate, QSslKey& key) {
    const QString folder = QStringLiteral(PELMIRA_TEST_CERTIFICATES);
    QFile certificate_input(folder + "/" + name + ".pem");
    QFile key_input(folder + "/" + name + ".key");
    if (!certificate_input.open(QIODevice::ReadOnly) || !key_input.open(QIODevice::ReadOnly)) {
        return false;
    }
    certificate = QSslCertificate(certificate_input.readAll(), QSsl::Pem);
    key = QSslKey(key_input.readAll(), QSsl::Rsa, QSsl::Pem);
    return !certificate.isNull() && !key.isNull();
}

}  // namespace

class TestCounterClient : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void request_as_sent_data();
    void request_as_sent();
    void usage_lines_for_replies_data();
    void usage_lines_for_replies();
    void request_that_never_ends_data();
    void request_that_never_ends();
    void reply_far_too_large_data();
    void reply_far_too_large();
    void empty_endpoint();
    void without_the_network_module_data();
    void without_the_network_module();
    void https_checks_data();
    void https_checks();
    void cancelling_drops_pending_result();
    void counter_that_never_started_goes_cleanly();
    void stop_as_the_worker_ends();
    void stop_leaves_a_busy_worker_behind();
    void window_usage_lines_data();
    void window_usage_lines();
    void window_closed_while_pending();
    void quitting_while_pending_data();
    void quitting_while_pending();

private:
    static QString device_file() {
        return QString::fromStdU16String(pelmira::_device_id_path().u16string());
    }
    void store_device_file(const QByteArray& contents);
    QByteArray read_device_file() const;

    QTemporaryDir home_;
    CounterTestServer server_;
    QSslCertificate ip_certificate_;  // names 127.0.0.1
    QSslKey ip_key_;
    QSslCertificate name_certificate_;  // names another host only
    QSslKey name_key_;
};

void TestCounterClient::initTestCase() {
    QVERIFY(home_.isValid());
    // The device file goes into a home folder of this test (APPDATA is where Windows looks, HOME
    // elsewhere); no proxy stands between the client and the local servers.
    set_environment_variable("HOME", home_.path());
    set_environment_variable("APPDATA", home_.path());
    for (const char* proxy :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
        qunsetenv(proxy);
    }
    // Certificates are checked by the platform's own TLS: Schannel on Windows, OpenSSL elsewhere.
#if defined(_WIN32)
    QCOMPARE(QSslSocket::activeBackend(), QStringLiteral("schannel"));
#else
    QCOMPARE(QSslSocket::activeBackend(), QStringLiteral("openssl"));
#endif
    QVERIFY(server_.listen_plain());
    QVERIFY(load_certificate("ip", ip_certificate_, ip_key_));  // names 127.0.0.1
    QVERIFY(load_certificate("name", name_certificate_, name_key_));
}

void TestCounterClient::init() {
    server_.requests.clear();
    store_device_file(QByteArray("{\"device_id\": \"") + kKnownId + "\"}");
}

void TestCounterClient::store_device_file(const QByteArray& contents) {
    QVERIFY(QDir().mkpath(QFileInfo(device_file()).path()));
    QFile file(device_file());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

QByteArray TestCounterClient::read_device_file() const {
    QFile file(device_file());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestCounterClient::request_as_sent_data() {
    QTest::addColumn<QByteArray>("device_file");
    QTest::addColumn<QByteArray>("endpoint_tail");  // after the server's base address
    QTest::addColumn<QByteArray>("target");         // path and query the server must see

    const QByteArray path = kCounterPath;
    const QByteArray known = QByteArray("{\"device_id\": \"") + kKnownId + "\"}";
    QTest::newRow("identifier from the file")
        << known << path << path + "?action=inc&device_id=" + kKnownId + "&app_version=" + kVersion;
    QTest::newRow("endpoint that has a query")
        << known << QByteArray("/c.php?k=v")
        << QByteArray("/c.php?k=v?action=inc&device_id=") + kKnownId + "&app_version=" + kVersion;
    QTest::newRow("identifier that needs encoding")
        << QByteArray(R"({"device_id": "a b&c/é+"})") << path
        << path + "?action=inc&device_id=a+b%26c%2F%C3%A9%2B&app_version=" + kVersion;
    QTest::newRow("damaged file sends unknown")
        << QByteArray("\xEF\xBB\xBF{\"device_id\": \"abc\"}") << path
        << path + "?action=inc&device_id=unknown&app_version=" + kVersion;
    QTest::newRow("empty file sends unknown")
        << QByteArray() << path << path + "?action=inc&device_id=unknown&app_version=" + kVersion;
    QTest::newRow("100000 levels deep sends unknown")
        << QByteArray(100000, '[') + QByteArray(100000, ']') << path
        << path + "?action=inc&device_id=unknown&app_version=" + kVersion;
}

void TestCounterClient::request_as_sent() {
    QFETCH(QByteArray, device_file);
    QFETCH(QByteArray, endpoint_tail);
    QFETCH(QByteArray, target);
    store_device_file(device_file);
    server_.set_route(QByteArray(target).left(target.indexOf('?')),
                      Route{Behaviour::answer, 200, R"({"ok": true, "total": 1})", {}});
    pelmira::COUNTER_URL = (server_.base_url() + endpoint_tail).toStdString();

    std::optional<long long> total;
    QVERIFY(ping(total));
    QCOMPARE(total, std::optional(1LL));
    QCOMPARE(server_.requests.size(), 1);
    QCOMPARE(server_.requests[0].method, QByteArray("GET"));
    QCOMPARE(server_.requests[0].target, target);
    QCOMPARE(server_.requests[0].user_agent, "Pelmira/" + kVersion);
    // A damaged file is never repaired.
    QCOMPARE(read_device_file(), device_file);
}

void TestCounterClient::usage_lines_for_replies_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("redirected");  // the endpoint answers 302 to the counter path
    QTest::addColumn<QString>("zh");
    QTest::addColumn<QString>("en");

    const QString zh_offline = QStringLiteral("全球使用次數：離線");
    const QString en_offline = QStringLiteral("Global launches: offline");
    QTest::newRow("object") << 200 << QByteArray(R"({"ok": true, "total": 1234})") << false
                            << "使用次數：1234 次"
                            << "Global launches: 1234";
    QTest::newRow("ok without total")
        << 200 << QByteArray(R"({"ok": "yes"})") << false << "使用次數：0 次"
        << "Global launches: 0";
    QTest::newRow("ok false") << 200 << QByteArray(R"({"ok": false, "total": 9})") << false
                              << zh_offline << en_offline;
    QTest::newRow("total as text")
        << 200 << QByteArray(R"({"ok":1,"total":" 42 "})") << false << "使用次數：42 次"
        << "Global launches: 42";
    QTest::newRow("negative") << 200 << QByteArray(R"({"ok": 1, "total": -12.9})") << false
                              << "使用次數：-12 次"
                              << "Global launches: -12";
    QTest::newRow("plain number") << 200 << QByteArray("007\n") << false << "使用次數：7 次"
                                  << "Global launches: 7";
    QTest::newRow("other 2xx status") << 201 << QByteArray("+5") << false << "使用次數：5 次"
                                      << "Global launches: 5";
    QTest::newRow("404 with a valid body")
        << 404 << QByteArray(R"({"ok": true, "total": 3})") << false << zh_offline << en_offline;
    QTest::newRow("500 with a valid body")
        << 500 << QByteArray(R"({"ok": true, "total": 3})") << false << zh_offline << en_offline;
    QTest::newRow("byte-order mark") << 200 << QByteArray("\xEF\xBB\xBF{\"ok\": 1, \"total\": 3}")
                                     << false << zh_offline << en_offline;
    QTest::newRow("bytes that are not UTF-8 dropped")
        << 200 << QByteArray("\xFF{\"ok\": 1, \"total\": 8\xC0}") << false << "使用次數：8 次"
        << "Global launches: 8";
    QTest::newRow("redirect followed")
        << 200 << QByteArray(R"({"ok": 1, "total": 77})") << true << "使用次數：77 次"
        << "Global launches: 77";
    QTest::newRow("empty body") << 200 << QByteArray() << false << zh_offline << en_offline;
    QTest::newRow("fraction as plain body")
        << 200 << QByteArray("12.5") << false << zh_offline << en_offline;
    QTest::newRow("100000 levels deep")
        << 200
        << R"({"ok": 1, "total": 5, "x": )" + QByteArray(100000, '[') + QByteArray(100000, ']') +
               "}"
        << false << zh_offline << en_offline;
    // Read whole it would be the number 5; past 1 MiB the reply is given up.
    QTest::newRow("body over 1 MiB")
        << 200 << QByteArray(1024 * 1024 + 10, ' ') + "5" << false << zh_offline << en_offline;
}

void TestCounterClient::usage_lines_for_replies() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, redirected);
    QFETCH(QString, zh);
    QFETCH(QString, en);
    server_.set_route("/reply", Route{Behaviour::answer, status, body, {}});
    server_.set_route("/moved",
                      Route{Behaviour::answer, 302, "see /reply", "Location: /reply\r\n"});
    pelmira::COUNTER_URL = (server_.base_url() + (redirected ? "/moved" : "/reply")).toStdString();

    std::optional<long long> total;
    QVERIFY(ping(total));
    QCOMPARE(QString::fromStdString(pelmira::usage_text("zh", total)), zh);
    QCOMPARE(QString::fromStdString(pelmira::usage_text("en", total)), en);
    QCOMPARE(server_.requests.size(), redirected ? 2 : 1);
}

void TestCounterClient::request_that_never_ends_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("behaviour");
    // No byte ever comes: the 4 s time-out ends the request.
    QTest::newRow("silent server") << QByteArray("/silent") << int(Behaviour::silent);
    // Data keeps coming, so no time-out fires; only the size limit ends the request.
    QTest::newRow("endless reply") << QByteArray("/endless") << int(Behaviour::endless);
}

void TestCounterClient::request_that_never_ends() {
    QFETCH(QByteArray, path);
    QFETCH(int, behaviour);
    server_.set_route(path, Route{Behaviour(behaviour), 200, {}, {}});
    pelmira::COUNTER_URL = (server_.base_url() + path).toStdString();
    std::optional<long long> total = 1;
    QVERIFY(ping(total));
    QCOMPARE(total, std::optional<long long>());
    QCOMPARE(server_.requests.size(), 1);
}

void TestCounterClient::reply_far_too_large_data() {
    // However the reply is framed, no more than a read buffer beyond the 1 MiB limit is taken in
    // before the request is given up.
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<qint64>("length");

    QTest::newRow("chunked, 100 MB")
        << int(Behaviour::chunked) << QByteArray() << qint64{100000000};
    QTest::newRow("one chunk of 100 MB")
        << int(Behaviour::one_chunk) << QByteArray() << qint64{100000000};
    QTest::newRow("no length, without end") << int(Behaviour::endless) << QByteArray() << qint64{0};
    QTest::newRow("a length it never reaches")
        << int(Behaviour::endless) << QByteArray("Content-Length: 100000000000\r\n") << qint64{0};
}

void TestCounterClient::reply_far_too_large() {
    QFETCH(int, behaviour);
    QFETCH(QByteArray, headers);
    QFETCH(qint64, length);
    server_.set_route("/large", Route{Behaviour(behaviour), 200, {}, headers, length});
    pelmira::COUNTER_URL = (server_.base_url() + "/large").toStdString();

    const bool peak_reset = reset_peak_resident();
    const std::optional<qint64> start_kib = resident_kib();
    int calls = 0;
    std::optional<long long> total = 1;
    {
        pelmira::LaunchCounter counter;
        auto* thread = counter.findChild<QThread*>(QStringLiteral("counter worker"));
        QVERIFY(thread);
        // Right after it has started, the worker's thread is held for 0.5 s, while the server
        // here sends as fast as this thread's event loop lets it: what the transport holds of the
        // reply meanwhile and afterwards is what a reply may cost.
        QObject holder;
        holder.moveToThread(thread);
        QEventLoop loop;
        connect(&counter, &pelmira::LaunchCounter::counted, &loop,
                [&](std::optional<long long> result) {
                    total = result;
                    ++calls;
                    loop.quit();
                });
        QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
        counter.start();
        QMetaObject::invokeMethod(
            &holder, [] { QThread::msleep(500); }, Qt::QueuedConnection);
        loop.exec();
        counter.stop();
    }
    const std::optional<qint64> peak_kib = peak_resident_kib();
    QCOMPARE(calls, 1);
    QCOMPARE(total, std::optional<long long>());
    QCOMPARE(server_.requests.size(), 1);

    if (!peak_reset || !start_kib || !peak_kib) {
        QSKIP("no peak memory of this process to start over (/proc/self/clear_refs, VmHWM)");
    }
    const qint64 growth_kib = *peak_kib - *start_kib;
    qInfo("peak memory %lld KiB above the start", static_cast<long long>(growth_kib));
    // Generous: the limit is 1 MiB; taking in the whole reply would be 100 MB and more.
    QVERIFY2(growth_kib < 64 * 1024, qPrintable(QString::number(growth_kib)));
}

void TestCounterClient::empty_endpoint() {
    QVERIFY(QFile::remove(device_file()));
    const int connections_before = server_.connections;
    pelmira::COUNTER_URL.clear();
    std::optional<long long> total = 1;
    QVERIFY(ping(total));
    QCOMPARE(total, std::optional<long long>());
    QCOMPARE(server_.connections, connections_before);
    // The identifier is still made first.
    const QByteArray written = read_device_file();
    QCOMPARE(written.size(), 53);
    QVERIFY(kUuidV4.match(QString::fromLatin1(written.mid(15, 36))).hasMatch());
}

// Without a network module that loads, the count fails at once and nothing is sent; the device
// identifier is still made first.
void TestCounterClient::without_the_network_module_data() {
    QTest::addColumn<QString>("module");
    QTest::newRow("no such file") << QStringLiteral("no-such-module");
    QTest::newRow("not a library") << QStringLiteral("not-a-library");
    // Loaded, the network module cut short faults once mapped (where the cut falls within its
    // loadable segments: with debugging information, early), and the FIFO would hold the
    // worker's thread, and the program's end with it, for good.
    QTest::newRow("network module cut to 2 %") << QStringLiteral("cut-2");
    QTest::newRow("network module cut to 30 %") << QStringLiteral("cut-30");
    QTest::newRow("a FIFO") << QStringLiteral("fifo-module");
}

void TestCounterClient::without_the_network_module() {
    QFETCH(QString, module);
    QTemporaryDir folder;
    QFile junk(folder.filePath(QStringLiteral("not-a-library")));
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("\x7f"
                                                          "ELF but nothing more") > 0);
    junk.close();
    if (module.startsWith(QLatin1String("cut-"))) {
        QFile whole(QCoreApplication::applicationDirPath() +
                    QStringLiteral("/" PELMIRA_NETWORK_MODULE));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile cut(folder.filePath(module));
        QVERIFY(cut.open(QIODevice::WriteOnly) &&
                cut.write(bytes.left(bytes.size() * module.mid(4).toInt() / 100)) > 0);
        cut.close();
    }
    if (module == QLatin1String("fifo-module")) {
#if defined(_WIN32)
        QSKIP("Windows has no FIFO in its file system");
#else
        QCOMPARE(mkfifo(QFile::encodeName(folder.filePath(module)).constData(), 0600), 0);
#endif
    }
    QVERIFY(QFile::remove(device_file()));
    server_.set_route(kCounterPath,
                      Route{Behaviour::answer, 200, R"({"ok": true, "total": 1})", {}});
    pelmira::COUNTER_URL = (server_.base_url() + kCounterPath).toStdString();
    const int connections_before = server_.connections;

    int calls = 0;
    std::optional<long long> total = 1;
    pelmira::LaunchCounter counter(folder.filePath(module), nullptr);
    connect(&counter, &pelmira::LaunchCounter::counted, this, [&](std::optional<long long> result) {
        total = result;
        ++calls;
    });
    counter.start();
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, kWaitMs);
    QCOMPARE(total, std::optional<long long>());
    QCOMPARE(server_.connections, connections_before);
    QCOMPARE(read_device_file().size(), 53);
}

void TestCounterClient::https_checks_data() {
    QTest::addColumn<bool>("trusted");         // the test's certificate is made a trusted root
    QTest::addColumn<bool>("names_the_host");  // the certificate names 127.0.0.1
    QTest::addColumn<bool>("to_plain_http");   // the endpoint redirects to the plain server
    QTest::addColumn<std::optional<long long>>("total");

    QTest::newRow("self-signed refused") << false << true << false << std::optional<long long>();
    QTest::newRow("wrong host name refused")
        << true << false << false << std::optional<long long>();
    QTest::newRow("trusted and right name") << true << true << false << std::optional(31LL);
    QTest::newRow("no redirect down to http") << true << true << true << std::optional<long long>();
}

void TestCounterClient::https_checks() {
    QFETCH(bool, trusted);
    QFETCH(bool, names_the_host);
    QFETCH(bool, to_plain_http);
    QFETCH(std::optional<long long>, total);

    QSslConfiguration server_configuration = QSslConfiguration::defaultConfiguration();
    server_configuration.setLocalCertificate(names_the_host ? ip_certificate_ : name_certificate_);
    server_configuration.setPrivateKey(names_the_host ? ip_key_ : name_key_);
    server_configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    CounterTestServer https;
    if (running_under_wine()) {
        // Wine's Schannel can be a client but no server: it cannot import the server's key.
        const QString files = QStringLiteral(PELMIRA_TEST_CERTIFICATES "/") +
                              (names_the_host ? QStringLiteral("ip") : QStringLiteral("name"));
        QVERIFY(https.listen_behind_tls_front(files + ".pem", files + ".key"));
    } else {
        QVERIFY(https.listen_tls(server_configuration));
    }
    https.set_route("/secure", Route{Behaviour::answer, 200, R"({"ok": 1, "total": 31})", {}});
    server_.set_route("/plain", Route{Behaviour::answer, 200, R"({"ok": 1, "total": 32})", {}});
    https.set_route("/down", Route{Behaviour::answer, 302, "see plain",
                                   "Location: " + server_.base_url() + "/plain\r\n"});
    pelmira::COUNTER_URL = (https.base_url() + (to_plain_http ? "/down" : "/secure")).toStdString();

    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    if (trusted) {
        QSslConfiguration client_configuration = saved;
        client_configuration.addCaCertificate(ip_certificate_);
        client_configuration.addCaCertificate(name_certificate_);
        QSslConfiguration::setDefaultConfiguration(client_configuration);
    }
    std::optional<long long> result = 1;
    const bool called = ping(result);
    QSslConfiguration::setDefaultConfiguration(saved);
    QVERIFY(called);
    QCOMPARE(result, total);
    // A refused certificate means no request was ever sent; a refused redirect never reaches
    // the plain server.
    QCOMPARE(https.requests.size(), trusted && names_the_host ? 1 : 0);
    QCOMPARE(server_.requests.size(), 0);
}

void TestCounterClient::cancelling_drops_pending_result() {
    server_.set_route("/silent", Route{Behaviour::silent, 200, {}, {}});
    pelmira::COUNTER_URL = (server_.base_url() + "/silent").toStdString();
    QObject owner;
    int calls = 0;
    pelmira::LaunchCounter* counter =
        pelmira::_ping_counter_async(&owner, [&calls](std::optional<long long>) { ++calls; });
    QTRY_COMPARE_WITH_TIMEOUT(server_.requests.size(), 1, kWaitMs);

    // What quitting does: abort the pending request and join the worker's thread, without
    // waiting for the 4 s time-out. Generous bound, this is no benchmark.
    QElapsedTimer clock;
    clock.start();
    counter->stop();
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(100);
    QCOMPARE(calls, 0);
    counter->stop();  // a second stop finds nothing to do
}

void TestCounterClient::counter_that_never_started_goes_cleanly() {
    // Made and gone without a start (its worker never had a thread): nothing is sent, nothing
    // arrives, and nothing is left behind (the sanitizer builds would see a leaked worker).
    int calls = 0;
    {
        pelmira::LaunchCounter counter;
        connect(&counter, &pelmira::LaunchCounter::counted, this,
                [&calls](std::optional<long long>) { ++calls; });
        counter.stop();
    }
    QTest::qWait(100);
    QCOMPARE(calls, 0);
    QCOMPARE(server_.requests.size(), 0);
}

void TestCounterClient::stop_as_the_worker_ends() {
    // With an empty endpoint the worker sends its result and ends its thread at once. Each round
    // holds the worker's thread at its end until the result is already queued here, then lets
    // the thread free the worker just as stop() runs: the queued result must not arrive, and
    // stop() must not reach the worker being freed (the sanitizer builds would see it).
    pelmira::COUNTER_URL.clear();
    for (int round = 0; round < 20; ++round) {
        Moment thread_ending;
        Moment stopping;
        int calls = 0;
        pelmira::LaunchCounter counter;
        connect(&counter, &pelmira::LaunchCounter::counted, this,
                [&calls](std::optional<long long>) { ++calls; });
        auto* thread = counter.findChild<QThread*>(QStringLiteral("counter worker"));
        QVERIFY(thread);
        // On the worker's thread, after the worker has emitted its result and before the thread
        // deletes it.
        connect(
            thread, &QThread::finished, thread,
            [&] {
                thread_ending.give();
                stopping.take();
            },
            Qt::DirectConnection);
        counter.start();
        QVERIFY(thread_ending.take());
        stopping.give();
        counter.stop();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
    }
}

void TestCounterClient::stop_leaves_a_busy_worker_behind() {
    // The worker's thread is held in the middle of its work, as Qt's network code can hold it
    // for seconds: stop() comes back all the same, soon, and nothing arrives afterwards, not even
    // once the worker has gone on and ended by itself.
    server_.set_route("/silent", Route{Behaviour::silent, 200, {}, {}});
    pelmira::COUNTER_URL = (server_.base_url() + "/silent").toStdString();
    Moment held;
    Moment released;
    int calls = 0;
    QThread* thread = nullptr;
    {
        pelmira::LaunchCounter counter;
        connect(&counter, &pelmira::LaunchCounter::counted, this,
                [&calls](std::optional<long long>) { ++calls; });
        thread = counter.findChild<QThread*>(QStringLiteral("counter worker"));
        QVERIFY(thread);
        Holder holder(held, released);
        holder.moveToThread(thread);
        counter.start();
        // Once the request is sent, the worker's thread sends nothing more: held from then on,
        // it waits on the silent server as a thread held up in the network code would.
        QTRY_COMPARE_WITH_TIMEOUT(server_.requests.size(), 1, kWaitMs);
        QMetaObject::invokeMethod(&holder, "hold", Qt::QueuedConnection);
        QVERIFY(held.take());
        QElapsedTimer clock;
        clock.start();
        counter.stop();
        const qint64 elapsed = clock.elapsed();
        // Generous, this is no benchmark: without a limit it would wait until released.
        QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
        QVERIFY(thread->isRunning());
        released.give();
        // Left behind, the thread ends by itself once its worker lets it, and is never deleted.
        QVERIFY(thread->wait(kWaitMs));
    }
    QVERIFY(thread->isFinished());
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

void TestCounterClient::window_usage_lines_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("zh");
    QTest::addColumn<QString>("en");
    QTest::newRow("total") << QByteArray("/window") << "使用次數：2024 次"
                           << "Global launches: 2024";
    QTest::newRow("offline") << QByteArray("/missing") << "全球使用次數：離線"
                             << "Global launches: offline";
}

void TestCounterClient::window_usage_lines() {
    QFETCH(QByteArray, path);
    QFETCH(QString, zh);
    QFETCH(QString, en);
    server_.set_route("/window", Route{Behaviour::answer, 200, R"({"ok": 1, "total": 2024})", {}});
    pelmira::COUNTER_URL = (server_.base_url() + path).toStdString();

    // The window starts the counter 200 ms after it is built; the lines stay empty until then.
    pelmira::App window;
    QLabel* zh_line = page_line(window.notebook->widget(0), "usage_line");
    QLabel* en_line = page_line(window.notebook->widget(1), "usage_line");
    QVERIFY(zh_line && en_line);
    QCOMPARE(zh_line->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(zh_line->text(), zh, kWaitMs);
    QCOMPARE(en_line->text(), en);
    QCOMPARE(server_.requests.size(), 1);
}

void TestCounterClient::window_closed_while_pending() {
    // The window goes while its request waits on a server that never answers: its counter goes
    // with it at once, without waiting for the time-out, and nothing arrives afterwards.
    server_.set_route("/silent", Route{Behaviour::silent, 200, {}, {}});
    pelmira::COUNTER_URL = (server_.base_url() + "/silent").toStdString();
    auto window = std::make_unique<pelmira::App>();
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(server_.requests.size(), 1, kWaitMs);
    QElapsedTimer clock;
    clock.start();
    window->close();
    window.reset();
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    // Past the time-out: a result that were still on its way would find no window.
    QTest::qWait(4500);
    QCOMPARE(server_.requests.size(), 1);
}

void TestCounterClient::quitting_while_pending_data() {
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<qint64>("length");
    QTest::newRow("http") << QByteArray("http") << int(Behaviour::silent) << qint64{0};
    // The program's first TLS use: the counter's own thread loads Qt's TLS plugins, matching
    // their file names with regular expressions there, and that thread ends before the program
    // does. The silent server never answers the handshake.
    QTest::newRow("https") << QByteArray("https") << int(Behaviour::silent) << qint64{0};
    // 50,000 header lines, coming for about 5 s: the quit comes while they do.
    QTest::newRow("header flood") << QByteArray("http") << int(Behaviour::header_flood)
                                  << qint64{50000};
    QTest::newRow("chunked reply of 1 GB")
        << QByteArray("http") << int(Behaviour::chunked) << qint64{1000000000};
}

void TestCounterClient::quitting_while_pending() {
    // A helper program runs the program against a server that never answers (or answers on and
    // on) and quits once it is told to: over plain http when the request has arrived, over https
    // when the connection has (the server never answers the handshake).
    QFETCH(QByteArray, scheme);
    QFETCH(int, behaviour);
    QFETCH(qint64, length);
    server_.set_route("/silent", Route{Behaviour(behaviour), 200, {}, {}, length});
    const QByteArray device_file_before = read_device_file();
    QByteArray endpoint = server_.base_url() + "/silent";
    endpoint.replace(0, endpoint.indexOf(':'), scheme);
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PELMIRA_COUNTER_URL", QString::fromLatin1(endpoint));
    environment.insert("HOME", home_.path());
    environment.insert("APPDATA", home_.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Otherwise Qt notes on stderr that it picked a runtime folder of its own.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY(QFile::setPermissions(
        runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    const QString quit_file = runtime.filePath(QStringLiteral("quit"));
    environment.insert("PELMIRA_QUIT_FILE", quit_file);
    helper.setProcessEnvironment(environment);
    const int connections_before = server_.connections;
    QElapsedTimer clock;
    qint64 ended_at_ms = 0;  // on the system's monotonic clock, as the helper's quit
    connect(&helper, &QProcess::finished, this, [&] {
        QElapsedTimer now;
        now.start();
        ended_at_ms = now.msecsSinceReference();
    });
    clock.start();
    helper.start(QStringLiteral(PELMIRA_SHUTDOWN_HELPER), QStringList());
    QVERIFY(helper.waitForStarted());
    QVERIFY(QTest::qWaitFor(
        [&] {
            return scheme == "http" ? !server_.requests.isEmpty()
                                    : server_.connections > connections_before;
        },
        kWaitMs));
    QFile quit(quit_file);
    QVERIFY(quit.open(QIODevice::WriteOnly));
    quit.close();
    QVERIFY(QTest::qWaitFor([&] { return ended_at_ms != 0; }, kWaitMs));
    const qint64 elapsed = clock.elapsed();

    // Whatever the helper printed on stderr comes first: it says why it failed.
    QCOMPARE(QString::fromLocal8Bit(helper.readAllStandardError()), QString());
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
    // Over plain http the request was sent and still pending; over https the server never
    // answers the handshake, so nothing is ever sent.
    QCOMPARE(server_.requests.size(), scheme == "http" ? 1 : 0);
    const QByteArray report = helper.readAllStandardOutput().trimmed();
    const QRegularExpressionMatch quit_at =
        QRegularExpression(QStringLiteral("quit at (\\d+) ms")).match(QString::fromLatin1(report));
    QVERIFY2(quit_at.hasMatch(), report.constData());
    const qint64 shutdown_ms = ended_at_ms - quit_at.captured(1).toLongLong();
    qInfo("helper ran %lld ms in all, %lld ms from its quit to its end",
          static_cast<long long>(elapsed), static_cast<long long>(shutdown_ms));
    // From the quit to the process's end: within a second, not the 4 s time-out, nor a busy
    // worker (a flood of header lines, a reply without end), nor the TLS set-up (over a second
    // under Wine).
    // The whole run (start-up included) depends on the machine, and a sanitizer slows it
    // several times, so it is not bounded here.
    QVERIFY2(shutdown_ms < 1000, qPrintable(QString::number(shutdown_ms)));
    // The identifier the helper read is still there, whole.
    QCOMPARE(read_device_file(), device_file_before);
}

QTEST_MAIN(TestCounterClient)
#include "test_counter_client.moc"
