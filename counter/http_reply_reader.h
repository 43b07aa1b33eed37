// Reading an HTTP/1.1 reply as its bytes come in, within fixed bounds: whatever a server sends,
// no more than the head's limit and the body's limit (plus one byte) is ever held.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace pelmira {

// A counter reply is a few bytes; one byte past this limit makes a reply too large.
inline constexpr qsizetype kMaxReplyBody = 1024 * 1024;
// The status line and header lines of a reply together (its interim replies and trailer lines
// included): a server that sends header lines without end is given up here.
inline constexpr qsizetype kMaxReplyHead = 64 * 1024;

class HttpReplyReader {
public:
    enum class State {
        head,      // the status line and header lines are still coming
        body,      // the head is in: status() and location() hold; the body is coming
        complete,  // the whole reply is in: body() holds it
        failed,    // malformed, too large or cut short: nothing of it holds
    };

    // Takes the next bytes of the reply. Bytes after the end of the reply, and all bytes once it
    // has failed, are ignored.
    void feed(QByteArrayView bytes);
    // The connection has ended: a body without length or chunks ends here, any other reply that
    // is not complete yet fails.
    void finish_at_end_of_stream();

    State state() const { return state_; }
    // The final status (interim 1xx replies are skipped); from State::body on.
    int status() const { return state_ == State::head ? 0 : status_; }
    // The Location header's value, empty when it has none; from State::body on.
    const QByteArray& location() const { return location_; }
    const QByteArray& body() const { return body_; }

private:
    enum class Step {
        status_line,
        header_line,
        chunk_size,
        chunk_data,
        chunk_data_end,
        trailer_line,
        length_data,
        data_until_close,
        done,
    };

    bool take_line(QByteArrayView& bytes);
    void read_line(QByteArrayView line);
    void read_status_line(QByteArrayView line);
    void read_header_line(QByteArrayView line);
    void read_chunk_size(QByteArrayView line);
    void end_of_head();
    void keep(QByteArrayView data);
    void complete();
    void fail();

    State state_ = State::head;
    Step step_ = Step::status_line;
    QByteArray line_;
    qsizetype head_bytes_ = 0;
    // The bytes still to come of this chunk or of a body of known length.
    qint64 remaining_ = 0;
    int status_ = 0;
    QByteArray location_;
    bool has_location_ = false;
    qint64 content_length_ = -1;
    bool chunked_ = false;
    QByteArray body_;
};

}  // namespace pelmira
