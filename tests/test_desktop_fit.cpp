// The window on the desktops clinicians have: it starts whole on screens smaller than its own
// sizes, and its pages stay readable under a dark system palette.
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>
#include <cmath>

#include "window/app.h"
#include "window/page_palette.h"
#include "window/screen_fit.h"
#include "window_fixture.h"

using namespace pelmira;

namespace {

// The contrast ratio of two colours by the WCAG 2 formula, from 1 (none) to 21 (black on white).
double relative_luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every text label of both pages, keyed by page and text, with the contrast of its text against
// its background, both as the label itself resolves them.
QMap<QString, double> label_contrasts(App& app) {
    QMap<QString, double> contrasts;
    for (int index = 0; index < app.notebook->count(); ++index) {
        for (const QLabel* label : app.notebook->widget(index)->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) {
                continue;
            }
            const QPalette& palette = label->palette();
            contrasts.insert(QString::number(index) + ": " + label->text(),
                             contrast(palette.color(label->foregroundRole()),
                                      palette.color(label->backgroundRole())));
        }
    }
    return contrasts;
}

// The colour the page paints behind its content, read from the screen: the header's top margin,
// left of the scroll bar.
QColor painted_background(QWidget* page) {
    const QImage image = page->grab().toImage();
    return image.pixelColor(image.width() / 2, 2);
}

// A dark palette as a dark desktop theme gives it: light text on near-black windows.
QPalette dark_palette() {
    QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

std::unique_ptr<App> shown_window() {
    auto app = std::make_unique<App>();
    if (!show_exposed(*app)) {
        return nullptr;
    }
    return app;
}

}  // namespace

class TestDesktopFit : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void sizes_fit_the_available_area_data();
    void sizes_fit_the_available_area();
    void start_position_is_inside_the_available_area_data();
    void start_position_is_inside_the_available_area();
    void window_starts_whole_on_its_screen();

    void light_palette_is_kept();
    void pages_stay_readable_under_a_dark_palette_data();
    void pages_stay_readable_under_a_dark_palette();
};

void TestDesktopFit::cleanup() {
    QApplication::setPalette(QPalette());
}

void TestDesktopFit::sizes_fit_the_available_area_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("fitted");
    const QMargins frame(8, 32, 8, 8);
    QTest::newRow("room enough") << QSize(880, 700) << QSize(1920, 1040) << frame
                                 << QSize(880, 700);
    QTest::newRow("exactly enough")
        << QSize(880, 700) << QSize(896, 740) << frame << QSize(880, 700);
    QTest::newRow("1920×1080 at 150 %, above the taskbar")
        << QSize(880, 700) << QSize(1280, 672) << frame << QSize(880, 632);
    QTest::newRow("1366×768 at 125 %")
        << QSize(900, 720) << QSize(1093, 574) << frame << QSize(900, 534);
    QTest::newRow("narrow and short")
        << QSize(880, 700) << QSize(600, 400) << frame << QSize(584, 360);
    QTest::newRow("smaller than the frame")
        << QSize(880, 700) << QSize(10, 30) << frame << QSize(10, 30);
    QTest::newRow("no size reported") << QSize(880, 700) << QSize(0, 0) << frame << QSize(880, 700);
    QTest::newRow("no height reported")
        << QSize(880, 700) << QSize(1280, 0) << frame << QSize(880, 700);
}

void TestDesktopFit::sizes_fit_the_available_area() {
    QFETCH(QSize, wanted);
    QFETCH(QSize, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, fitted);
    QCOMPARE(fit_within(wanted, available, frame), fitted);
}

void TestDesktopFit::start_position_is_inside_the_available_area_data() {
    QTest::addColumn<QRect>("frame_rect");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("start");
    const QRect screen(0, 0, 1280, 672);
    QTest::newRow("inside stays") << QRect(100, 50, 896, 600) << screen << QPoint(100, 50);
    QTest::newRow("below the bottom edge") << QRect(100, 50, 896, 672) << screen << QPoint(100, 0);
    QTest::newRow("past the right edge") << QRect(500, 0, 896, 600) << screen << QPoint(384, 0);
    QTest::newRow("above and left") << QRect(-30, -10, 400, 300) << screen << QPoint(0, 0);
    QTest::newRow("larger than the screen") << QRect(50, 50, 2000, 1000) << screen << QPoint(0, 0);
    QTest::newRow("second screen at the right")
        << QRect(1200, 100, 896, 664) << QRect(1280, 0, 1920, 1040) << QPoint(1280, 100);
    QTest::newRow("no size reported") << QRect(40, 40, 896, 740) << QRect() << QPoint(40, 40);
}

