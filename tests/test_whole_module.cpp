// Which files in a module's place are whole libraries: modules of this build, whole and cut
// short, and the other things that may lie where a module is looked for. Only a whole module is
// ever handed to the system's loader here: a cut one would fault once mapped.
#include <QtTest>

#include <QLibrary>
#include <QTemporaryDir>

#include "module_file/whole_module.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

// Where the test finds a module of this build: beside it, or in the module folder beside it.
QString beside_test(const char* name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

}  // namespace

class TestWholeModule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void modules_whole_and_cut_short_data();
    void modules_whole_and_cut_short();
    void other_files_data();
    void other_files();

private:
    QTemporaryDir dir_;
};

void TestWholeModule::init() {
    QVERIFY(dir_.isValid());
}

void TestWholeModule::modules_whole_and_cut_short_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("percent");  // of the module's bytes that the copy keeps
    // The counter's network module, and a stand-in of the imaging module: two libraries of
    // different sizes and layouts.
    for (const char* name : {PELMIRA_NETWORK_MODULE, PELMIRA_STAND_IN_MODULE}) {
        for (const int percent : {1, 5, 30, 60, 99, 100}) {
            QTest::addRow("%s, %d %%", name, percent) << beside_test(name) << percent;
        }
    }
}

void TestWholeModule::modules_whole_and_cut_short() {
    QFETCH(QString, module);
    QFETCH(int, percent);
    QFile whole(module);
    QVERIFY2(whole.open(QIODevice::ReadOnly), qPrintable(module));
    const QByteArray bytes = whole.readAll();
    const QByteArray kept = bytes.left(bytes.size() * percent / 100);
    QCOMPARE(kept.size() < bytes.size(), percent < 100);
    QVERIFY(pelmira::is_whole_module(module));

    // The copy, under a name of its own for each case, since a library may stay loaded after it
    // is unloaded.
    const QString copy =
        dir_.filePath(QString::number(percent) + QLatin1Char('-') + QFileInfo(module).fileName());
    QFile output(copy);
    QVERIFY(output.open(QIODevice::WriteOnly) && output.write(kept) == kept.size());
    output.close();
    QCOMPARE(pelmira::is_whole_module(copy), percent == 100);
    if (percent == 100) {
        QLibrary library(copy);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // Windows keeps the file of a loaded library from being removed with the folder.
        QVERIFY(library.unload());
    }
}

void TestWholeModule::other_files_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("no such file") << "missing";
    QTest::newRow("empty path") << "empty path";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a text file") << "text";
    QTest::newRow("a FIFO") << "fifo";
}

void TestWholeModule::other_files() {
    QFETCH(QString, kind);
    const QString path = kind == QLatin1String("empty path") ? QString() : dir_.filePath(kind);
    if (kind == QLatin1String("empty") || kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("text")) {
            QVERIFY(file.write("This is a module, honestly.\n") > 0);
        }
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
#if defined(_WIN32)
        QSKIP("Windows has no FIFO in its file system");
#else
        // Opened for reading, it would wait for a writer for good: nothing may open it.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    }
    QCOMPARE(pelmira::is_whole_module(path), false);
}

QTEST_GUILESS_MAIN(TestWholeModule)
#include "test_whole_module.moc"
