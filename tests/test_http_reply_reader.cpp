// The HTTP reply as the network module reads it: each framing of the body, interim replies, the
// bounds on the head and the body, malformed replies, and the same outcome whether the bytes come
// all at once or one by one.
#include <QtTest>

#include <algorithm>

#include "counter/http_reply_reader.h"

using pelmira::HttpReplyReader;
using pelmira::kMaxReplyBody;
using pelmira::kMaxReplyHead;
using State = HttpReplyReader::State;

namespace {

// Spells the state as a word, so the data rows can hold it as plain bytes and a failed comparison
// prints "body" or "failed" instead of a bare number.
QByteArray state_name(State state) {
    switch (state) {
        case State::head:
            return "head";
        case State::body:
            return "body";
        case State::complete:
            return "complete";
        case State::failed:
            return "failed";
    }
    // Reached only by a value that is none of the enumerators; no row expects "?", so such a state
    // fails its comparison.
    return "?";
}

// A 200 reply's head with the given header lines, each ending in "\r\n".
QByteArray ok_head(const QByteArray& fields) {
    // The last "\r\n" is the empty line that ends the head. With no fields the reply tells nothing
    // about its body's length, so the body runs to the close.
    return "HTTP/1.1 200 OK\r\n" + fields + "\r\n";
}

// The caller writes the size lines, line ends and last chunk itself, which lets a row spell them
// wrongly on purpose.
QByteArray chunked(const QByteArray& chunks) {
    return ok_head("Transfer-Encoding: chunked\r\n") + chunks;
}

// The length is counted from the body and so fits it; rows that need a wrong length write the
// header by hand.
QByteArray with_length(const QByteArray& body) {
    return ok_head("Content-Length: " + QByteArray::number(body.size()) + "\r\n") + body;
}

// Each case twice: fed whole, and fed one byte at a time, which ends every line, size and field
// at every possible place.
void add_case(const char* name, const QByteArray& reply, bool closed, const QByteArray& state,
              int status = 0, const QByteArray& location = {}, const QByteArray& body = {}) {
    // A piece of 0 stands for the whole reply in one feed, the same meaning reads_reply() gives
    // it.
    for (const qsizetype piece : {qsizetype{0}, qsizetype{1}}) {
        QTest::addRow("%s, %s", name, piece == 0 ? "fed whole" : "byte by byte")
            << reply << piece << closed << state << status << location << body;
    }
}

// Leaves status, location and body at their defaults, so a failed reader must report 0 and two
// empty texts, even if it had already read a good head and part of the body.
void add_failure(const char* name, const QByteArray& reply, bool closed = false) {
    add_case(name, reply, closed, "failed");
}

}  // namespace

// Qt Test runs each test slot once for every row of the slot with the same name plus "_data", so
// the two names must be changed together.
class TestHttpReplyReader : public QObject {
    Q_OBJECT

private slots:
    void reads_reply_data();
    void reads_reply();
    void holds_no_more_than_the_limit_data();
    void holds_no_more_than_the_limit();
};

