// The wrapping label of the result lines and the footer's sources: where its lines break, the
// selection it paints and the characters the mouse selects.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QtTest>
#include <cmath>
#include <memory>

#include "window/wrap_label.h"

using namespace pelmira;

namespace {

const QColor kHighlight(255, 0, 255);
const QString kWords = QStringLiteral("alpha beta gamma delta");
// A word that needs three lines: its second fifteen letters are its first fifteen backwards, so
// that both fill a line alike. Then a shorter word that does not fit beside its end.
const QString kLongWord = QStringLiteral("abcdefghijklmnoonmlkjihgfedcbaABCDEF abcdefghijkl");

QFontMetricsF label_metrics() {
    return QFontMetricsF(QApplication::font("QLabel"));
}

// Wrap lengths that leave room for exactly the given text and not one character more.
int room_for(const QString& text) {
    return static_cast<int>(std::ceil(label_metrics().horizontalAdvance(text))) + 1;
}

// The lines a reader sees: the words wrapped after "gamma"; the long word broken after its
// fifteenth letter and again after its thirtieth, and the next word on a line of its own.
struct Wrapped {
    QString text;
    int wrap_length;
    QStringList lines;
};
Wrapped wrapped_words() {
    return {kWords, room_for("alpha beta gamma"), {"alpha beta gamma ", "delta"}};
}
Wrapped broken_long_word() {
    return {kLongWord,
            room_for(kLongWord.left(15)),
            {kLongWord.left(15), kLongWord.mid(15, 15), kLongWord.mid(30, 7), kLongWord.mid(37)}};
}

// A selectable label in a palette whose highlight is a colour the text never has.
std::unique_ptr<WrapLabel> shown_label(const Wrapped& wrapped, const QMargins& margins) {
    auto label = std::make_unique<WrapLabel>(wrapped.wrap_length);
    label->setText(wrapped.text);
    label->setContentsMargins(margins);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Highlight, kHighlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->resize(label->sizeHint());
    label->show();
    return label;
}

// The point between the characters `column - 1` and `column` of line `line`, at the line's
// middle height.
QPoint boundary(const QLabel& label, const QStringList& lines, int line, int column) {
    const QFontMetricsF metrics(label.font());
    const QRect contents = label.contentsRect();
    const qreal x = contents.left() + metrics.horizontalAdvance(lines[line].left(column));
    const qreal y = contents.top() + (line + 0.5) * metrics.lineSpacing();
    return QPointF(x, y).toPoint();
}

// The bounding box of the pixels in the highlight colour; empty when there are none.
QRect highlighted_area(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == kHighlight) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

QImage picture_of(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void send_mouse(QWidget* widget, QEvent::Type type, const QPoint& point, quint64 timestamp) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton, held,
                      Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class TestWrapLabel : public QObject {
    Q_OBJECT
private slots:
    void lines_break_at_the_wrap_length_data();
    void lines_break_at_the_wrap_length();
    void selection_is_painted_where_its_characters_are_data();
    void selection_is_painted_where_its_characters_are();
    void mouse_drag_selects_the_characters_under_the_pointer_data();
    void mouse_drag_selects_the_characters_under_the_pointer();
    void clicks_select_a_word_then_the_paragraph_data();
    void clicks_select_a_word_then_the_paragraph();
};

void TestWrapLabel::lines_break_at_the_wrap_length_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wrap_length");
    QTest::addColumn<QStringList>("lines");
    const Wrapped words = wrapped_words();
    const Wrapped long_word = broken_long_word();
    QTest::newRow("short text, one line") << "Enter inputs" << 820 << QStringList{"Enter inputs"};
    QTest::newRow("at a word boundary") << words.text << words.wrap_length << words.lines;
    QTest::newRow("inside a word longer than a line")
        << long_word.text << long_word.wrap_length << long_word.lines;
    QTest::newRow("at a line break")
        << "first line\nsecond" << 820 << QStringList{"first line", "second"};
}

void TestWrapLabel::lines_break_at_the_wrap_length() {
    QFETCH(QString, text);
    QFETCH(int, wrap_length);
    QFETCH(QStringList, lines);
    WrapLabel label(wrap_length);
    label.setText(text);
    label.setContentsMargins(3, 2, 5, 4);
    const QSize size = label.sizeHint() - QSize(8, 6);
    // As tall as its lines, and as wide as the longest of them (without a trailing space).
    const QFontMetricsF metrics(label.font());
    QCOMPARE(qRound(size.height() / metrics.lineSpacing()), lines.size());
    qreal longest = 0;
    for (const QString& line : lines) {
        longest = std::max(longest, metrics.horizontalAdvance(line.trimmed()));
    }
    QVERIFY2(std::abs(size.width() - 1 - longest) <= 1,
             qPrintable(QStringLiteral("%1 against %2").arg(size.width()).arg(longest)));
    QVERIFY(size.width() <= wrap_length + 1);
    QCOMPARE(label.minimumSizeHint(), label.sizeHint());
}

void TestWrapLabel::selection_is_painted_where_its_characters_are_data() {
    QTest::addColumn<bool>("long_word");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("from");  // columns of the line
    QTest::addColumn<int>("to");
    QTest::newRow("a word of the first line") << false << QMargins() << 0 << 6 << 10;
    QTest::newRow("the wrapped word") << false << QMargins() << 1 << 0 << 5;
    QTest::newRow("inside a broken word") << true << QMargins() << 1 << 3 << 9;
    QTest::newRow("inside the margins") << true << QMargins(7, 2, 0, 0) << 2 << 1 << 4;
}

void TestWrapLabel::selection_is_painted_where_its_characters_are() {
    QFETCH(bool, long_word);
    QFETCH(QMargins, margins);
    QFETCH(int, line);
    QFETCH(int, from);
    QFETCH(int, to);
    const Wrapped wrapped = long_word ? broken_long_word() : wrapped_words();
    const auto label = shown_label(wrapped, margins);
    const QImage before = picture_of(*label);
    QVERIFY(highlighted_area(before).isEmpty());

    int start = from;
    for (int i = 0; i < line; ++i) {
        start += wrapped.lines[i].size();
    }
    label->setSelection(start, to - from);
    QCOMPARE(label->selectedText(), wrapped.lines[line].mid(from, to - from));
    const QImage after = picture_of(*label);
    QVERIFY(after != before);

    // The highlight covers the selected characters of that line, and nothing else.
    const QRect area = highlighted_area(after);
    QVERIFY(!area.isEmpty());
    const QPoint first = boundary(*label, wrapped.lines, line, from);
    const QPoint last = boundary(*label, wrapped.lines, line, to);
    QVERIFY2(std::abs(area.left() - first.x()) <= 1 && std::abs(area.right() + 1 - last.x()) <= 1,
             qPrintable(QStringLiteral("highlight %1..%2, characters %3..%4")
                            .arg(area.left())
                            .arg(area.right() + 1)
                            .arg(first.x())
                            .arg(last.x())));
    const int spacing = QFontMetrics(label->font()).lineSpacing();
    QVERIFY(area.top() >= first.y() - spacing && area.bottom() <= first.y() + spacing);
    QVERIFY(area.contains(first.x() + 1, first.y()));

    label->setSelection(0, 0);
    QCOMPARE(picture_of(*label), before);
}

void TestWrapLabel::mouse_drag_selects_the_characters_under_the_pointer_data() {
    QTest::addColumn<bool>("long_word");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QPoint>("press");  // (line, column)
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QString>("selected");
    QTest::newRow("within a line")
        << false << QMargins() << QPoint(0, 6) << QPoint(0, 10) << "beta";
    QTest::newRow("across the wrap")
        << false << QMargins() << QPoint(0, 11) << QPoint(1, 2) << "gamma de";
    QTest::newRow("backwards across the wrap")
        << false << QMargins(4, 2, 0, 0) << QPoint(1, 2) << QPoint(0, 6) << "beta gamma de";
    QTest::newRow("inside a broken word")
        << true << QMargins() << QPoint(1, 3) << QPoint(1, 9) << "lkjihg";
    QTest::newRow("across a break inside a word")
        << true << QMargins(6, 2, 0, 0) << QPoint(0, 12) << QPoint(2, 2) << "mnoonmlkjihgfedcbaAB";
    QTest::newRow("a click selects nothing")
        << true << QMargins() << QPoint(2, 2) << QPoint(2, 2) << "";
}

void TestWrapLabel::mouse_drag_selects_the_characters_under_the_pointer() {
    QFETCH(bool, long_word);
    QFETCH(QMargins, margins);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QString, selected);
    const Wrapped wrapped = long_word ? broken_long_word() : wrapped_words();
    const auto label = shown_label(wrapped, margins);
    label->setSelection(0, 3);  // an earlier selection, which the press drops

