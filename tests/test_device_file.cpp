// The configuration folder rules and the device file: what each content of "device.json" gives,
// whether the file is kept byte for byte or rewritten, its size limit, and the form of a new
// identifier.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "counter/config_dir.h"
#include "counter/device_file.h"
#include "process_measures.h"
#include "test_environment.h"
#include "test_helpers.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using pelmira::PlatformEnvironment;

namespace {

// A made-up process: a platform name, a set of environment variables, a home folder.
PlatformEnvironment environment(const std::string& platform, const fs::path& home,
                                std::map<std::string, std::string> variables = {},
                                const fs::path& program_dir = "/program/folder") {
    PlatformEnvironment result;
    result.platform = platform;
    result.getenv = [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    };
    result.home = home;
    result.program_dir = program_dir;
    return result;
}

// Paths to and from Qt's text through UTF-16, so that names outside ASCII survive on every
// platform (a narrow std::string is the ANSI code page on Windows).
fs::path to_path(const QString& text) {
    return fs::path(text.toStdU16String());
}

QString to_qstring(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

QByteArray read_bytes(const fs::path& path) {
    QFile file(to_qstring(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write_bytes(const fs::path& path, const QByteArray& bytes) {
    QFile file(to_qstring(path));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList folder_entries(const fs::path& folder) {
    return QDir(to_qstring(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class TestDeviceFile : public QObject {
    Q_OBJECT

private slots:
    void folder_rules_data();
    void folder_rules();
    void folder_fallbacks();
    void folders_of_this_process_data();
    void folders_of_this_process();
    void first_start_and_later_starts();
    void file_contents_data();
    void file_contents();
    void entry_that_is_no_file();
    void unwritable_configuration_folder_data();
    void unwritable_configuration_folder();
    void huge_device_file_data();
    void huge_device_file();
    void device_file_limit_data();
    void device_file_limit();
    void new_identifiers();
};

void TestDeviceFile::folder_rules_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("appdata");  // "<unset>" for no variable, else its value
    QTest::addColumn<QString>("folder");   // below the temporary folder

    QTest::newRow("windows APPDATA") << "win32"
                                     << "roaming"
                                     << "roaming/Pelmira";
    QTest::newRow("windows APPDATA unset: home") << "win32"
                                                 << "<unset>"
                                                 << "home/Pelmira";
    QTest::newRow("any name beginning with win") << "windows"
                                                 << "roaming"
                                                 << "roaming/Pelmira";
    QTest::newRow("macOS") << "darwin"
                           << "roaming"
                           << "home/Library/Application Support/Pelmira";
    QTest::newRow("linux ignores APPDATA and XDG") << "linux"
                                                   << "roaming"
                                                   << "home/.config/Pelmira";
    QTest::newRow("cygwin is no Windows") << "cygwin"
                                          << "roaming"
                                          << "home/.config/Pelmira";
}

void TestDeviceFile::folder_rules() {
    QFETCH(QString, platform);
    QFETCH(QString, appdata);
    QFETCH(QString, folder);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const fs::path base = to_path(root.path());
    std::map<std::string, std::string> variables{{"XDG_CONFIG_HOME", (base / "xdg").string()}};
    if (appdata != QLatin1String("<unset>")) {
        variables["APPDATA"] = (base / appdata.toStdString()).string();
    }
    const PlatformEnvironment env = environment(platform.toStdString(), base / "home", variables);

    const fs::path expected = base / folder.toStdString();
    QCOMPARE(pelmira::_config_dir(env), expected);
    // Created with its missing parents.
    QVERIFY(fs::is_directory(expected));
    QCOMPARE(pelmira::_device_id_path(env), expected / "device.json");
    QVERIFY(!fs::exists(base / "xdg"));
}

void TestDeviceFile::folder_fallbacks() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const fs::path base = to_path(root.path());
    const fs::path program_dir = base / "program";
    fs::create_directory(program_dir);

    // An empty APPDATA on Windows: "Pelmira" under the working folder.
    const QString saved_working_folder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const fs::path relative =
        pelmira::_config_dir(environment("win32", base / "home", {{"APPDATA", ""}}, program_dir));
    QVERIFY(QDir::setCurrent(saved_working_folder));
    QCOMPARE(relative, fs::path("Pelmira"));
    QVERIFY(fs::is_directory(base / "Pelmira"));

    // A folder that exists with other files in it: used, nothing in it touched.
    const fs::path existing = base / "home" / ".config" / "Pelmira";
    fs::create_directories(existing);
    write_bytes(existing / "notes.txt", "keep me");
    QCOMPARE(pelmira::_config_dir(environment("linux", base / "home", {}, program_dir)), existing);
    QCOMPARE(read_bytes(existing / "notes.txt"), QByteArray("keep me"));

    // A regular file named "Pelmira": the program's own folder, and the device file made there.
    fs::create_directories(base / "blocked" / ".config");
    write_bytes(base / "blocked" / ".config" / "Pelmira", "not a folder");
    const PlatformEnvironment blocked = environment("linux", base / "blocked", {}, program_dir);
    QCOMPARE(pelmira::_config_dir(blocked), program_dir);
    const std::string identifier = pelmira::_ensure_device_id(blocked);
    QVERIFY(kUuidV4.match(QString::fromStdString(identifier)).hasMatch());
    QCOMPARE(read_bytes(program_dir / "device.json"),
             QByteArray::fromStdString(pelmira::device_file_text(identifier)));
    QCOMPARE(read_bytes(base / "blocked" / ".config" / "Pelmira"), QByteArray("not a folder"));

    // No home folder known: the program's own folder, made absolute.
    const PlatformEnvironment homeless = environment("linux", fs::path(), {}, "relative/program");
    QCOMPARE(pelmira::_config_dir(homeless), fs::absolute("relative/program"));
}

void TestDeviceFile::folders_of_this_process_data() {
    // What this very process finds, through the platform's own environment, home folder and file
    // system calls. "{root}" stands for a temporary folder, which is also the working folder.
    QTest::addColumn<QString>("appdata");  // "<unset>" for no variable
    QTest::addColumn<QString>("home");     // USERPROFILE on Windows, HOME elsewhere
    QTest::addColumn<QString>("folder");

#if defined(_WIN32)
    QTest::newRow("APPDATA") << "{root}/Roaming"
                             << "{root}/profile"
                             << "{root}/Roaming/Pelmira";
    QTest::newRow("APPDATA under a Chinese user folder") << "{root}/使用者/AppData/Roaming"
                                                         << "{root}/使用者"
                                                         << "{root}/使用者/AppData/Roaming/Pelmira";
    QTest::newRow("APPDATA unset: the user's profile") << "<unset>"
                                                       << "{root}/使用者"
                                                       << "{root}/使用者/Pelmira";
    QTest::newRow("APPDATA empty: the working folder") << ""
                                                       << "{root}/profile"
                                                       << "{root}/Pelmira";
#else
    QTest::newRow("home") << "<unset>"
                          << "{root}/home"
                          << "{root}/home/.config/Pelmira";
    QTest::newRow("home in a Chinese folder") << "{root}/Roaming"
                                              << "{root}/使用者"
                                              << "{root}/使用者/.config/Pelmira";
#endif
}

void TestDeviceFile::folders_of_this_process() {
    QFETCH(QString, appdata);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const auto rooted = [&](QString text) {
        return text.replace(QLatin1String("{root}"), root.path());
    };
#if defined(_WIN32)
    const char* home_variable = "USERPROFILE";
#else
    const char* home_variable = "HOME";
#endif
    const ScopedEnvironmentVariable appdata_variable(
        "APPDATA",
        appdata == QLatin1String("<unset>") ? std::nullopt : std::optional(rooted(appdata)));
    const ScopedEnvironmentVariable home_value(home_variable, rooted(home));
    const QString saved_working_folder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(saved_working_folder); });

    const fs::path expected = to_path(rooted(folder));
    QCOMPARE(fs::absolute(pelmira::_config_dir()), expected);
    QVERIFY(fs::is_directory(expected));
    QCOMPARE(fs::absolute(pelmira::_device_id_path()), expected / "device.json");

    // A file without an identifier is replaced in one step, over the existing file.
    const fs::path file = expected / "device.json";
    write_bytes(file, R"({"theme": "dark"})");
    const std::string identifier = pelmira::_ensure_device_id();
    QVERIFY2(kUuidV4.match(QString::fromStdString(identifier)).hasMatch(), identifier.c_str());
    QCOMPARE(read_bytes(file), QByteArray::fromStdString(pelmira::device_file_text(identifier)));
    QCOMPARE(folder_entries(expected), QStringList{"device.json"});
    // And read back by the next start.
    QCOMPARE(pelmira::_ensure_device_id(), identifier);
}

void TestDeviceFile::first_start_and_later_starts() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const PlatformEnvironment env = environment("linux", to_path(root.path()) / "home");
    const fs::path file = to_path(root.path()) / "home" / ".config" / "Pelmira" / "device.json";

    const std::string identifier = pelmira::_ensure_device_id(env);
    QVERIFY2(kUuidV4.match(QString::fromStdString(identifier)).hasMatch(), identifier.c_str());
    const QByteArray written = read_bytes(file);
    QCOMPARE(written.size(), 53);
    QCOMPARE(written, "{\"device_id\": \"" + QByteArray::fromStdString(identifier) + "\"}");
    // The replacement went through a temporary file; nothing of it is left.
    QCOMPARE(folder_entries(file.parent_path()), QStringList{"device.json"});

    // Later starts read the same identifier back and leave the file alone.
    const auto modified = fs::last_write_time(file);
    QCOMPARE(pelmira::_ensure_device_id(env), identifier);
    QCOMPARE(pelmira::_ensure_device_id(env), identifier);
    QCOMPARE(read_bytes(file), written);
    QCOMPARE(fs::last_write_time(file), modified);
}

void TestDeviceFile::file_contents_data() {
    QTest::addColumn<QByteArray>("contents");
    // "<new>" for a new identifier written over the file; anything else is the result, with the
    // file left byte for byte as it was.
    QTest::addColumn<QString>("result");
    const QString fresh = QStringLiteral("<new>");
    const QString unknown = QStringLiteral("unknown");

    // Objects with a non-empty device_id: that value, as text.
    QTest::newRow("uuid") << QByteArray(R"({"device_id": "3f2b8a4e-0c1d-4e6f-8a9b-0123456789ab"})")
                          << "3f2b8a4e-0c1d-4e6f-8a9b-0123456789ab";
    QTest::newRow("other members, other layout")
        << QByteArray("{\n  \"theme\": \"dark\",\n  \"device_id\": \"abc\"\n}\n") << "abc";
    QTest::newRow("any text, unchanged")
        << QByteArray(R"({"device_id": " é \u4e2d "})") << " é 中 ";
    QTest::newRow("text 0") << QByteArray(R"({"device_id": "0"})") << "0";
    QTest::newRow("text false") << QByteArray(R"({"device_id": "false"})") << "false";
    QTest::newRow("number 42") << QByteArray(R"({"device_id": 42})") << "42";
    QTest::newRow("negative number") << QByteArray(R"({"device_id": -7})") << "-7";
    QTest::newRow("whole number beyond 64 bits")
        << QByteArray(R"({"device_id": 123456789012345678901234567890})")
        << "123456789012345678901234567890";
    QTest::newRow("largest unsigned 64-bit")
        << QByteArray(R"({"device_id": 18446744073709551615})") << "18446744073709551615";
    QTest::newRow("fraction") << QByteArray(R"({"device_id": 12.5})") << "12.5";
    QTest::newRow("true") << QByteArray(R"({"device_id": true})") << "true";
    QTest::newRow("array") << QByteArray(R"({"device_id": ["a", 1]})") << R"(["a",1])";
    QTest::newRow("object") << QByteArray(R"({"device_id": {"k": null}})") << R"({"k":null})";
    QTest::newRow("repeated key: last wins")
        << QByteArray(R"({"device_id": "a", "device_id": "b"})") << "b";
    QTest::newRow("nested at the depth limit")
        << QByteArray(R"({"device_id": "deep", "x": )" + nested_arrays(511) + "}") << "deep";

    // Objects without a non-empty device_id: a new identifier.
    QTest::newRow("empty text") << QByteArray(R"({"device_id": ""})") << fresh;
    QTest::newRow("number 0") << QByteArray(R"({"device_id": 0})") << fresh;
    QTest::newRow("number 0.0") << QByteArray(R"({"device_id": -0.0})") << fresh;
    QTest::newRow("null") << QByteArray(R"({"device_id": null})") << fresh;
    QTest::newRow("false") << QByteArray(R"({"device_id": false})") << fresh;
    QTest::newRow("empty array") << QByteArray(R"({"device_id": []})") << fresh;
    QTest::newRow("empty object") << QByteArray(R"({"device_id": {}})") << fresh;
    QTest::newRow("no device_id") << QByteArray(R"({"theme": "dark"})") << fresh;
    QTest::newRow("empty file object") << QByteArray("{}") << fresh;
    QTest::newRow("repeated key, last empty")
        << QByteArray(R"({"device_id": "a", "device_id": ""})") << fresh;

    // Arrays and texts.
    QTest::newRow("array naming device_id") << QByteArray(R"(["device_id"])") << unknown;
    QTest::newRow("array of other texts") << QByteArray(R"(["a", "b"])") << fresh;
    QTest::newRow("device_id one level down") << QByteArray(R"([["device_id"]])") << fresh;
    QTest::newRow("empty array at top") << QByteArray("[]") << fresh;
    QTest::newRow("text containing device_id") << QByteArray(R"("my device_id here")") << unknown;
    QTest::newRow("other text") << QByteArray(R"("hello")") << fresh;
    QTest::newRow("empty text at top") << QByteArray(R"("")") << fresh;

    // Other values and damaged files: "unknown", nothing written.
    QTest::newRow("number") << QByteArray("42") << unknown;
    QTest::newRow("zero") << QByteArray("0") << unknown;
    QTest::newRow("true at top") << QByteArray("true") << unknown;
    QTest::newRow("false at top") << QByteArray("false") << unknown;
    QTest::newRow("null at top") << QByteArray("null") << unknown;
    QTest::newRow("empty file") << QByteArray() << unknown;
    QTest::newRow("white space only") << QByteArray(" \r\n\t") << unknown;
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF{\"device_id\": \"abc\"}") << unknown;
    QTest::newRow("text after the value") << QByteArray(R"({"device_id": "abc"} x)") << unknown;
    QTest::newRow("two values") << QByteArray(R"({"device_id": "abc"}{})") << unknown;
    // A zero byte is neither JSON nor white space, even where a parser might take it for the end.
    QTest::newRow("zero byte after the value")
        << QByteArray("{\"device_id\": \"abc\"}\0", 21) << unknown;
    QTest::newRow("zero byte, then text")
        << QByteArray("{\"device_id\": \"abc\"}\0[[", 23) << unknown;
    QTest::newRow("text, zero byte, then text") << QByteArray("\"hello\"\0 more", 13) << unknown;
    QTest::newRow("cut short") << QByteArray(R"({"device_id": "abc")") << unknown;
    QTest::newRow("comment") << QByteArray("// mine\n{\"device_id\": \"abc\"}") << unknown;
    QTest::newRow("NaN") << QByteArray(R"({"device_id": NaN})") << unknown;
    QTest::newRow("number beyond double range") << QByteArray(R"({"device_id": 1e400})") << unknown;
    QTest::newRow("not UTF-8 in a text") << QByteArray("{\"device_id\": \"\xFF\"}") << unknown;
    QTest::newRow("not UTF-8 outside") << QByteArray("{\"device_id\": \"abc\"}\xC0\xAF") << unknown;
    QTest::newRow("too deep") << QByteArray(R"({"device_id": "deep", "x": )" + nested_arrays(512) +
                                            "}")
                              << unknown;
    QTest::newRow("100000 levels") << nested_arrays(100000) << unknown;
    QTest::newRow("100000 open objects") << QByteArray(100000, '{') << unknown;
}

void TestDeviceFile::file_contents() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, result);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const PlatformEnvironment env = environment("linux", to_path(root.path()));
    const fs::path folder = to_path(root.path()) / ".config" / "Pelmira";
    fs::create_directories(folder);
    const fs::path file = folder / "device.json";
    write_bytes(file, contents);

    const QString identifier = QString::fromStdString(pelmira::_ensure_device_id(env));
    if (result == QLatin1String("<new>")) {
        QVERIFY2(kUuidV4.match(identifier).hasMatch(), qPrintable(identifier));
        QCOMPARE(read_bytes(file),
                 QByteArray::fromStdString(pelmira::device_file_text(identifier.toStdString())));
        QCOMPARE(folder_entries(folder), QStringList{"device.json"});
    } else {
        QCOMPARE(identifier, result);
        QCOMPARE(read_bytes(file), contents);
    }
}

void TestDeviceFile::entry_that_is_no_file() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const PlatformEnvironment env = environment("linux", to_path(root.path()));
    const fs::path entry = to_path(root.path()) / ".config" / "Pelmira" / "device.json";
    fs::create_directories(entry / "inside");
    QCOMPARE(pelmira::_ensure_device_id(env), std::string("unknown"));
    QVERIFY(fs::is_directory(entry / "inside"));
    QCOMPARE(folder_entries(entry.parent_path()), QStringList{"device.json"});
}

void TestDeviceFile::unwritable_configuration_folder_data() {
    QTest::addColumn<QString>("blocker");  // how "~/.config/Pelmira" is kept from being made
    QTest::addColumn<bool>("program_folder_writable");

    QTest::newRow("parent is a regular file") << "file parent" << true;
    QTest::newRow("read-only parent") << "read-only parent" << true;
    // The fallback folder cannot take the file either: "unknown", and still no crash.
    QTest::newRow("program folder unwritable too") << "file parent" << false;
}

void TestDeviceFile::unwritable_configuration_folder() {
    QFETCH(QString, blocker);
    QFETCH(bool, program_folder_writable);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const fs::path base = to_path(root.path());
    const fs::path parent = base / "home" / ".config";
    fs::create_directories(parent.parent_path());
    // Made writable again at the end, so that the temporary folder can be removed.
    const auto restore = qScopeGuard([&] {
        std::error_code ignored;
        fs::permissions(parent, fs::perms::owner_all, fs::perm_options::add, ignored);
    });
    if (blocker == QLatin1String("file parent")) {
        write_bytes(parent, "not a folder");
    } else {
        if (!permission_bits_bind()) {
            QSKIP("permission bits do not stop this process (superuser or Windows)");
        }
        fs::create_directory(parent);
        fs::permissions(parent, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // A program folder below a regular file can neither be made nor written.
    fs::path program_dir = base / "program";
    if (program_folder_writable) {
        fs::create_directory(program_dir);
    } else {
        write_bytes(base / "program", "a file");
        program_dir /= "folder";
    }
    const PlatformEnvironment env = environment("linux", base / "home", {}, program_dir);

    QCOMPARE(pelmira::_config_dir(env), program_dir);
    QCOMPARE(pelmira::_device_id_path(env), program_dir / "device.json");
    const std::string identifier = pelmira::_ensure_device_id(env);
    if (program_folder_writable) {
        QVERIFY2(kUuidV4.match(QString::fromStdString(identifier)).hasMatch(), identifier.c_str());
        QCOMPARE(read_bytes(program_dir / "device.json"),
                 QByteArray::fromStdString(pelmira::device_file_text(identifier)));
        // A later start finds it there again.
        QCOMPARE(pelmira::_ensure_device_id(env), identifier);
    } else {
        QCOMPARE(identifier, std::string("unknown"));
        QCOMPARE(read_bytes(base / "program"), QByteArray("a file"));
    }
    QVERIFY(!fs::exists(parent / "Pelmira"));
}

void TestDeviceFile::huge_device_file_data() {
    // A file of about 50 MB: the filling repeated between a head and a tail. Far beyond the size
    // limit, it is "unknown" even where it holds an identifier.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<char>("filling");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("result");  // the file is never rewritten in these cases

    QTest::newRow("object with a huge member") << QByteArray(R"({"device_id": "abc", "padding": ")")
                                               << 'x' << QByteArray("\"}") << "unknown";
    QTest::newRow("huge white space around an object")
        << QByteArray(R"({"device_id": "abc"})") << ' ' << QByteArray() << "unknown";
    QTest::newRow("opening brackets only") << QByteArray() << '[' << QByteArray() << "unknown";
    QTest::newRow("zero bytes") << QByteArray() << '\0' << QByteArray() << "unknown";
}

void TestDeviceFile::huge_device_file() {
    QFETCH(QByteArray, head);
    QFETCH(char, filling);
    QFETCH(QByteArray, tail);
    QFETCH(QString, result);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const PlatformEnvironment env = environment("linux", to_path(root.path()));
    const fs::path folder = to_path(root.path()) / ".config" / "Pelmira";
    fs::create_directories(folder);
    const fs::path file = folder / "device.json";
    const QByteArray contents = head + QByteArray(50 * 1024 * 1024, filling) + tail;
    write_bytes(file, contents);

    QCOMPARE(QString::fromStdString(pelmira::_ensure_device_id(env)), result);
    QVERIFY(read_bytes(file) == contents);  // not QCOMPARE: it would print 50 MB on failure
    QCOMPARE(folder_entries(folder), QStringList{"device.json"});
}

void TestDeviceFile::device_file_limit_data() {
    // What stands at "device.json": a regular file of `size` bytes, an identifier and white space
    // ("written"), or one whose bytes the file system has not stored ("sparse"); a FIFO; a link
    // to a device; a link to a file that holds more than its size says, as one that grows while
    // it is read does.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("result");  // the file is never rewritten in these cases

    const qint64 limit = static_cast<qint64>(pelmira::kMaxDeviceFileBytes);
    QTest::newRow("sparse file of 2 GiB") << "sparse" << (qint64{2} << 30) << "unknown";
    QTest::newRow("one byte beyond 64 KiB") << "written" << limit + 1 << "unknown";
    QTest::newRow("exactly 64 KiB") << "written" << limit << "abc";
    QTest::newRow("FIFO") << "fifo" << qint64{0} << "unknown";
    QTest::newRow("device") << "device" << qint64{0} << "unknown";
    QTest::newRow("more than its size says") << "understated" << qint64{0} << "unknown";
}

void TestDeviceFile::device_file_limit() {
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(QString, result);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const PlatformEnvironment env = environment("linux", to_path(root.path()));
    const fs::path folder = to_path(root.path()) / ".config" / "Pelmira";
    fs::create_directories(folder);
    const fs::path file = folder / "device.json";
    const QByteArray head = R"({"device_id": "abc"})";
    const qint64 limit = static_cast<qint64>(pelmira::kMaxDeviceFileBytes);

    std::function<void()> unmap_pages = [] {};
    const auto unmap = qScopeGuard([&] { unmap_pages(); });
    QByteArray contents;
    if (kind == QLatin1String("written")) {
        contents = head + QByteArray(size - head.size(), ' ');
        write_bytes(file, contents);
    } else if (kind == QLatin1String("sparse")) {
        write_bytes(file, head);
        fs::resize_file(file, static_cast<std::uintmax_t>(size));
    } else {
#if defined(_WIN32)
        QSKIP("Windows has no FIFOs, no device files and no /proc to link to");
#else
        if (kind == QLatin1String("fifo")) {
            QVERIFY(mkfifo(file.c_str(), 0600) == 0);
        } else if (kind == QLatin1String("device")) {
            fs::create_symlink("/dev/null", file);
        } else {
            // Its size is 0 and it holds a few lines for each mapping of this process; 512 more
            // mappings, every other page readable so that none merge, make it long enough.
            const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
            const std::size_t pages = 512;
            char* area = static_cast<char*>(
                mmap(nullptr, pages * page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
            QVERIFY(area != MAP_FAILED);
            unmap_pages = [area, pages, page] { munmap(area, pages * page); };
            for (std::size_t i = 1; i < pages; i += 2) {
                QVERIFY(mprotect(area + i * page, page, PROT_NONE) == 0);
            }
            const fs::path maps = "/proc/self/smaps";
            QFile probe(to_qstring(maps));
            if (!probe.open(QIODevice::ReadOnly) || probe.size() != 0 ||
                probe.readAll().size() <= 2 * limit) {
                QSKIP("no /proc/self/smaps of size 0 holding more than 128 KiB");
            }
            fs::create_symlink(maps, file);
        }
#endif
    }
    const bool regular_file = kind == QLatin1String("written") || kind == QLatin1String("sparse");
    const auto modified = regular_file ? fs::last_write_time(file) : fs::file_time_type();

    // Run aside, so that an open or a read that blocks (or reads on and on) fails the test
    // instead of hanging it.
    const std::optional<qint64> read_before = bytes_read_so_far();
    auto identifier =
        std::async(std::launch::async, [&] { return pelmira::_ensure_device_id(env); });
    if (identifier.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
#if !defined(_WIN32)
        // A writer that comes and goes lets a blocked open or read of the FIFO return.
        close(open(file.c_str(), O_WRONLY | O_NONBLOCK));
#endif
        identifier.wait();
        QFAIL("reading the device file took more than 10 s");
    }
    QCOMPARE(QString::fromStdString(identifier.get()), result);
    const std::optional<qint64> read_after = bytes_read_so_far();

    QCOMPARE(folder_entries(folder), QStringList{"device.json"});
    if (regular_file) {
        QCOMPARE(static_cast<qint64>(fs::file_size(file)), size);
        QCOMPARE(fs::last_write_time(file), modified);
        if (kind == QLatin1String("written")) {
            QVERIFY(read_bytes(file) == contents);  // not QCOMPARE: it would print 64 KiB
        }
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(fs::is_fifo(file));
    }
    // What was read: nothing of a file too large by its size, never more than one byte past the
    // limit of one that holds more. The reads of /proc/self/io itself come on top.
    const bool too_large_by_size = regular_file && result == QLatin1String("unknown");
    if (!too_large_by_size && kind != QLatin1String("understated")) {
        return;
    }
    if (!read_before || !read_after) {
        QSKIP("this system does not count the bytes a process reads (/proc/self/io)");
    }
    const qint64 read = *read_after - *read_before;
    QVERIFY2(read < (too_large_by_size ? 4096 : limit + 1 + 4096),
             qPrintable(QString::number(read)));
}

void TestDeviceFile::new_identifiers() {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string identifier = pelmira::new_device_id();
        QVERIFY2(kUuidV4.match(QString::fromStdString(identifier)).hasMatch(), identifier.c_str());
        QVERIFY(seen.insert(identifier).second);
    }
    // The written form, by offset: brace, quoted key, colon, one space, quoted identifier, brace.
    const std::string text = pelmira::device_file_text("01234567-89ab-4cde-8f01-23456789abcd");
    QCOMPARE(text.size(), std::size_t{53});
    QCOMPARE(text.substr(0, 1), std::string("{"));
    QCOMPARE(text.substr(1, 11), std::string("\"device_id\""));
    QCOMPARE(text.substr(12, 2), std::string(": "));
    QCOMPARE(text.substr(14, 38), std::string("\"01234567-89ab-4cde-8f01-23456789abcd\""));
    QCOMPARE(text.substr(52), std::string("}"));
}

QTEST_APPLESS_MAIN(TestDeviceFile)
#include "test_device_file.moc"
