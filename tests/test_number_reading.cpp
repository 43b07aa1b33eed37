// The decimal and whole-number readers of the form fields: which texts they accept, the exact
// values (to the bit, with signs of zero and infinity), the texts they refuse, and their messages.
#include <QtTest>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "model/number_reading.h"
#include "model/unicode_tables.h"
#include "test_helpers.h"

using pelmira::read_decimal;
using pelmira::read_whole_number;
using pelmira::trimmed;

namespace {

// Runs the two readers, the trimming function and the digit tables over rows of sample text and
// compares the results with fixed expectations. Qt Test calls a slot whose name ends in "_data"
// first to fill a table, then runs the slot of the same name once per row, where QFETCH picks up
// the columns. Accepted rows are compared by value, refused rows by the complete message, which
// the two message helpers below rebuild from the text. The slots share no state, so a row or a
// whole slot can be added or run alone.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Joins bytes without decoding them, so a text with an embedded NUL or invalid UTF-8 stands in the
// expected message unchanged. Line breaks and length are not treated here; a caller whose text is
// altered in the message must pass the altered form.
QByteArray decimal_message(const QByteArray& text) {
    return "不是有效的數字：「" + text + "」/ Not a valid number: \"" + text + "\"";
}

QByteArray whole_message(const QByteArray& text) {
    return "不是有效的整數：「" + text + "」/ Not a valid whole number: \"" + text + "\"";
}

// Text of a failed QCOMPARE that shows the double's bits, so that -0 and 0 differ visibly.
QByteArray describe(double value) {
    // Copying the bytes reads the representation without breaking the aliasing rules, as a pointer
    // cast would.
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Seventeen significant digits tell any two finite doubles apart. In the hexadecimal part -0.0
    // shows as 8000000000000000 and 0.0 as 0.
    return QByteArray::number(value, 'g', 17) + " (0x" + QByteArray::number(bits, 16) + ")";
}

}  // namespace

// Qt Test finds tests through the meta-object, by their being private slots, and pairs data with
// tests by name alone. Renaming one half of a pair leaves the other without its columns, and
// QFETCH then fails.
class TestNumberReading : public QObject {
    Q_OBJECT

private slots:
    void decimal_accepts_data();
    void decimal_accepts();
    void decimal_rejects_data();
    void decimal_rejects();
    void whole_accepts_data();
    void whole_accepts();
    void whole_rejects_data();
    void whole_rejects();
    void messages_repeat_the_text_as_typed();
    void messages_keep_to_one_line_data();
    void messages_keep_to_one_line();
    void trimmed_is_the_text_as_entered_data();
    void trimmed_is_the_text_as_entered();
    void tables_cover_every_digit_run();
};

