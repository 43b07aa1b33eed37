#include "model/number_reading.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "model/unicode_tables.h"
#include "text/texts.h"
#include "text/utf8.h"

namespace pelmira {

namespace {

// The reader's failure message in both languages, repeating the start of the field text as
// typed, on one line, with "…" where it goes on.
std::string failure_message(TextTemplate<"text"> ErrorTexts::*error, std::string_view text) {
    const std::string_view shown = leading_characters(text, kRepeatedCharacters);
    std::string quoted = with_line_breaks_as_spaces(shown);
    if (shown.size() != text.size()) {
        quoted += "…";
    }
    return bilingual_error(error, quoted);
}

// The characters that Unicode makes a line end wherever they stand.
constexpr bool is_line_break(char32_t c) {
    return (c >= U'\n' && c <= U'\r') || c == U'\u0085' || c == U'\u2028' || c == U'\u2029';
}

// One character of the field as the readers see it.
struct Symbol {
    enum class Kind { end, digit, space, ascii, other };
    Kind kind;
    char ascii;          // the digit as '0'..'9', or the ASCII character itself
    std::size_t length;  // bytes taken by the character
};

Symbol symbol_at(std::string_view text, std::size_t at) {
    using Kind = Symbol::Kind;
    if (at >= text.size()) {
        return {Kind::end, 0, 0};
    }
    const auto c = static_cast<unsigned char>(text[at]);
    // ASCII never needs the tables.
    if (c < 0x80) {
        if (c >= '0' && c <= '9') {
            return {Kind::digit, static_cast<char>(c), 1};
        }
        if (c == ' ' || (c >= '\t' && c <= '\r')) {
            return {Kind::space, static_cast<char>(c), 1};
        }
        return {Kind::ascii, static_cast<char>(c), 1};
    }
    const Utf8Char decoded = decode_utf8(text, at);
    if (decoded.length == 0) {
        return {Kind::other, 0, 1};
    }
    if (const int value = unicode::decimal_digit_value(decoded.code_point); value >= 0) {
        return {Kind::digit, static_cast<char>('0' + value), decoded.length};
    }
    if (unicode::is_white_space(decoded.code_point)) {
        return {Kind::space, 0, decoded.length};
    }
    return {Kind::other, 0, decoded.length};
}

// Walks the field once, from the front, writing the accepted digits and signs as ASCII.
class Scanner {
public:
    Scanner(std::string_view text, char* out) : text_(text), out_(out) {}

    Symbol peek() const { return symbol_at(text_, at_); }
    void take(const Symbol& symbol) { at_ += symbol.length; }

    void skip_space() {
        for (Symbol s = peek(); s.kind == Symbol::Kind::space; s = peek()) {
            take(s);
        }
    }

    bool at_end() const { return at_ >= text_.size(); }

    // Takes the ASCII character c if it comes next.
    bool take_ascii(char c) {
        const Symbol s = peek();
        if (s.kind == Symbol::Kind::ascii && s.ascii == c) {
            take(s);
            return true;
        }
        return false;
    }

    // Takes + or -; true for a minus.
    bool take_sign() {
        if (take_ascii('-')) {
            return true;
        }
        take_ascii('+');
        return false;
    }

    // Takes digits in which a single underscore may stand between two digits, writes them as
    // ASCII and returns how many there were (0 when no digit comes next).
    std::size_t take_digits() {
        std::size_t count = 0;
        for (;;) {
            Symbol s = peek();
            if (s.kind != Symbol::Kind::digit) {
                return count;
            }
            take(s);
            write(s.ascii);
            ++count;
            if (text_.substr(at_, 1) == "_") {
                const Symbol next = symbol_at(text_, at_ + 1);
                if (next.kind != Symbol::Kind::digit) {
                    return count;  // the underscore stays and fails the reading
                }
                ++at_;
            }
        }
    }

    // Takes one of the words inf, infinity, nan in any letter case, which must end the number.
    std::optional<double> take_word() {
        for (const std::string_view word : {"infinity", "inf", "nan"}) {
            if (matches_ignoring_case(word)) {
                at_ += word.size();
                return word == "nan" ? std::numeric_limits<double>::quiet_NaN()
                                     : std::numeric_limits<double>::infinity();
            }
        }
        return std::nullopt;
    }