// The columns stand in the order in which add_case() streams its values; a column added or moved
// here must be added or moved there too.
void TestHttpReplyReader::reads_reply_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<qsizetype>("piece");  // bytes per feed; 0: all at once
    QTest::addColumn<bool>("closed");      // the connection ends after the bytes
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QByteArray>("body");

    // A body of known length.
    add_case("length", with_length("12345"), false, "complete", 200, {}, "12345");
    add_case("length, then the close", with_length("12345"), true, "complete", 200, {}, "12345");
    // Fed byte by byte, the reader gets "4" and "5" after it is complete, and must leave body and
    // state as they are.
    add_case("bytes past the length left out", ok_head("Content-Length: 3\r\n") + "12345", false,
             "complete", 200, {}, "123");
    add_case("length zero", with_length(""), false, "complete", 200);
    add_case("length in leading zeros", ok_head("Content-Length: 007\r\n") + "1234567", false,
             "complete", 200, {}, "1234567");
    // A repeated length is accepted only when both agree; differing lengths fail further down, and
    // so does the list "2, 2".
    add_case("same length twice", ok_head("Content-Length: 2\r\nContent-Length: 2\r\n") + "ok",
             false, "complete", 200, {}, "ok");
    // Status and the bytes so far can be read before the body is whole.
    add_case("length not reached yet", ok_head("Content-Length: 10\r\n") + "12345", false, "body",
             200, {}, "12345");
    add_failure("length cut short by the close", ok_head("Content-Length: 10\r\n") + "12345", true);
    // The length does not fit in 32 bits. It is not the length itself that fails here but the
    // close after 5 bytes.
    add_failure("a length far beyond the limit, cut short",
                ok_head("Content-Length: 100000000000\r\n") + "12345", true);

    // A body that ends with the connection.
    add_case("no length, up to the close", ok_head("") + "abc", true, "complete", 200, {}, "abc");
    // Without a length only the close can mark the end, so the same bytes as in the row above stay
    // unfinished.
    add_case("no length, before the close", ok_head("") + "abc", false, "body", 200, {}, "abc");
    add_case("HTTP/1.0, up to the close", "HTTP/1.0 200 OK\r\n\r\nabc", true, "complete", 200, {},
             "abc");

    // A chunked body.
    add_case("chunked", chunked("5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n"), false, "complete", 200,
             {}, "hello world");
    add_case("chunked with extensions and trailers",
             chunked("5;name=value\r\nhello\r\n6 ; a=\"b c\"\r\n world\r\n0;last\r\n"
                     "Expires: never\r\nX-Check: 1\r\n\r\n"),
             false, "complete", 200, {}, "hello world");
    // Sizes are hexadecimal: "00A" and "a" are both 10, giving 20 bytes in all, and "0000" is the
    // last chunk.
    add_case("chunk sizes in either case, with zeros",
             chunked("00A\r\n0123456789\r\na\r\nabcdefghij\r\n0000\r\n\r\n"), false, "complete",
             200, {}, "0123456789abcdefghij");
    add_case("chunked, then the close", chunked("2\r\nok\r\n0\r\n\r\n"), true, "complete", 200, {},
             "ok");
    add_case("chunked before its last chunk", chunked("5\r\nhello\r\n"), false, "body", 200, {},
             "hello");
    add_failure("chunked cut short by the close", chunked("5\r\nhello\r\n"), true);
    // The zero chunk alone does not finish the reply; the empty line after the trailers is still
    // owed when the connection ends.
    add_failure("chunked cut short in its trailers", chunked("0\r\nX-Check: 1\r\n"), true);
    add_failure("chunk size not hexadecimal", chunked("5x\r\nhello\r\n0\r\n\r\n"));
    add_failure("chunk size missing", chunked("\r\nhello\r\n0\r\n\r\n"));
    add_failure("chunk size negative", chunked("-5\r\nhello\r\n0\r\n\r\n"));
    add_failure("chunk size with a plus", chunked("+5\r\nhello\r\n0\r\n\r\n"));
    // After "hel" the reader needs a line end and finds "l".
    add_failure("chunk longer than its size", chunked("3\r\nhello\r\n0\r\n\r\n"));
    // The line is about 5000 bytes, far below the head's limit, and the connection stays open, so
    // the size line needs a tighter bound of its own.
    add_failure("chunk-size line without end", chunked("1;" + QByteArray(5000, 'x')));
    add_failure("malformed trailer", chunked("0\r\nno colon\r\n\r\n"));

    // The head.
    add_case("header names in any case",
             "HTTP/1.1 302 Found\r\ncontent-LENGTH: 2\r\nLOCATION: /x\r\n\r\nok", false, "complete",
             302, "/x", "ok");
    add_case("transfer coding in any case",
             ok_head("Transfer-Encoding: Chunked\r\n") + "2\r\nok\r\n0\r\n\r\n", false, "complete",
             200, {}, "ok");
    add_case("lines ended by a line feed alone", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", false,
             "complete", 200, {}, "ok");
    add_case("status line without a reason", "HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok", false,
             "complete", 200, {}, "ok");
    add_case("blanks around a value", ok_head("Content-Length: \t 2 \t\r\n") + "ok", false,
             "complete", 200, {}, "ok");
    add_case("redirect, its body still coming",
             "HTTP/1.1 302 Found\r\nLocation: /reply\r\nContent-Length: 10\r\n\r\nsee", false,
             "body", 302, "/reply", "see");
    // The status line has arrived, yet the status stays 0 until the whole head is read.
    add_case("head not whole yet", "HTTP/1.1 200 OK\r\nContent-Le", false, "head");
    add_failure("end of stream in the head", "HTTP/1.1 200 OK\r\nContent-Le", true);
    add_failure("end of stream before any byte", "", true);
    {
        // Status line, length, filler and the empty line: exactly the head's limit.
        const QByteArray start = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Fill: ";
        // The 4 bytes taken off are the line end of X-Fill and the empty line. The body's "ok"
        // comes in the same feed but must not count towards the head.
        const QByteArray filler(kMaxReplyHead - start.size() - 4, 'x');
        add_case("head of exactly 64 KiB", start + filler + "\r\n\r\nok", false, "complete", 200,
                 {}, "ok");
        add_failure("head one byte past 64 KiB", start + filler + "x\r\n\r\nok");
    }
    // 9000 lines of 8 bytes are 72000, past 65536, so the limit holds for the head's total and not
    // just for one line.
    add_failure("many short header lines past 64 KiB",
                "HTTP/1.1 200 OK\r\n" + QByteArray("X-A: b\r\n").repeated(9000));

    // Statuses: interim replies are skipped, with their fields; some have no body.
    add_case("100 Continue skipped", "HTTP/1.1 100 Continue\r\n\r\n" + with_length("ok"), false,
             "complete", 200, {}, "ok");
    // A kept Location would show as "/early", and a kept chunked coding would clash with the final
    // reply's length and fail it.
    add_case("interim replies' fields forgotten",
             "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLocation: /early\r\n"
             "Transfer-Encoding: chunked\r\n\r\n" +
                 with_length("ok"),
             false, "complete", 200, {}, "ok");
    // Each interim reply is 25 bytes, 75000 in all. Without a bound across them the reader would
    // wait for a final head for ever.
    add_failure("interim replies without end",
                QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(3000));
    // Unlike the other interim statuses this one is not skipped: after it the connection no longer
    // speaks HTTP/1.1.
    add_failure("101 Switching Protocols", "HTTP/1.1 101 Switching Protocols\r\n\r\n");
    add_case("204 without a body", "HTTP/1.1 204 No Content\r\n\r\n", false, "complete", 204);
    // The length tells of a body that a 304 does not send; waiting for those 100 bytes would never
    // end.
    add_case("304 with a length, without a body",
             "HTTP/1.1 304 Not Modified\r\nContent-Length: 100\r\n\r\n", false, "complete", 304);
    add_case("404 with a body", "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", false,
             "complete", 404, {}, "no");

    // Malformed heads.
    add_failure("no HTTP version", "ICY 200 OK\r\n\r\n");
    add_failure("HTTP/2 status line", "HTTP/2 200 OK\r\n\r\n");
    add_failure("status of two digits", "HTTP/1.1 20 OK\r\n\r\n");
    add_failure("status beyond 599", "HTTP/1.1 600 Beyond\r\n\r\n");
    add_failure("status below 100", "HTTP/1.1 099 Below\r\n\r\n");
    add_failure("status glued to its reason", "HTTP/1.1 200OK\r\n\r\n");
    add_failure("header line without a colon", ok_head("Content-Length 2\r\n") + "ok");
    add_failure("blank before the colon", ok_head("Content-Length : 2\r\n") + "ok");
    add_failure("folded header line", ok_head("X-A: b\r\n c\r\n"));
    // The size of 10 is given because the constructor would otherwise stop at the zero byte and
    // drop the rest of the line.
    add_failure("zero byte in a value", ok_head(QByteArray("X-A: b\0c\r\n", 10)));
    add_failure("carriage return inside a line", ok_head("X-A: b\rc\r\n"));
    add_failure("two different lengths", ok_head("Content-Length: 2\r\nContent-Length: 3\r\n"));
    add_failure("length that is no number", ok_head("Content-Length: 2x\r\n"));
    add_failure("negative length", ok_head("Content-Length: -1\r\n"));
    add_failure("empty length", ok_head("Content-Length:\r\n"));
    add_failure("length as a list", ok_head("Content-Length: 2, 2\r\n"));
    // The two headers would end the body at different places, so neither is preferred.
    add_failure("length and chunked together",
                ok_head("Content-Length: 2\r\nTransfer-Encoding: chunked\r\n"));
    add_failure("another transfer coding", ok_head("Transfer-Encoding: gzip, chunked\r\n"));
    add_failure("chunked twice",
                ok_head("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n"));
    add_failure("two locations", ok_head("Location: /a\r\nLocation: /b\r\n"));

    // The body's limit, however the body is framed.
    const QByteArray mebibyte(kMaxReplyBody, '1');
    add_case("1 MiB by length", with_length(mebibyte), false, "complete", 200, {}, mebibyte);
    add_failure("one byte past 1 MiB by length", with_length(mebibyte + '1'));
    // 80000 in hexadecimal is 524288, half the limit, so the limit is checked on the sum of the
    // chunks.
    add_case("1 MiB in two chunks",
             chunked("80000\r\n" + mebibyte.left(kMaxReplyBody / 2) + "\r\n80000\r\n" +
                     mebibyte.left(kMaxReplyBody / 2) + "\r\n0\r\n\r\n"),
             false, "complete", 200, {}, mebibyte);
    // 100001 in hexadecimal is 1048577, one more than the limit.
    add_failure("one byte past 1 MiB in one chunk",
                chunked("100001\r\n" + mebibyte + "1\r\n0\r\n\r\n"));
    add_failure("one byte past 1 MiB before the close", ok_head("") + mebibyte + '1');
}

