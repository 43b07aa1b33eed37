// Reading an HTTP reply from any bytes: an outcome, never a crash. However the bytes are split
// into feeds the outcome is the same; the body never passes its limit; a failed reply keeps
// nothing; more bytes after the end change nothing; and a reply read whole reads the same again
// when its body is framed by length, by chunks or by the connection's end.
#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>

#include "counter/http_reply_reader.h"
#include "fuzz_check.h"

namespace {

using pelmira::HttpReplyReader;
using State = HttpReplyReader::State;

bool same_outcome(const HttpReplyReader& a, const HttpReplyReader& b) {
    return a.state() == b.state() && a.status() == b.status() && a.location() == b.location() &&
           a.body() == b.body();
}

void check_bounds(const HttpReplyReader& reader) {
    PELMIRA_FUZZ_CHECK(reader.body().size() <= pelmira::kMaxReplyBody);
    switch (reader.state()) {
        case State::head:
            PELMIRA_FUZZ_CHECK(reader.status() == 0);
            break;
        case State::body:
        case State::complete:
            // Interim 1xx replies are skipped, never the outcome.
            PELMIRA_FUZZ_CHECK(reader.status() >= 200 && reader.status() <= 599);
            break;
        case State::failed:
            PELMIRA_FUZZ_CHECK(reader.status() == 0 && reader.location().isEmpty() &&
                               reader.body().isEmpty());
            break;
    }
}

HttpReplyReader read_in_pieces(QByteArrayView bytes, qsizetype piece) {
    HttpReplyReader reader;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        reader.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    }
    return reader;
}

HttpReplyReader read_whole(const QByteArray& bytes, bool closed) {
    HttpReplyReader reader;
    reader.feed(bytes);
    if (closed) {
        reader.finish_at_end_of_stream();
    }
    return reader;
}

QByteArray head_of(const HttpReplyReader& reader, const QByteArray& fields) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reader.status()) + " Reason\r\n";
    if (!reader.location().isEmpty()) {
        head += "Location: " + reader.location() + "\r\n";
    }
    return head + fields + "\r\n";
}

// The complete reply's body framed each way that the reader takes.
void check_framings(const HttpReplyReader& reader, qsizetype chunk) {
    const QByteArray& body = reader.body();
    const QByteArray by_length =
        head_of(reader, "Content-Length: " + QByteArray::number(body.size()) + "\r\n") + body;
    PELMIRA_FUZZ_CHECK(same_outcome(read_whole(by_length, false), reader));

    QByteArray by_chunks = head_of(reader, "Transfer-Encoding: chunked\r\n");
    for (qsizetype at = 0; at < body.size(); at += chunk) {
        const QByteArray part = body.mid(at, chunk);
        by_chunks += QByteArray::number(part.size(), 16) + ";ext=1\r\n" + part + "\r\n";
    }
    by_chunks += "0\r\nX-Trailer: 1\r\n\r\n";
    PELMIRA_FUZZ_CHECK(same_outcome(read_whole(by_chunks, false), reader));

    PELMIRA_FUZZ_CHECK(same_outcome(read_whole(head_of(reader, {}) + body, true), reader));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    HttpReplyReader whole;
    whole.feed(bytes);
    check_bounds(whole);
    // Pieces of one byte, and of a size the input chooses.
    const qsizetype piece = size == 0 ? 1 : 1 + data[0] % 61;
    PELMIRA_FUZZ_CHECK(same_outcome(read_in_pieces(bytes, 1), whole));
    PELMIRA_FUZZ_CHECK(same_outcome(read_in_pieces(bytes, piece), whole));

    const State before_end = whole.state();
    const QByteArray body_before_end = whole.body();
    if (before_end == State::complete || before_end == State::failed) {
        HttpReplyReader more = whole;
        more.feed(bytes);
        PELMIRA_FUZZ_CHECK(same_outcome(more, whole));
    }
    whole.finish_at_end_of_stream();
    check_bounds(whole);
    PELMIRA_FUZZ_CHECK(whole.state() == State::complete || whole.state() == State::failed);
    if (before_end == State::complete || before_end == State::failed) {
        PELMIRA_FUZZ_CHECK(whole.state() == before_end && whole.body() == body_before_end);
    }
    if (whole.state() == State::complete) {
        check_framings(whole, piece);
    }
    return 0;
}