// The expected values are double literals, so each row asks the reader for the same bits the
// compiler gives that literal.
void TestNumberReading::decimal_accepts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain") << QByteArray("60") << 60.0;
    QTest::newRow("blanks around") << QByteArray(" 60 ") << 60.0;
    // Full-width digits take three bytes each in UTF-8, as does the ideographic space U+3000, so
    // neither trimming nor digit reading can go byte by byte.
    QTest::newRow("full-width digits, ideographic spaces")
        << QByteArray("\u3000６０\u3000") << 60.0;
    QTest::newRow("no-break space and tab") << QByteArray("\u00a060\t") << 60.0;
    // The blank before the 6 also ends the \x0c escape, which would otherwise take the 6 as a
    // further hexadecimal digit.
    QTest::newRow("other white space")
        << QByteArray("\u0085\u1680\u2028\u205f\x0b\x0c 6\r\n") << 6.0;
    QTest::newRow("Arabic-Indic digits") << QByteArray("٦٠") << 60.0;
    QTest::newRow("Devanagari digits") << QByteArray("६०.५") << 60.5;
    // Digits need not come from one script: an ASCII 6 followed by the Arabic-Indic zero reads as
    // 60.
    QTest::newRow("mixed scripts") << QByteArray("6٠") << 60.0;
    // The bold digits start at U+1D7CE, so U+1D7D7 is 9 and the pair reads as 90. These lie beyond
    // U+FFFF and take four bytes each.
    QTest::newRow("mathematical bold digits") << QByteArray("\U0001D7D7\U0001D7CE") << 90.0;
    QTest::newRow("underscore") << QByteArray("1_0") << 10.0;
    QTest::newRow("underscores in every part") << QByteArray("1_2.3_4e1_0") << 12.34e10;
    QTest::newRow("exponent underscore") << QByteArray("1e1_0") << 1e10;
    QTest::newRow("trailing point") << QByteArray("5.") << 5.0;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5;
    QTest::newRow("signed fraction") << QByteArray("+5.5") << 5.5;
    QTest::newRow("negative") << QByteArray("-12.407") << -12.407;
    QTest::newRow("correctly rounded") << QByteArray("0.1") << 0.1;
    QTest::newRow("upper-case exponent with sign") << QByteArray("1E+2") << 100.0;
    QTest::newRow("negative exponent") << QByteArray("2.5e-3") << 2.5e-3;
    // The sign of zero matters here, because the comparison is made on bits and 0.0 would fail
    // this row.
    QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
    // A well-formed number too large for a double is accepted as infinity, and one too small as
    // zero, each with the sign of the text. Only malformed text is refused.
    QTest::newRow("overflow") << QByteArray("1e400") << kInf;
    QTest::newRow("negative overflow") << QByteArray("-1e400") << -kInf;
    QTest::newRow("underflow") << QByteArray("1e-400") << 0.0;
    QTest::newRow("negative underflow") << QByteArray("-1e-400") << -0.0;
    // The exponent itself does not fit in 64 bits, so it must not wrap around while its digits are
    // gathered.
    QTest::newRow("huge exponent") << QByteArray("1e99999999999999999999") << kInf;
    QTest::newRow("huge negative exponent") << QByteArray("-1e-99999999999999999999") << -0.0;
    // A zero mantissa wins over any exponent; judging overflow from the exponent alone would give
    // infinity.
    QTest::newRow("zero with huge exponent") << QByteArray("0e99999999999999999999") << 0.0;
    // The exponent is past the limit of about 308, yet 0.000001 is 1e-6 and the product 1e304 is
    // finite. Range can be judged only from mantissa and exponent together.
    QTest::newRow("small mantissa, large exponent") << QByteArray("0.000001e310") << 1e304;
    QTest::newRow("large mantissa, small exponent")
        << QByteArray("1000000000000000000000e-329") << 1e-308;
    // The value is 1e-324, less than half the smallest subnormal of about 4.94e-324, so it rounds
    // to zero.
    QTest::newRow("leading zeros then underflow") << QByteArray("000.0001e-320") << 0.0;
    QTest::newRow("largest double")
        << QByteArray("1.7976931348623157e308") << std::numeric_limits<double>::max();
    // The last digit puts the value beyond the midpoint between the largest double and 2 to the
    // 1024, so it rounds to infinity and not back to the largest double.
    QTest::newRow("just past the largest double") << QByteArray("1.7976931348623159e308") << kInf;
    QTest::newRow("smallest subnormal")
        << QByteArray("5e-324") << std::numeric_limits<double>::denorm_min();
    // Half the smallest subnormal is about 2.47032822920623272e-324. This text lies just above
    // that midpoint and the "rounds down to zero" text just below it, so the pair pins the
    // rounding to the last digit.
    QTest::newRow("rounds up to the smallest subnormal")
        << QByteArray("2.4703282292062328e-324") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("rounds down to zero") << QByteArray("2.4703282292062327e-324") << 0.0;
    QTest::newRow("subnormal") << QByteArray("1000e-326") << 1e-323;
    // Over 600 characters with only two significant digits: neither the length nor the count of
    // zeros may disturb the value.
    QTest::newRow("long text") << QByteArray(300, '0') + "1.5" + QByteArray(300, '0') << 1.5;
    QTest::newRow("nan") << QByteArray("nan") << kNaN;
    QTest::newRow("-NaN") << QByteArray("-NaN") << -kNaN;
    QTest::newRow("+Infinity") << QByteArray("+Infinity") << kInf;
    QTest::newRow("iNf") << QByteArray("iNf") << kInf;
    QTest::newRow("-infinity with blanks") << QByteArray(" -infinity\u3000") << -kInf;
}

