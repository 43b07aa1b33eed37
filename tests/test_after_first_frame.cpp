// Work put off until a window's first frame: it waits for the frame, runs once, in the order
// given, and never for a window that is gone.
#include <QtTest>

#include "window/after_first_frame.h"

using namespace pelmira;

namespace {

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class TestAfterFirstFrame : public QObject {
    Q_OBJECT
private slots:
    void runs_after_the_first_paint_in_order();
    void runs_for_a_window_that_is_not_painted();
    void never_runs_for_a_deleted_window();
};

void TestAfterFirstFrame::runs_after_the_first_paint_in_order() {
    QWidget window;
    QWidget child(&window);
    const PaintCounter counter(&child);
    QStringList ran;
    int paints_before = 0;
    after_first_frame(&window, [&] {
        paints_before = counter.paints;
        ran.append("icon");
    });
    after_first_frame(&window, [&] { ran.append("report"); });
    // Nothing runs before the window is painted.
    QCoreApplication::processEvents();
    QVERIFY(ran.isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE_WITH_TIMEOUT(ran, (QStringList{"icon", "report"}), kFirstFrameLatestMs / 2);
    QVERIFY(paints_before > 0);
    // Once: more frames run nothing again.
    window.update();
    QTest::qWait(50);
    QCOMPARE(ran, (QStringList{"icon", "report"}));
}

void TestAfterFirstFrame::runs_for_a_window_that_is_not_painted() {
    QWidget window;
    int runs = 0;
    after_first_frame(&window, [&] { ++runs; });
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, kFirstFrameLatestMs * 3);
    QTest::qWait(kFirstFrameLatestMs / 2);
    QCOMPARE(runs, 1);
}

void TestAfterFirstFrame::never_runs_for_a_deleted_window() {
    int runs = 0;
    {
        QWidget window;
        after_first_frame(&window, [&] { ++runs; });
        window.show();
    }
    QTest::qWait(kFirstFrameLatestMs + 200);
    QCOMPARE(runs, 0);
}

QTEST_MAIN(TestAfterFirstFrame)
#include "test_after_first_frame.moc"