void TestHttpReplyReader::reads_reply() {
    QFETCH(QByteArray, reply);
    QFETCH(qsizetype, piece);
    QFETCH(bool, closed);
    QFETCH(QByteArray, state);
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QByteArray, body);

    HttpReplyReader reader;
    const QByteArrayView bytes(reply);
    if (piece == 0) {
        reader.feed(bytes);
    } else {
        // An empty reply is never fed at all here; only the close reaches the reader.
        for (qsizetype at = 0; at < bytes.size(); at += piece) {
            reader.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
        }
    }
    if (closed) {
        // Must leave a complete reply complete, and turn a head or a counted body still under way
        // into a failure.
        reader.finish_at_end_of_stream();
    }
    QCOMPARE(state_name(reader.state()), state);
    QCOMPARE(reader.status(), status);
    QCOMPARE(reader.location(), location);
    // Compared by size first: a failed comparison would print a mebibyte.
    QCOMPARE(reader.body().size(), body.size());
    QVERIFY(reader.body() == body);
}

void TestHttpReplyReader::holds_no_more_than_the_limit_data() {
    // A head whose body never ends, fed as the network module feeds it, a socket's read at a
    // time.
    QTest::addColumn<QByteArray>("head");
    // The size line is whole, so the reader is already inside the chunk when the first piece
    // comes.
    QTest::newRow("one chunk of 100 MB") << chunked(QByteArray::number(100000000, 16) + "\r\n");
    QTest::newRow("a length it never reaches") << ok_head("Content-Length: 100000000000\r\n");
    QTest::newRow("no length") << ok_head("");
}

