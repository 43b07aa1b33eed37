// The counter's plain parts: reading the total from a reply body, the form encoding and the
// request address, the choice of endpoint, and the usage-line texts.
#include <QRegularExpression>
#include <QtTest>

#include <climits>
#include <optional>
#include <string>

#include "build_config.h"
#include "counter/counter_reply.h"
#include "counter/counter_request.h"
#include "counter/usage_text.h"
#include "counter_total_qtest.h"
#include "test_environment.h"
#include "test_helpers.h"

using pelmira::read_counter_reply;

namespace {

// Checks the plain functions behind the launch counter against fixed inputs, with no request sent.
// Tables of rows feed the reply reader, the form encoder and the usage line, while the nesting,
// address and endpoint checks are written out directly. The endpoint checks go through an
// environment variable and the global COUNTER_URL, so there the order of setting and
// re-initialising matters. An absent total is a result of its own, distinct from 0: kNoTotal
// stands for it, typed as the full optional so that it matches the table columns and QCOMPARE.
constexpr std::optional<long long> kNoTotal = std::nullopt;

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table for the slot of the same name, which then runs once per row.
class TestCounterReply : public QObject {
    Q_OBJECT

private slots:
    void reads_total_data();
    void reads_total();
    void survives_deep_nesting();
    void form_encoding_data();
    void form_encoding();
    void request_address();
    void endpoint_choice();
    void usage_texts_data();
    void usage_texts();
};

void TestCounterReply::reads_total_data() {
    QTest::addColumn<QByteArray>("body");
    // Rows must stream exactly this type, hence the LL suffixes: std::optional(42) would be an
    // optional of int and would not match the column.
    QTest::addColumn<std::optional<long long>>("total");

    // The object form: "ok" decides, "total" is read as a whole number.
    QTest::newRow("ok and total") << QByteArray(R"({"ok": true, "total": 42})")
                                  << std::optional(42LL);
    // A numeric 1 is accepted for "ok" just like true, and neither the member order nor the line
    // break between members matters.
    QTest::newRow("members in any order")
        << QByteArray("{\"total\":7,\n \"ok\":1}") << std::optional(7LL);
    // A missing "total" under a good "ok" gives 0, whereas an explicit null further down gives no
    // total. The reader has to tell the two apart.
    QTest::newRow("no total counts 0") << QByteArray(R"({"ok": true})") << std::optional(0LL);
    // From here "ok" is judged by truthiness. False, missing, null, 0, empty text, an empty array
    // and an empty object all refuse the reply, even though a usable total of 5 stands beside
    // them.
    QTest::newRow("ok false") << QByteArray(R"({"ok": false, "total": 5})") << kNoTotal;
    QTest::newRow("ok missing") << QByteArray(R"({"total": 5})") << kNoTotal;
    QTest::newRow("ok null") << QByteArray(R"({"ok": null, "total": 5})") << kNoTotal;
    QTest::newRow("ok 0") << QByteArray(R"({"ok": 0, "total": 5})") << kNoTotal;
    QTest::newRow("ok empty text") << QByteArray(R"({"ok": "", "total": 5})") << kNoTotal;
    QTest::newRow("ok empty array") << QByteArray(R"({"ok": [], "total": 5})") << kNoTotal;
    QTest::newRow("ok empty object") << QByteArray(R"({"ok": {}, "total": 5})") << kNoTotal;
    QTest::newRow("ok any text") << QByteArray(R"({"ok": "no", "total": 5})") << std::optional(5LL);
    // The text "false" is accepted because it is not empty; its words are not interpreted. In the
    // same way 0.5 is not zero, and [0] is not empty although its one element is 0.
    QTest::newRow("ok text false")
        << QByteArray(R"({"ok": "false", "total": 5})") << std::optional(5LL);
    QTest::newRow("ok fraction") << QByteArray(R"({"ok": 0.5, "total": 5})") << std::optional(5LL);
    QTest::newRow("ok array of 0")
        << QByteArray(R"({"ok": [0], "total": 5})") << std::optional(5LL);
    QTest::newRow("negative total")
        << QByteArray(R"({"ok": 1, "total": -5})") << std::optional(-5LL);
    QTest::newRow("fraction cut") << QByteArray(R"({"ok": 1, "total": 12.9})")
                                  << std::optional(12LL);
    // Cutting goes toward zero: -12.9 gives -12, where rounding down would give -13.
    QTest::newRow("negative fraction cut")
        << QByteArray(R"({"ok": 1, "total": -12.9})") << std::optional(-12LL);
    QTest::newRow("exponent") << QByteArray(R"({"ok": 1, "total": 1.5e3})")
                              << std::optional(1500LL);
    QTest::newRow("text total") << QByteArray(R"({"ok": 1, "total": "42"})") << std::optional(42LL);
    // White space around the number and one sign are allowed, and leading zeros stay decimal: 0042
    // is 42, not the octal 34.
    QTest::newRow("text with sign, space, zeros")
        << QByteArray(R"({"ok": 1, "total": " \t+0042\n"})") << std::optional(42LL);
    QTest::newRow("text negative")
        << QByteArray(R"({"ok": 1, "total": "-7"})") << std::optional(-7LL);
    // A text must be a whole number, so "4.2" is refused although the JSON number 12.9 is cut to
    // 12.
    QTest::newRow("text with point") << QByteArray(R"({"ok": 1, "total": "4.2"})") << kNoTotal;
    QTest::newRow("text empty") << QByteArray(R"({"ok": 1, "total": ""})") << kNoTotal;
    QTest::newRow("text two signs") << QByteArray(R"({"ok": 1, "total": "+-4"})") << kNoTotal;
    QTest::newRow("text sign apart") << QByteArray(R"({"ok": 1, "total": "- 4"})") << kNoTotal;
    QTest::newRow("text words") << QByteArray(R"({"ok": 1, "total": "many"})") << kNoTotal;
    // This is LLONG_MAX plus one. A text that overflows is refused, not clamped to the nearest
    // limit.
    QTest::newRow("text beyond range")
        << QByteArray(R"({"ok": 1, "total": "9223372036854775808"})") << kNoTotal;
    // Booleans count as 1 and 0 only as the "total" member; the bare body true is refused below.
    QTest::newRow("true") << QByteArray(R"({"ok": 1, "total": true})") << std::optional(1LL);
    QTest::newRow("false") << QByteArray(R"({"ok": 1, "total": false})") << std::optional(0LL);
    QTest::newRow("null") << QByteArray(R"({"ok": 1, "total": null})") << kNoTotal;
    QTest::newRow("array") << QByteArray(R"({"ok": 1, "total": [1]})") << kNoTotal;
    QTest::newRow("object") << QByteArray(R"({"ok": 1, "total": {}})") << kNoTotal;
    QTest::newRow("repeated key: last wins")
        << QByteArray(R"({"ok": 1, "total": 1, "total": 2})") << std::optional(2LL);

    // The edges of long long, and numbers that do not fit.
    QTest::newRow("largest") << QByteArray(R"({"ok": 1, "total": 9223372036854775807})")
                             << std::optional(LLONG_MAX);
    QTest::newRow("smallest") << QByteArray(R"({"ok": 1, "total": -9223372036854775808})")
                              << std::optional(LLONG_MIN);
    // 2^63 is one more than long long can hold. It must not wrap to a negative number or be
    // clamped to LLONG_MAX.
    QTest::newRow("one above") << QByteArray(R"({"ok": 1, "total": 9223372036854775808})")
                               << kNoTotal;
    // The nearest double to this integer is exactly -2^63, which would fit. Falling back to a
    // double here would therefore wrongly yield LLONG_MIN, so the integer digits themselves have
    // to decide.
    QTest::newRow("one below") << QByteArray(R"({"ok": 1, "total": -9223372036854775809})")
                               << kNoTotal;
    QTest::newRow("far beyond") << QByteArray(
                                       R"({"ok": 1, "total": 123456789012345678901234567890})")
                                << kNoTotal;
    // The upper bound for doubles has to be exclusive. LLONG_MAX converted to double rounds up to
    // 2^63, so a "not greater than LLONG_MAX" test would let this value through and the cast would
    // overflow.
    QTest::newRow("double 2^63") << QByteArray(R"({"ok": 1, "total": 9.223372036854775808e18})")
                                 << kNoTotal;
    // Doubles just below 2^63 are 1024 apart, so the largest one that fits is 9223372036854775808
    // - 1024 = 9223372036854774784.
    QTest::newRow("largest double below 2^63")
        << QByteArray(R"({"ok": 1, "total": 9.2233720368547748e18})")
        << std::optional(9223372036854774784LL);
    // The lower bound is inclusive, unlike the upper one: -2^63 is exactly LLONG_MIN.
    QTest::newRow("double -2^63") << QByteArray(R"({"ok": 1, "total": -9.223372036854775808e18})")
                                  << std::optional(LLONG_MIN);
    QTest::newRow("beyond double range") << QByteArray(R"({"ok": 1, "total": 1e400})") << kNoTotal;

    // A plain whole number as the whole body.
    QTest::newRow("plain") << QByteArray("42") << std::optional(42LL);
    QTest::newRow("plain with line end") << QByteArray("42\r\n") << std::optional(42LL);
    // A leading plus and leading zeros are not valid JSON numbers, so a bare body follows the
    // looser rules used for a text total, not the JSON grammar.
    QTest::newRow("plain plus") << QByteArray("+7") << std::optional(7LL);
    QTest::newRow("plain zeros") << QByteArray("007") << std::optional(7LL);
    QTest::newRow("plain negative, spaced") << QByteArray(" \t-3 \n") << std::optional(-3LL);
    // A bare fraction is refused, not cut as it would be inside the object.
    QTest::newRow("plain fraction") << QByteArray("12.5") << kNoTotal;
    QTest::newRow("plain beyond range") << QByteArray("99999999999999999999") << kNoTotal;
    QTest::newRow("plain sign only") << QByteArray("+") << kNoTotal;
    QTest::newRow("empty") << QByteArray("") << kNoTotal;
    QTest::newRow("white space only") << QByteArray(" \n") << kNoTotal;
    QTest::newRow("html") << QByteArray("<html>42</html>") << kNoTotal;
    // Valid JSON is not enough: at the top level only an object or a bare whole number yields a
    // total.
    QTest::newRow("JSON text") << QByteArray("\"42\"") << kNoTotal;
    QTest::newRow("JSON array") << QByteArray("[42]") << kNoTotal;
    QTest::newRow("JSON true") << QByteArray("true") << kNoTotal;
    QTest::newRow("JSON null") << QByteArray("null") << kNoTotal;
    QTest::newRow("object then more") << QByteArray(R"({"ok": 1, "total": 3} 4)") << kNoTotal;
    // The explicit length keeps the zero byte in the body: 21 characters of JSON plus one. Without
    // it QByteArray would stop at the zero, and the row would hold a good reply with total 3.
    QTest::newRow("object, zero byte") << QByteArray("{\"ok\": 1, \"total\": 3}\0", 22) << kNoTotal;
    QTest::newRow("object, zero byte, then more")
        << QByteArray("{\"ok\": 1, \"total\": 3}\0junk", 26) << kNoTotal;
    QTest::newRow("plain, zero byte") << QByteArray("7\0", 2) << kNoTotal;

    // A byte-order mark is neither JSON nor white space.
    QTest::newRow("mark before object")
        << QByteArray("\xEF\xBB\xBF{\"ok\": 1, \"total\": 5}") << kNoTotal;
    // The literal is split because a hex escape takes in as many hex digits as follow; joined, the
    // 5 would become part of \xBF. The same split is used before the 2 and the 9 below.
    QTest::newRow("mark before number") << QByteArray(
                                               "\xEF\xBB\xBF"
                                               "5")
                                        << kNoTotal;

    // Bytes that are not UTF-8 are dropped before anything is read.
    QTest::newRow("stray byte before object")
        << QByteArray("\xFF{\"ok\": 1, \"total\": 8}") << std::optional(8LL);
    QTest::newRow("bad bytes inside a text")
        << QByteArray("{\"ok\": \"y\xC3\", \"total\": 8}") << std::optional(8LL);
    // Dropping both bytes leaves "ok" as an empty text, which counts as false. The row before
    // keeps its "y" and so still passes.
    QTest::newRow("ok made only of bad bytes")
        << QByteArray("{\"ok\": \"\xC0\xAF\", \"total\": 8}") << kNoTotal;
    // E2 82 begins a three-byte sequence that never ends. With both bytes dropped, the digits on
    // either side join up to 42.
    QTest::newRow("cut sequence inside a number") << QByteArray(
                                                         "4\xE2\x82"
                                                         "2")
                                                  << std::optional(42LL);
    // ED A0 80 would encode the surrogate U+D800, which UTF-8 does not allow, so all three bytes
    // go and 9 remains.
    QTest::newRow("surrogate bytes") << QByteArray(
                                            "\xED\xA0\x80"
                                            "9")
                                     << std::optional(9LL);
}

// The names and types fetched here must match the columns added in reads_total_data.
void TestCounterReply::reads_total() {
    QFETCH(QByteArray, body);
    QFETCH(std::optional<long long>, total);
    QCOMPARE(read_counter_reply(view(body)), total);
}

void TestCounterReply::survives_deep_nesting() {
    // Deeper than the reader allows: no total, and no stack overflow on the way.
    const QByteArray deep = QByteArray(100000, '[');
    // An array or a broken body gives no total at any depth, so these three checks mainly prove
    // that the call returns. The exact limit is pinned by the two bodies after them.
    QCOMPARE(read_counter_reply(view(deep)), kNoTotal);
    QCOMPARE(read_counter_reply(view(nested_arrays(100000))), kNoTotal);
    QCOMPARE(read_counter_reply(view(QByteArray(100000, '{'))), kNoTotal);
    // Nesting at the limit (the object is level 1, 511 arrays inside it) is still read;
    // one more level is not.
    const QByteArray at_limit = R"({"ok": 1, "total": 5, "x": )" + nested_arrays(511) + "}";
    QCOMPARE(read_counter_reply(view(at_limit)), std::optional(5LL));
    // Here the object plus 512 arrays makes 513 levels. The whole body is refused, although "ok"
    // and "total" come before the part that is too deep.
    const QByteArray beyond = R"({"ok": 1, "total": 5, "x": )" + nested_arrays(512) + "}";
    QCOMPARE(read_counter_reply(view(beyond)), kNoTotal);
}

void TestCounterReply::form_encoding_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("unreserved stay") << QByteArray("azAZ09-._~") << QByteArray("azAZ09-._~");
    QTest::newRow("uuid") << QByteArray("0f8e4c2a-1b3d-4e5f-9a7b-c6d8e0f1a2b3")
                          << QByteArray("0f8e4c2a-1b3d-4e5f-9a7b-c6d8e0f1a2b3");
    QTest::newRow("space is plus") << QByteArray("a b") << QByteArray("a+b");
    // Since a space becomes a plus, a real plus has to be escaped, or the two could not be told
    // apart after decoding.
    QTest::newRow("plus is escaped") << QByteArray("a+b") << QByteArray("a%2Bb");
    QTest::newRow("delimiters") << QByteArray("&=?/#%:;,")
                                << QByteArray("%26%3D%3F%2F%23%25%3A%3B%2C");
    QTest::newRow("controls") << QByteArray("\t\n\x7F", 3) << QByteArray("%09%0A%7F");
    QTest::newRow("zero byte") << QByteArray("a\0b", 3) << QByteArray("a%00b");
    // The encoder works byte by byte: é is C3 A9 and 中 is E4 B8 AD. The row relies on this source
    // being compiled with UTF-8 literals.
    QTest::newRow("UTF-8 upper-case hex") << QByteArray("é中") << QByteArray("%C3%A9%E4%B8%AD");
    QTest::newRow("bytes that are not UTF-8") << QByteArray("\xFF\xFE") << QByteArray("%FF%FE");
}