void TestDesktopFit::start_position_is_inside_the_available_area() {
    QFETCH(QRect, frame_rect);
    QFETCH(QRect, available);
    QFETCH(QPoint, start);
    QCOMPARE(start_inside(frame_rect, available), start);
}

void TestDesktopFit::window_starts_whole_on_its_screen() {
    // Run on several offscreen screens (see CMakeLists.txt): a desktop, a scaled laptop, one
    // smaller than 640×480, and one that reports no size at all.
    const auto app = shown_window();
    QVERIFY(app);
    const QRect available = app->screen()->availableGeometry();
    const QMargins frame = app->windowHandle()->frameMargins();
    const QSize room = available.size().shrunkBy(frame);
    qInfo() << "screen" << available << "frame" << frame << "window" << app->frameGeometry();
    QVERIFY(app->isVisible());
    QVERIFY(!app->size().isEmpty());
    if (available.isEmpty()) {
        // Nothing to fit into: the window keeps its own sizes.
        QCOMPARE(app->minimumSize(), QSize(880, 700));
        QCOMPARE(app->size(), QSize(900, 720));
        return;
    }
    QVERIFY2(available.contains(app->frameGeometry()), "the window sticks out of the screen");
    QCOMPARE(app->minimumSize(), QSize(880, 700).boundedTo(room));
    QCOMPARE(app->size(), QSize(900, 720).boundedTo(room));
    // The page in front lies inside the window, and can still be scrolled to its end.
    QWidget* page = app->notebook->currentWidget();
    QVERIFY(page->height() <= room.height());
    const auto* scroll = page->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QCOMPARE(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(),
             scroll->widget()->height());
}

void TestDesktopFit::light_palette_is_kept() {
    // Under a light system palette the pages look like the rest of the desktop.
    const auto app = shown_window();
    QVERIFY(app);
    for (int index = 0; index < app->notebook->count(); ++index) {
        QWidget* page = app->notebook->widget(index);
        QVERIFY(!page->testAttribute(Qt::WA_SetPalette));
        QCOMPARE(page->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
    }
}

void TestDesktopFit::pages_stay_readable_under_a_dark_palette_data() {
    QTest::addColumn<bool>("switched_while_open");
    QTest::newRow("dark before the window opens") << false;
    QTest::newRow("dark while the window is open") << true;
}

void TestDesktopFit::pages_stay_readable_under_a_dark_palette() {
    QFETCH(bool, switched_while_open);
    QVERIFY(!is_dark(QApplication::palette()));
    auto app = shown_window();
    QVERIFY(app);
    app->on_calc();  // the advice and detail lines hold text
    const QMap<QString, double> light = label_contrasts(*app);
    QVERIFY(light.size() > 20);

    if (switched_while_open) {
        QApplication::setPalette(dark_palette());
        // The widgets hear of the new palette through posted events.
        QCoreApplication::processEvents();
    } else {
        app.reset();
        QApplication::setPalette(dark_palette());
        app = shown_window();
        QVERIFY(app);
        app->on_calc();
    }
    QVERIFY(is_dark(QApplication::palette()));
    const QMap<QString, double> dark = label_contrasts(*app);
    QCOMPARE(dark.keys(), light.keys());
    for (auto it = light.cbegin(); it != light.cend(); ++it) {
        QVERIFY2(dark.value(it.key()) >= it.value() - 1e-9,
                 qPrintable(QStringLiteral("%1: contrast %2 under the dark palette, %3 under the "
                                           "light one")
                                .arg(it.key())
                                .arg(dark.value(it.key()))
                                .arg(it.value())));
    }
    // What is painted behind the texts is the light background they were measured against.
    for (int index = 0; index < app->notebook->count(); ++index) {
        QWidget* page = app->notebook->widget(index);
        QCOMPARE(painted_background(page), page->palette().color(QPalette::Window));
        QVERIFY(!is_dark(page->palette()));
    }

    // Back to a light system palette, the pages follow it again.
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
    QVERIFY(!is_dark(QApplication::palette()));
    for (int index = 0; index < app->notebook->count(); ++index) {
        QCOMPARE(app->notebook->widget(index)->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
    }
}

QTEST_MAIN(TestDesktopFit)
#include "test_desktop_fit.moc"