void TestNumberReading::decimal_accepts() {
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    const auto reading = read_decimal(view(text));
    QVERIFY2(reading.ok(), reading.message().c_str());
    QVERIFY(reading.message().empty());
    const double value = reading.value();
    // A NaN is unequal even to itself and has many bit patterns, so only its being a NaN and its
    // sign are checked.
    if (std::isnan(expected)) {
        QVERIFY(qIsNaN(value));
        QCOMPARE(std::signbit(value), std::signbit(expected));
    } else {
        // Comparing with == would let -0.0 pass for 0.0.
        QVERIFY2(std::memcmp(&value, &expected, sizeof value) == 0,
                 describe(value) + " instead of " + describe(expected));
    }
}

void TestNumberReading::decimal_rejects_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blank") << QByteArray("  ");
    QTest::newRow("ideographic blank") << QByteArray("\u3000");
    QTest::newRow("letters") << QByteArray("abc");
    // Digits may be full-width, but the point and the signs must be the ASCII characters.
    QTest::newRow("full-width point") << QByteArray("６０．５");
    QTest::newRow("minus sign U+2212") << QByteArray("−5");
    QTest::newRow("full-width hyphen-minus") << QByteArray("－5");
    QTest::newRow("full-width plus") << QByteArray("＋5");
    // This character and the circled, roman and CJK ones after it have numeric values in Unicode
    // but are not decimal digits, so they do not count as digits.
    QTest::newRow("superscript two") << QByteArray("²");
    QTest::newRow("circled one") << QByteArray("①");
    QTest::newRow("roman numeral") << QByteArray("Ⅻ");
    QTest::newRow("CJK numeral") << QByteArray("六十");
    // The literal is split so that the \x1c escape ends before the 60. The separators U+001C and
    // U+001F are not white space here and so are not trimmed away.
    QTest::newRow("information separator") << QByteArray(
        "\x1c"
        "60");
    QTest::newRow("unit separator") << QByteArray("60\x1f");
    QTest::newRow("zero-width space") << QByteArray("\u200b60");
    QTest::newRow("two points") << QByteArray("1..2");
    QTest::newRow("points apart") << QByteArray("1.2.3");
    QTest::newRow("exponent without digits") << QByteArray("1e");
    QTest::newRow("exponent sign without digits") << QByteArray("5e+");
    QTest::newRow("exponent without mantissa") << QByteArray("e5");
    QTest::newRow("point exponent") << QByteArray(".e5");
    QTest::newRow("fractional exponent") << QByteArray("1e5.5");
    QTest::newRow("bare point") << QByteArray(".");
    QTest::newRow("bare sign") << QByteArray("+");
    QTest::newRow("two signs") << QByteArray("+-5");
    QTest::newRow("double minus") << QByteArray("--5");
    QTest::newRow("sign apart") << QByteArray("- 5");
    QTest::newRow("trailing sign") << QByteArray("5-");
    QTest::newRow("hexadecimal") << QByteArray("0x10");
    QTest::newRow("blank inside") << QByteArray("1 0");
    QTest::newRow("comma") << QByteArray("1,5");
    QTest::newRow("double underscore") << QByteArray("1__0");
    QTest::newRow("leading underscore") << QByteArray("_1");
    QTest::newRow("trailing underscore") << QByteArray("1_");
    QTest::newRow("underscore before point") << QByteArray("1_.5");
    QTest::newRow("underscore after point") << QByteArray("1._5");
    QTest::newRow("underscore before exponent") << QByteArray("1_e5");
    QTest::newRow("underscore after exponent letter") << QByteArray("1e_5");
    QTest::newRow("underscore after sign") << QByteArray("+_5");
    QTest::newRow("double underscore in exponent") << QByteArray("1e1__0");
    QTest::newRow("word cut short") << QByteArray("infinit");
    QTest::newRow("word too long") << QByteArray("infinityy");
    QTest::newRow("word with blank") << QByteArray("in f");
    QTest::newRow("nan with payload") << QByteArray("nan(1)");
    QTest::newRow("word with digits") << QByteArray("inf5");
    QTest::newRow("digits then word") << QByteArray("5inf");
    QTest::newRow("full-width word") << QByteArray("ｉｎｆ");
    // The explicit length keeps the NUL in the text. Without it the array would end at the NUL and
    // hold the acceptable "60".
    QTest::newRow("embedded NUL") << QByteArray("60\0", 3);
    QTest::newRow("invalid byte") << QByteArray(
        "6\xff"
        "0");
    QTest::newRow("lone continuation byte") << QByteArray(
        "\x80"
        "60");
    // The bytes C0 B0 would decode to U+0030, the digit 0, if the needlessly long form were
    // tolerated.
    QTest::newRow("overlong zero") << QByteArray("\xc0\xb0");
    // Decoded leniently, these four bytes give U+3000, which would be trimmed and leave a valid
    // 60.
    QTest::newRow("overlong ideographic space") << QByteArray(
        "\xf0\x83\x80\x80"
        "60");
    // ED A0 80 would be U+D800, a surrogate, which UTF-8 does not allow.
    QTest::newRow("surrogate") << QByteArray(
        "\xed\xa0\x80"
        "60");
    // F4 90 80 80 would be U+110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF") << QByteArray(
        "\xf4\x90\x80\x80"
        "60");
    // A full-width zero is EF BC 90; with the last byte gone, the reader must stop at the end of
    // the text and refuse it.
    QTest::newRow("truncated full-width digit") << QByteArray("6\xef\xbc");
    QTest::newRow("truncated ideographic space") << QByteArray("60\xe3\x80");
}

