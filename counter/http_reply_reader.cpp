#include "counter/http_reply_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace pelmira {

namespace {

// A chunk-size line with its extensions; real ones are a few bytes.
constexpr qsizetype kMaxChunkLine = 4096;
// A declared length is only ever needed up to the point where it makes the body too large.
constexpr qint64 kLengthCeiling = kMaxReplyBody + 1;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int hex_value(char c) {
    if (is_digit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool is_control(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

bool is_token_char(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool has_control(QByteArrayView text) {
    return std::any_of(text.begin(), text.end(), is_control);
}

bool is_named(QByteArrayView name, QByteArrayView expected) {
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

// Only spaces and tabs surround a header value; any other control byte is left in, to be
// refused.
QByteArrayView without_blanks(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t')) {
        text.chop(1);
    }
    return text;
}

struct Field {
    QByteArrayView name;
    QByteArrayView value;
};

// "name: value"; a line that starts with a blank (an obsolete folded continuation) has no name.
std::optional<Field> read_field(QByteArrayView line) {
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) {
        return std::nullopt;
    }
    const Field field{line.first(colon), without_blanks(line.sliced(colon + 1))};
    if (!std::all_of(field.name.begin(), field.name.end(), is_token_char) ||
        has_control(field.value)) {
        return std::nullopt;
    }
    return field;
}

// Decimal digits only, up to kLengthCeiling; -1 when they are not.
qint64 read_length(QByteArrayView text) {
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), is_digit)) {
        return -1;
    }
    qint64 length = 0;
    for (const char c : text) {
        length = std::min(length * 10 + (c - '0'), kLengthCeiling);
    }
    return length;
}

}  // namespace

void HttpReplyReader::feed(QByteArrayView bytes) {
    while (!bytes.isEmpty() && (state_ == State::head || state_ == State::body)) {
        switch (step_) {
            case Step::chunk_data:
            case Step::length_data: {
                const qsizetype taken = std::min<qint64>(remaining_, bytes.size());
                keep(bytes.first(taken));
                bytes = bytes.sliced(taken);
                remaining_ -= taken;
                if (remaining_ == 0 && state_ == State::body) {
                    if (step_ == Step::chunk_data) {
                        step_ = Step::chunk_data_end;
                    } else {
                        complete();
                    }
                }
                break;
            }
            case Step::data_until_close:
                keep(bytes);
                bytes = {};
                break;
            case Step::done:
                bytes = {};
                break;
            default:
                if (take_line(bytes)) {
                    QByteArray line = std::exchange(line_, QByteArray());
                    line.chop(1);
                    if (line.endsWith('\r')) {
                        line.chop(1);
                    }
                    read_line(line);
                }
                break;
        }
    }
}

void HttpReplyReader::finish_at_end_of_stream() {
    if (step_ == Step::data_until_close) {
        complete();
    } else if (state_ == State::head || state_ == State::body) {
        fail();
    }
}

// Moves the bytes up to and including the next line feed into line_: true once the line is
// whole. The head's lines share one budget, so that neither one long line nor many short ones
// can hold more than it.
bool HttpReplyReader::take_line(QByteArrayView& bytes) {
    const bool in_head =
        step_ == Step::status_line || step_ == Step::header_line || step_ == Step::trailer_line;
    const qsizetype held = in_head ? head_bytes_ : line_.size();
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype taken = end < 0 ? bytes.size() : end + 1;
    if (held + taken > (in_head ? kMaxReplyHead : kMaxChunkLine)) {
        fail();
        return false;
    }
    line_.append(bytes.first(taken));
    bytes = bytes.sliced(taken);
    if (in_head) {
        head_bytes_ += taken;
    }
    return end >= 0;
}

void HttpReplyReader::read_line(QByteArrayView line) {
    switch (step_) {
        case Step::status_line:
            read_status_line(line);
            break;
        case Step::header_line:
            if (line.isEmpty()) {
                end_of_head();
            } else {
                read_header_line(line);
            }
            break;
        case Step::chunk_size:
            read_chunk_size(line);
            break;
        case Step::chunk_data_end:
            if (line.isEmpty()) {
                step_ = Step::chunk_size;
            } else {
                fail();
            }
            break;
        case Step::trailer_line:
            // Trailer fields say nothing the counter needs; they only have to be well formed.
            if (line.isEmpty()) {
                complete();
            } else if (!read_field(line)) {
                fail();
            }
            break;
        default:
            break;
    }
}

