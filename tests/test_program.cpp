// The program as a whole process: it prints nothing on its main paths, and asked to stop from
// outside while its launch request is pending, it ends as closing its window does.
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "counter_test_server.h"

#if !defined(_WIN32)
#include <csignal>
#endif

namespace {

constexpr int kWaitMs = 20000;  // a hang fails, a slow run does not

// The helper program with a home folder of the test's own (APPDATA on Windows).
void prepare(QProcess& helper, const QString& home, const QString& counter_url) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("APPDATA", home);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("PELMIRA_COUNTER_URL", counter_url);
    environment.remove("XDG_RUNTIME_DIR");
    helper.setProcessEnvironment(environment);
    helper.setProgram(QStringLiteral(PELMIRA_PROGRAM_HELPER));
}

bool wait_for_end(QProcess& helper) {
    return QTest::qWaitFor([&] { return helper.state() == QProcess::NotRunning; }, kWaitMs);
}

// Runs the helper in `mode` with no counter address until it ends by itself; false when it did
// not start or did not end.
bool run_to_end(QProcess& helper, const QString& home, const QString& mode) {
    prepare(helper, home, QString());
    helper.setArguments({mode});
    helper.start();
    return helper.waitForStarted() && wait_for_end(helper);
}

}  // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void prints_nothing();
    void desktop_entry_names_the_running_program();
    void asked_to_stop_ends_like_closing_the_window_data();
    void asked_to_stop_ends_like_closing_the_window();
};

void TestProgram::prints_nothing() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess helper;
    QVERIFY(run_to_end(helper, home.path(), QStringLiteral("paths")));
    QCOMPARE(QString::fromLocal8Bit(helper.readAllStandardError()), QString());
    QCOMPARE(QString::fromLocal8Bit(helper.readAllStandardOutput()), QString());
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
}

void TestProgram::desktop_entry_names_the_running_program() {
#if defined(PELMIRA_DESKTOP_ENTRY)
    // The desktop matches a window to its menu entry by the desktop file name (Wayland) or by
    // the window class, which is the application name (X11); the entry shows the same icon.
    QFile entry_file(QStringLiteral(PELMIRA_DESKTOP_ENTRY));
    QVERIFY(entry_file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> entry;
    for (const QString& line : QString::fromUtf8(entry_file.readAll()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) {
            entry.insert(line.left(equals), line.mid(equals + 1));
        }
    }

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess helper;
    QVERIFY(run_to_end(helper, home.path(), QStringLiteral("identity")));
    QCOMPARE(helper.exitCode(), 0);
    const QStringList shown =
        QString::fromUtf8(helper.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(shown.size(), 3);

    const QString id = QFileInfo(entry_file.fileName()).completeBaseName();
    QCOMPARE(shown[0], id);
    QCOMPARE(entry.value("Icon"), id);
    QCOMPARE(shown[1], entry.value("StartupWMClass"));
    QCOMPARE(entry.value("Exec"), QStringLiteral("pelmira"));
    QCOMPARE(shown[2], QStringLiteral("16x16 24x24 32x32 48x48 64x64 128x128 256x256"));
#else
    QSKIP("this build installs no desktop entry");
#endif
}

void TestProgram::asked_to_stop_ends_like_closing_the_window_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("SIGTERM") << "terminate";  // what QProcess::terminate sends
    QTest::newRow("SIGINT") << "SIGINT";
    QTest::newRow("SIGHUP") << "SIGHUP";
}

void TestProgram::asked_to_stop_ends_like_closing_the_window() {
    QFETCH(QString, how);
#if defined(_WIN32)
    // Windows asks a program to stop through its windows (a close message), and the offscreen
    // platform makes none; the Windows build's own check closes the installed program that way.
    QSKIP("Windows asks a program to stop through its windows, which offscreen has none of");
#endif
    CounterTestServer server;
    QVERIFY(server.listen_plain());
    server.set_route("/silent", {CounterTestServer::Behaviour::silent, 200, {}, {}});
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess helper;
    prepare(helper, home.path(), server.base_url() + "/silent");
    helper.setArguments({QStringLiteral("wait")});
    helper.start();
    QVERIFY(helper.waitForStarted());
    // The launch request is pending on a server that never answers.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, kWaitMs);

    if (how == QLatin1String("terminate")) {
        helper.terminate();
    } else {
#if !defined(_WIN32)
        kill(static_cast<pid_t>(helper.processId()),
             how == QLatin1String("SIGINT") ? SIGINT : SIGHUP);
#endif
    }
    QVERIFY(wait_for_end(helper));
    QCOMPARE(QString::fromLocal8Bit(helper.readAllStandardError()), QString());
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
    // The device file was written whole, and no temporary file is left beside it.
    QStringList left;
    for (const QString& folder : {home.path() + "/.config/Pelmira", home.path() + "/Pelmira"}) {
        left += QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }
    QCOMPARE(left, QStringList{QStringLiteral("device.json")});
}

QTEST_MAIN(TestProgram)
#include "test_program.moc"