void TestNumberReading::decimal_rejects() {
    QFETCH(QByteArray, text);
    const auto reading = read_decimal(view(text));
    QVERIFY(!reading.ok());
    // The raw text serves as the expected quotation only because no row contains a line break or
    // runs past 40 characters. A row that does belongs in the test of one-line messages, which has
    // a column for the altered text.
    QCOMPARE(QByteArray::fromStdString(reading.message()), decimal_message(text));
}

void TestNumberReading::whole_accepts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<long long>("expected");

    QTest::newRow("plain") << QByteArray("60") << 60LL;
    QTest::newRow("plus and leading zero") << QByteArray("+03") << 3LL;
    QTest::newRow("leading zeros") << QByteArray("007") << 7LL;
    QTest::newRow("underscore") << QByteArray("1_0") << 10LL;
    QTest::newRow("negative") << QByteArray("-5") << -5LL;
    // Whole numbers have no signed zero, so the sign simply disappears.
    QTest::newRow("negative zero") << QByteArray("-0") << 0LL;
    QTest::newRow("full-width with ideographic spaces") << QByteArray("\u3000６０\u3000") << 60LL;
    QTest::newRow("Arabic-Indic digits with blanks") << QByteArray(" \u00a0٤\t") << 4LL;
    QTest::newRow("largest") << QByteArray("9223372036854775807") << LLONG_MAX;
    // Well-formed numbers out of range are accepted and held at the nearest limit, not refused.
    QTest::newRow("one past the largest") << QByteArray("9223372036854775808") << LLONG_MAX;
    // In wrapping 64-bit arithmetic this value would become 0.
    QTest::newRow("two to the 64") << QByteArray("18446744073709551616") << LLONG_MAX;
    // Wrapping would turn this one into -10, so a check made only on the final sign or size could
    // miss an overflow.
    QTest::newRow("ten times the largest") << QByteArray("92233720368547758070") << LLONG_MAX;
    QTest::newRow("thirty digits") << QByteArray("123456789012345678901234567890") << LLONG_MAX;
    // The magnitude is one more than LLONG_MAX, so the value cannot be gathered as a positive long
    // long and then negated.
    QTest::newRow("smallest") << QByteArray("-9223372036854775808") << LLONG_MIN;
    QTest::newRow("one above the smallest") << QByteArray("-9223372036854775807") << -LLONG_MAX;
    QTest::newRow("one below the smallest") << QByteArray("-9223372036854775809") << LLONG_MIN;
    QTest::newRow("twenty nines, negative") << QByteArray("-99999999999999999999") << LLONG_MIN;
    QTest::newRow("long leading zeros") << QByteArray(300, '0') + "42" << 42LL;
}