void TestCounterReply::form_encoding() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoded);
    // The conversion from std::string keeps the length, so a zero byte that slipped through
    // unescaped would show up as a difference.
    QCOMPARE(QByteArray::fromStdString(pelmira::form_encode(view(text))), encoded);
}

void TestCounterReply::request_address() {
    // The version the build was configured with, in the dotted form the counter keeps apart.
    const std::string version(pelmira::build::version);
    // Exactly three groups of digits pass: 1.2.3 does, while 1.2 or v1.2.3 does not. The remaining
    // checks build their expected texts from this value.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+$"))
                 .match(QString::fromStdString(version))
                 .hasMatch(),
             version.c_str());
    QCOMPARE(pelmira::APP_VERSION, pelmira::build::version);
    QCOMPARE(pelmira::counter_user_agent(), "Pelmira/" + version);
    QCOMPARE(pelmira::counter_query("unknown"),
             "action=inc&device_id=unknown&app_version=" + version);
    // The endpoint is taken as it is, even when it already has a query.
    QCOMPARE(pelmira::counter_request_url("https://example.test/c.php?k=v", "a b&c"),
             "https://example.test/c.php?k=v?action=inc&device_id=a+b%26c&app_version=" + version);
}

void TestCounterReply::endpoint_choice() {
    const std::string default_url = "https://" + std::string(pelmira::build::counter_host) +
                                    "/wordpress/APP/pelmira_counter.php";
    QCOMPARE(pelmira::default_counter_url(), default_url);
    QCOMPARE(pelmira::counter_url_for(std::nullopt), default_url);
    // An empty address is a choice of its own and stays empty; only an absent one falls back to
    // the default.
    QCOMPARE(pelmira::counter_url_for(std::string()), std::string());
    QCOMPARE(pelmira::counter_url_for(std::string("http://127.0.0.1:1/x")),
             std::string("http://127.0.0.1:1/x"));

    // init_counter_settings reads the variable of this process; set to the empty text, it is
    // still set (on Windows too, where the C runtime would take that for removing it).
    ScopedEnvironmentVariable variable("PELMIRA_COUNTER_URL", QString());
    pelmira::init_counter_settings();
    QCOMPARE(pelmira::COUNTER_URL, std::string());
    // COUNTER_URL is compared only after init_counter_settings has run again, so each change of
    // the variable needs that call after it. The ü checks that a non-ASCII address arrives as
    // UTF-8 bytes.
    set_environment_variable("PELMIRA_COUNTER_URL", QStringLiteral("http://127.0.0.1:9/ü"));
    pelmira::init_counter_settings();
    QCOMPARE(pelmira::COUNTER_URL, std::string("http://127.0.0.1:9/ü"));
    // Removing the variable, unlike setting it to empty text, brings the default address back.
    set_environment_variable("PELMIRA_COUNTER_URL", std::nullopt);
    pelmira::init_counter_settings();
    QCOMPARE(pelmira::COUNTER_URL, default_url);
}