// "HTTP/1.1 200 OK"; the reason may be empty or left out with its space.
void HttpReplyReader::read_status_line(QByteArrayView line) {
    const bool well_formed = line.size() >= 12 && line.startsWith("HTTP/1.") && is_digit(line[7]) &&
                             line[8] == ' ' && is_digit(line[9]) && is_digit(line[10]) &&
                             is_digit(line[11]) && (line.size() == 12 || line[12] == ' ') &&
                             !has_control(line);
    if (!well_formed) {
        fail();
        return;
    }
    status_ = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
    if (status_ < 100 || status_ > 599) {
        fail();
        return;
    }
    step_ = Step::header_line;
}

// Two differing lengths, or a transfer coding other than chunked (the request asks for none),
// leave no safe way to tell where the body ends.
void HttpReplyReader::read_header_line(QByteArrayView line) {
    const std::optional<Field> field = read_field(line);
    if (!field) {
        fail();
        return;
    }
    if (is_named(field->name, "content-length")) {
        const qint64 length = read_length(field->value);
        if (length < 0 || (content_length_ >= 0 && length != content_length_)) {
            fail();
            return;
        }
        content_length_ = length;
    } else if (is_named(field->name, "transfer-encoding")) {
        if (chunked_ || !is_named(field->value, "chunked")) {
            fail();
            return;
        }
        chunked_ = true;
    } else if (is_named(field->name, "location")) {
        if (has_location_) {
            fail();
            return;
        }
        has_location_ = true;
        location_ = field->value.toByteArray();
    }
}

// Hexadecimal digits, then perhaps blanks and extensions after a semicolon, which are ignored.
void HttpReplyReader::read_chunk_size(QByteArrayView line) {
    qsizetype digits = 0;
    qint64 size = 0;
    while (digits < line.size() && hex_value(line[digits]) >= 0) {
        size = std::min(size * 16 + hex_value(line[digits]), kLengthCeiling);
        ++digits;
    }
    const QByteArrayView rest = without_blanks(line.sliced(digits));
    if (digits == 0 || (!rest.isEmpty() && (rest.front() != ';' || has_control(rest)))) {
        fail();
        return;
    }
    if (size == 0) {
        step_ = Step::trailer_line;
    } else {
        remaining_ = size;
        step_ = Step::chunk_data;
    }
}

void HttpReplyReader::end_of_head() {
    if (status_ < 200) {
        // The request never asks to switch protocols.
        if (status_ == 101) {
            fail();
            return;
        }
        // An interim reply: the final one follows, with fields of its own.
        status_ = 0;
        location_.clear();
        has_location_ = false;
        content_length_ = -1;
        chunked_ = false;
        step_ = Step::status_line;
        return;
    }
    if (chunked_ && content_length_ >= 0) {
        fail();
        return;
    }
    state_ = State::body;
    if (status_ == 204 || status_ == 304) {
        complete();
    } else if (chunked_) {
        step_ = Step::chunk_size;
    } else if (content_length_ == 0) {
        complete();
    } else if (content_length_ > 0) {
        remaining_ = content_length_;
        step_ = Step::length_data;
    } else {
        step_ = Step::data_until_close;
    }
}

void HttpReplyReader::keep(QByteArrayView data) {
    const qsizetype room = kMaxReplyBody + 1 - body_.size();
    body_.append(data.first(std::min(room, data.size())));
    if (body_.size() > kMaxReplyBody) {
        fail();
    }
}

void HttpReplyReader::complete() {
    state_ = State::complete;
    step_ = Step::done;
}

void HttpReplyReader::fail() {
    state_ = State::failed;
    step_ = Step::done;
    status_ = 0;
    location_ = QByteArray();
    line_ = QByteArray();
    body_ = QByteArray();
}

}  // namespace pelmira