void TestNumberReading::whole_accepts() {
    QFETCH(QByteArray, text);
    QFETCH(long long, expected);
    const auto reading = read_whole_number(view(text));
    QVERIFY2(reading.ok(), reading.message().c_str());
    QVERIFY(reading.message().empty());
    QCOMPARE(reading.value(), expected);
}

void TestNumberReading::whole_rejects_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blank") << QByteArray(" \t");
    QTest::newRow("letters") << QByteArray("abc");
    // A fraction part is refused even when it is zero. This row and those down to "nan" are forms
    // that the decimal reader takes.
    QTest::newRow("point zero") << QByteArray("2.0");
    QTest::newRow("trailing point") << QByteArray("5.");
    QTest::newRow("leading point") << QByteArray(".5");
    QTest::newRow("exponent") << QByteArray("1e1");
    QTest::newRow("inf") << QByteArray("inf");
    QTest::newRow("nan") << QByteArray("nan");
    QTest::newRow("bare sign") << QByteArray("-");
    QTest::newRow("hexadecimal") << QByteArray("0x10");
    QTest::newRow("blank inside") << QByteArray("1 0");
    QTest::newRow("double underscore") << QByteArray("1__0");
    QTest::newRow("leading underscore") << QByteArray("_1");
    QTest::newRow("trailing underscore") << QByteArray("1_");
    QTest::newRow("full-width point") << QByteArray("５．");
    QTest::newRow("minus sign U+2212") << QByteArray("−5");
    QTest::newRow("superscript two") << QByteArray("²");
    QTest::newRow("circled one") << QByteArray("①");
    QTest::newRow("information separator") << QByteArray(
        "\x1c"
        "1");
    QTest::newRow("invalid byte") << QByteArray("1\xfe");
    QTest::newRow("truncated full-width digit") << QByteArray("\xef\xbc");
}

void TestNumberReading::whole_rejects() {
    QFETCH(QByteArray, text);
    const auto reading = read_whole_number(view(text));
    QVERIFY(!reading.ok());
    QCOMPARE(QByteArray::fromStdString(reading.message()), whole_message(text));
}

// The message quotes the text before trimming, so blanks at either end stay visible in it.
void TestNumberReading::messages_repeat_the_text_as_typed() {
    // Written out in full once, so that a change to either format shows here.
    QCOMPARE(QByteArray::fromStdString(read_decimal(" abc ").message()),
             QByteArray("不是有效的數字：「 abc 」/ Not a valid number: \" abc \""));
    QCOMPARE(QByteArray::fromStdString(read_whole_number("2.0\u3000").message()),
             QByteArray("不是有效的整數：「2.0\u3000」/ Not a valid whole number: \"2.0\u3000\""));
    // A text that looks like the placeholder is repeated, not expanded.
    QCOMPARE(QByteArray::fromStdString(read_decimal("{text}").message()),
             QByteArray("不是有效的數字：「{text}」/ Not a valid number: \"{text}\""));
}

void TestNumberReading::messages_keep_to_one_line_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("quoted");  // the text as both halves of the message repeat it
    QTest::newRow("line feed") << QByteArray("8\n9") << QByteArray("8 9");
    QTest::newRow("carriage return and line feed, each a space")
        << QByteArray("8\r\n9") << QByteArray("8  9");
    QTest::newRow("line and paragraph separators")
        << QByteArray("a\u2028b\u2029c") << QByteArray("a b c");
    QTest::newRow("vertical tab, form feed, next line")
        << QByteArray("\v1\f2\u0085") << QByteArray(" 1 2 ");
    // Each break becomes its own space, with no merging: the blank text is refused and its message
    // still quotes two spaces.
    QTest::newRow("only line breaks") << QByteArray("\n\n") << QByteArray("  ");
    // A tab and other white space do not break a line.
    QTest::newRow("tab and ideographic space")
        << QByteArray("1\t2\u30003") << QByteArray("1\t2\u30003");
    // Bytes of no character are repeated as they are, even a separator cut short.
    QTest::newRow("separator cut short") << QByteArray("1\xe2\x80") << QByteArray("1\xe2\x80");
    // The cut after 40 characters counts each line break as one character.
    QTest::newRow("line break before the cut")
        << QByteArray(38, 'x') + "\u2028yz" << QByteArray(38, 'x') + " y…";
    // The text has 41 characters. The 39 letters and the first break, now a space, fill the 40
    // that are kept; the second break is cut and the ellipsis takes its place.
    QTest::newRow("line break at the cut") << QByteArray(39, 'x') + "\n\n"
                                           << QByteArray(39, 'x') + " …";
}