    void write(char c) { *out_++ = c; }
    char* written_end() const { return out_; }

private:
    bool matches_ignoring_case(std::string_view word) const {
        if (text_.size() - at_ < word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text_[at_ + i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != word[i]) {
                return false;
            }
        }
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    char* out_;
};

// Room for the ASCII copy of a number: each accepted character turns into at most one ASCII
// byte, so a copy never outgrows the text. Short texts stay on the stack.
class AsciiBuffer {
public:
    explicit AsciiBuffer(std::size_t text_size) {
        if (text_size > sizeof(local_)) {
            heap_.resize(text_size);
        }
    }
    char* data() { return heap_.empty() ? local_ : heap_.data(); }

private:
    char local_[128];
    std::string heap_;
};

// The decimal exponent of the leading nonzero digit of a digit string with a point and an
// exponent, used only to tell an overflow from an underflow; exact enough for that.
long long leading_digit_exponent(std::string_view mantissa, long long exponent) {
    // The decimal exponent of the next digit; the first digit before the point counts from the
    // number of digits before it.
    const std::size_t point = mantissa.find('.');
    long long position =
        static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point) - 1;
    for (const char c : mantissa) {
        if (c == '.') {
            continue;
        }
        if (c != '0') {
            return position + exponent;
        }
        --position;
    }
    return 0;  // all zeros: never out of range
}

}  // namespace

bool is_blank(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Symbol symbol = symbol_at(text, at);
        if (symbol.kind != Symbol::Kind::space) {
            return false;
        }
        at += symbol.length;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    std::size_t begin = text.size();  // the first character that is no white space
    std::size_t end = 0;              // just after the last one
    for (std::size_t at = 0; at < text.size();) {
        const Symbol symbol = symbol_at(text, at);
        if (symbol.kind != Symbol::Kind::space) {
            begin = std::min(begin, at);
            end = at + symbol.length;
        }
        at += symbol.length;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

std::string with_line_breaks_as_spaces(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char decoded = decode_utf8(text, at);
        const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
        if (decoded.length != 0 && is_line_break(decoded.code_point)) {
            shown += ' ';
        } else {
            shown.append(text.substr(at, length));
        }
        at += length;
    }
    return shown;
}

Reading<double> read_decimal(std::string_view text) {
    const auto fail = [&] {
        return Reading<double>::failure(failure_message(&ErrorTexts::not_a_number, text));
    };
    AsciiBuffer buffer(text.size());
    Scanner scan(text, buffer.data());
    scan.skip_space();
    const bool negative = scan.take_sign();
    const char* const mantissa_begin = scan.written_end();

    const std::size_t whole_digits = scan.take_digits();
    std::size_t fraction_digits = 0;
    if (scan.take_ascii('.')) {
        scan.write('.');
        fraction_digits = scan.take_digits();
    }
    if (whole_digits == 0 && fraction_digits == 0) {
        // No digits: only a word may follow the sign, and nothing but white space after it.
        if (scan.written_end() != mantissa_begin) {
            return fail();  // a bare point
        }
        const std::optional<double> word = scan.take_word();
        scan.skip_space();
        if (!word || !scan.at_end()) {
            return fail();
        }
        return Reading<double>::success(negative ? -*word : *word);
    }
    const char* const mantissa_end = scan.written_end();

    // The exponent is kept apart from the copy too, saturated far beyond any double's range, so
    // that an overflow can be told from an underflow below.
    long long exponent = 0;
    if (scan.take_ascii('e') || scan.take_ascii('E')) {
        scan.write('e');
        const bool exponent_negative = scan.take_sign();
        if (exponent_negative) {
            scan.write('-');
        }
        const char* const digits_begin = scan.written_end();
        if (scan.take_digits() == 0) {
            return fail();
        }
        for (const char* p = digits_begin; p != scan.written_end(); ++p) {
            exponent = std::min(exponent * 10 + (*p - '0'), 1'000'000'000LL);
        }
        if (exponent_negative) {
            exponent = -exponent;
        }
    }
    scan.skip_space();
    if (!scan.at_end()) {
        return fail();
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(mantissa_begin, scan.written_end(), value);
    if (error == std::errc::result_out_of_range) {
        // libstdc++ reports both an overflow and an underflow this way and leaves value alone.
        const bool too_large =
            leading_digit_exponent({mantissa_begin, mantissa_end}, exponent) >= 0;
        value = too_large ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != scan.written_end()) {
        return fail();  // the copy always follows the grammar; kept as a guard
    }
    return Reading<double>::success(negative ? -value : value);
}

Reading<long long> read_whole_number(std::string_view text) {
    const auto fail = [&] {
        return Reading<long long>::failure(failure_message(&ErrorTexts::not_a_whole_number, text));
    };
    AsciiBuffer buffer(text.size());
    Scanner scan(text, buffer.data());
    scan.skip_space();
    const bool negative = scan.take_sign();
    const char* const digits_begin = scan.written_end();
    if (scan.take_digits() == 0) {
        return fail();
    }
    scan.skip_space();
    if (!scan.at_end()) {
        return fail();
    }

    // Accumulate the magnitude, stopping at the bound of the sign's side.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : std::uint64_t{LLONG_MAX};
    std::uint64_t magnitude = 0;
    for (const char* p = digits_begin; p != scan.written_end(); ++p) {
        const auto digit = static_cast<std::uint64_t>(*p - '0');
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) {
        return Reading<long long>::success(static_cast<long long>(magnitude));
    }
    return Reading<long long>::success(magnitude == limit ? LLONG_MIN
                                                          : -static_cast<long long>(magnitude));
}

}  // namespace pelmira