void TestCounterReply::usage_texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::optional<long long>>("total");
    QTest::addColumn<QString>("text");
    // Digits are written without grouping, and zero or negative totals still appear as numbers.
    // Only an absent total gives the offline wording, which in Chinese also has a longer label
    // than the line with a number.
    QTest::newRow("zh total") << "zh" << std::optional(1234567LL) << "使用次數：1234567 次";
    QTest::newRow("en total") << "en" << std::optional(1234567LL) << "Global launches: 1234567";
    QTest::newRow("zh zero") << "zh" << std::optional(0LL) << "使用次數：0 次";
    QTest::newRow("en negative") << "en" << std::optional(-5LL) << "Global launches: -5";
    QTest::newRow("zh smallest") << "zh" << std::optional(LLONG_MIN)
                                 << "使用次數：-9223372036854775808 次";
    QTest::newRow("zh offline") << "zh" << kNoTotal << "全球使用次數：離線";
    QTest::newRow("en offline") << "en" << kNoTotal << "Global launches: offline";
    QTest::newRow("other code is English") << "fr" << std::optional(3LL) << "Global launches: 3";
}

void TestCounterReply::usage_texts() {
    QFETCH(QString, language);
    QFETCH(std::optional<long long>, total);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(pelmira::usage_text(language.toStdString(), total)), text);
}

// The APPLESS form creates no application object, which these checks do not need. The moc output
// is included after the class because Q_OBJECT is used in a .cpp file, and the generated code
// needs the full class definition.
QTEST_APPLESS_MAIN(TestCounterReply)
#include "test_counter_reply.moc"