// Both readers get every row, so a row must be text that neither accepts; an accepted one has an
// empty message.
void TestNumberReading::messages_keep_to_one_line() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, quoted);
    QCOMPARE(QByteArray::fromStdString(read_decimal(view(text)).message()),
             decimal_message(quoted));
    QCOMPARE(QByteArray::fromStdString(read_whole_number(view(text)).message()),
             whole_message(quoted));
}

// Only the ends are stripped: digits of other scripts, inner white space and number spelling stay
// as entered.
void TestNumberReading::trimmed_is_the_text_as_entered_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("entered");
    QTest::newRow("plain") << QByteArray("8.0") << QByteArray("8.0");
    QTest::newRow("blanks around") << QByteArray(" 8.0\t") << QByteArray("8.0");
    QTest::newRow("Unicode white space around")
        << QByteArray("\u3000\u00a0-1e5\u2028\r\n") << QByteArray("-1e5");
    QTest::newRow("white space inside stays") << QByteArray(" 1 0 ") << QByteArray("1 0");
    QTest::newRow("full-width digits") << QByteArray("\u3000６０") << QByteArray("６０");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("blank") << QByteArray(" \u3000\t") << QByteArray("");
    QTest::newRow("byte of no character stays") << QByteArray(" \xff8 ") << QByteArray("\xff8");
}

void TestNumberReading::trimmed_is_the_text_as_entered() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, entered);
    // A string_view owns no characters, so the fetched text must stay alive until the comparison
    // is done.
    const std::string_view shown = trimmed(view(text));
    // The length is passed because a view need not end in a NUL.
    QCOMPARE(QByteArray(shown.data(), static_cast<qsizetype>(shown.size())), entered);
}

void TestNumberReading::tables_cover_every_digit_run() {
    // Every zero of the table must begin ten digits that read as 0..9, and the character just
    // past each run must not read as a digit unless another run begins there.
    for (std::size_t i = 0; i < pelmira::unicode::decimal_digit_zeros.size(); ++i) {
        const char32_t zero = pelmira::unicode::decimal_digit_zeros[i];
        for (int digit = 0; digit < 10; ++digit) {
            QCOMPARE(pelmira::unicode::decimal_digit_value(zero + digit), digit);
        }
        // Looking only at the next entry relies on the zeros being in ascending order. Runs do
        // touch: the mathematical bold digits end at U+1D7D7 and another run starts at U+1D7D8.
        // The size check comes first so that the last entry does not read past the table.
        const bool next_run_follows = i + 1 < pelmira::unicode::decimal_digit_zeros.size() &&
                                      pelmira::unicode::decimal_digit_zeros[i + 1] == zero + 10;
        if (!next_run_follows) {
            QCOMPARE(pelmira::unicode::decimal_digit_value(zero + 10), -1);
        }
    }
    // The slash is U+002F, directly before the digit 0, so this checks the lower edge of the first
    // ASCII digit.
    QCOMPARE(pelmira::unicode::decimal_digit_value(U'/'), -1);
    QCOMPARE(pelmira::unicode::decimal_digit_value(U'\0'), -1);
    QVERIFY(pelmira::unicode::is_white_space(U'\u3000'));
    QVERIFY(!pelmira::unicode::is_white_space(U'\x1c'));
}

// Starts a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TestNumberReading)
#include "test_number_reading.moc"