void TestHttpReplyReader::holds_no_more_than_the_limit() {
    QFETCH(QByteArray, head);
    constexpr qsizetype kPiece = 64 * 1024;
    const QByteArray piece(kPiece, '1');
    HttpReplyReader reader;
    reader.feed(head);
    // A huge announced length or chunk is not refused at the head; the limit acts on the bytes
    // that really arrive.
    QCOMPARE(state_name(reader.state()), QByteArray("body"));
    qsizetype fed = 0;
    // The second condition ends the loop after 100 MiB should the reader never give up, so the
    // test fails instead of running on.
    while (reader.state() == State::body && fed < 100 * kMaxReplyBody) {
        reader.feed(piece);
        fed += kPiece;
        if (reader.state() == State::body) {
            QCOMPARE(reader.body().size(), fed);
        }
    }
    // Given up with the first read past the limit, and nothing of the body kept.
    QCOMPARE(state_name(reader.state()), QByteArray("failed"));
    // With pieces of 64 KiB, 16 make exactly 1 MiB and are still held; the 17th must bring the
    // failure, neither earlier nor later.
    QVERIFY(fed > kMaxReplyBody && fed - kPiece <= kMaxReplyBody);
    QCOMPARE(reader.body().size(), 0);
    // A size of 0 could still hide a kept buffer; a capacity of 0 shows that the memory was given
    // back.
    QCOMPARE(reader.body().capacity(), 0);
}

// No application object is created, as the reader is fed directly and needs no event loop or
// socket.
QTEST_APPLESS_MAIN(TestHttpReplyReader)
#include "test_http_reply_reader.moc"