    const QPoint from = boundary(*label, wrapped.lines, press.x(), press.y());
    const QPoint to = boundary(*label, wrapped.lines, release.x(), release.y());
    QTest::mousePress(label.get(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(label.get(), (from + to) / 2);
    QTest::mouseMove(label.get(), to);
    QTest::mouseRelease(label.get(), Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(label->selectedText(), selected);
    QCOMPARE(label->hasSelectedText(), !selected.isEmpty());
}

void TestWrapLabel::clicks_select_a_word_then_the_paragraph_data() {
    QTest::addColumn<bool>("long_word");
    // (line, column) of the character under the pointer; line 0 is the first paragraph.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("paragraph");
    QTest::newRow("the wrapped word") << false << QPoint(2, 1) << "delta" << kWords;
    QTest::newRow("a word on the first line") << false << QPoint(1, 7) << "beta" << kWords;
    QTest::newRow("a word broken over three lines")
        << true << QPoint(2, 4) << "abcdefghijklmnoonmlkjihgfedcbaABCDEF" << kLongWord;
    QTest::newRow("the first word of the first paragraph") << false << QPoint(0, 0) << "first"
                                                           << "first paragraph";
}

void TestWrapLabel::clicks_select_a_word_then_the_paragraph() {
    QFETCH(bool, long_word);
    QFETCH(QPoint, at);
    QFETCH(QString, word);
    QFETCH(QString, paragraph);
    Wrapped wrapped = long_word ? broken_long_word() : wrapped_words();
    wrapped.text = "first paragraph\n" + wrapped.text;
    wrapped.lines.prepend("first paragraph");
    const auto label = shown_label(wrapped, QMargins());
    // Just inside the character's left edge.
    const QPoint point = boundary(*label, wrapped.lines, at.x(), at.y()) + QPoint(1, 0);

    send_mouse(label.get(), QEvent::MouseButtonPress, point, 1000);
    send_mouse(label.get(), QEvent::MouseButtonRelease, point, 1010);
    send_mouse(label.get(), QEvent::MouseButtonPress, point, 1100);
    send_mouse(label.get(), QEvent::MouseButtonDblClick, point, 1100);
    send_mouse(label.get(), QEvent::MouseButtonRelease, point, 1110);
    QCOMPARE(label->selectedText(), word);
    send_mouse(label.get(), QEvent::MouseButtonPress, point, 1200);
    send_mouse(label.get(), QEvent::MouseButtonRelease, point, 1210);
    QCOMPARE(label->selectedText(), paragraph);
    // A click long after that starts over.
    send_mouse(label.get(), QEvent::MouseButtonPress, point, 9000);
    send_mouse(label.get(), QEvent::MouseButtonRelease, point, 9010);
    QVERIFY(!label->hasSelectedText());
}

QTEST_MAIN(TestWrapLabel)
#include "test_wrap_label.moc"
