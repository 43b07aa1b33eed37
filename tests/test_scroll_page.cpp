// The scrolling language pages: wheel steps, which page the wheel scrolls, positions kept across
// tab switches, the content's width, the scroll range after the content grows, and the view
// following the keyboard focus.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "form_driver.h"
#include "steps/step_list.h"
#include "window/app.h"
#include "window/qt_text.h"
#include "window/scroll_page.h"
#include "window_fixture.h"

using namespace pelmira;

namespace {

constexpr int kShortHeight = 300;

// Sends one wheel event, as the platform would, to `target`. Returns whether it was taken.
bool wheel(QWidget* target, int delta) {
    const QPointF local = QRectF(target->rect()).center();
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

int position(ScrollPage* page) {
    return page->verticalScrollBar()->value();
}
int unit(ScrollPage* page) {
    return page->viewport()->height() / 10;
}

}  // namespace

class TestScrollPage : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void wheel_steps_data();
    void wheel_steps();
    void only_the_selected_page_scrolls();
    void wheel_anywhere_in_the_window_scrolls_the_selected_page_data();
    void wheel_anywhere_in_the_window_scrolls_the_selected_page();
    void each_page_keeps_its_position_across_tab_switches();
    void content_takes_the_viewport_width_data();
    void content_takes_the_viewport_width();
    void longer_results_can_be_scrolled_to_the_end();
    void keyboard_focus_comes_into_view();

private:
    ScrollPage* scroll_page(int tab) {
        return app->notebook->widget(tab)->findChild<ScrollPage*>();
    }
    ScrollPage* zh_page() { return scroll_page(0); }
    ScrollPage* en_page() { return scroll_page(1); }
    // Puts `page` a few units below the top, with room to move both ways. False when the page
    // is too short for that.
    bool start_midway(ScrollPage* page);
    void select_tab(int index);
};

void TestScrollPage::initTestCase() {
    QVERIFY(hide_pictures());
}

void TestScrollPage::cleanupTestCase() {
    show_pictures_again();
}

void TestScrollPage::init() {
    app = std::make_unique<App>();
    app->show_message = [](QWidget*, MessageKind, const QString&, const QString&, const QWidget*) {
        QFAIL("no message box is expected");
    };
    app->open_url = [](const QUrl&) { return false; };
    // Shorter than the window allows, so that every page is taller than its visible area.
    app->setMinimumSize(0, 0);
    app->resize(app->width(), kShortHeight);
    QVERIFY(show_exposed(*app));
    QCoreApplication::processEvents();
}

void TestScrollPage::cleanup() {
    app.reset();
}

bool TestScrollPage::start_midway(ScrollPage* page) {
    QScrollBar* bar = page->verticalScrollBar();
    if (unit(page) <= 0 || bar->maximum() < 8 * unit(page)) {
        return false;
    }
    bar->setValue(4 * unit(page));
    return position(page) == 4 * unit(page);
}

void TestScrollPage::select_tab(int index) {
    app->notebook->setCurrentIndex(index);
    QCoreApplication::processEvents();
}

void TestScrollPage::wheel_steps_data() {
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("units_down");
    QTest::newRow("+120 one unit up") << QList<int>{120} << -1;
    QTest::newRow("-120 one unit down") << QList<int>{-120} << 1;
    QTest::newRow("+240 two units up") << QList<int>{240} << -2;
    QTest::newRow("-360 three units down") << QList<int>{-360} << 3;
    QTest::newRow("+60 alone nothing") << QList<int>{60} << 0;
    QTest::newRow("-60 alone nothing") << QList<int>{-60} << 0;
    QTest::newRow("+60 then +60 one up") << QList<int>{60, 60} << -1;
    QTest::newRow("8 x +15 one up") << QList<int>(8, 15) << -1;
    QTest::newRow("8 x -15 one down") << QList<int>(8, -15) << 1;
    QTest::newRow("+60 then -60 nothing") << QList<int>{60, -60} << 0;
    QTest::newRow("-180 then -60 two down") << QList<int>{-180, -60} << 2;
    // What is left of a turn one way does not eat into a notch the other way.
    QTest::newRow("+60 then -120 one down") << QList<int>{60, -120} << 1;
    QTest::newRow("-90 then +120 then -30 one up") << QList<int>{-90, 120, -30} << -1;
}

void TestScrollPage::wheel_steps() {
    QFETCH(QList<int>, deltas);
    QFETCH(int, units_down);
    ScrollPage* page = zh_page();
    QVERIFY(start_midway(page));
    const int start = position(page);
    QVERIFY(unit(page) > 0);
    for (const int delta : deltas) {
        QVERIFY(wheel(page->viewport(), delta));
    }
    QCOMPARE(position(page), start + units_down * unit(page));
}

void TestScrollPage::only_the_selected_page_scrolls() {
    // A page is laid out when its tab is first shown.
    select_tab(1);
    QVERIFY(start_midway(en_page()));
    select_tab(0);
    QVERIFY(start_midway(zh_page()));
    const int zh_start = position(zh_page());
    const int en_start = position(en_page());

    wheel(zh_page()->viewport(), -120);
    QCOMPARE(position(zh_page()), zh_start + unit(zh_page()));
    QCOMPARE(position(en_page()), en_start);

    select_tab(1);
    wheel(en_page()->viewport(), -240);
    QCOMPARE(position(en_page()), en_start + 2 * unit(en_page()));
    QCOMPARE(position(zh_page()), zh_start + unit(zh_page()));
}

void TestScrollPage::wheel_anywhere_in_the_window_scrolls_the_selected_page_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("over");
    for (const int tab : {0, 1}) {
        const QString page = tab == 0 ? QStringLiteral("zh") : QStringLiteral("en");
        for (const char* over : {"entry", "unit chooser", "tab bar", "scrollbar", "label"}) {
            QTest::addRow("%s page, over the %s", qPrintable(page), over) << tab << over;
        }
    }
}

void TestScrollPage::wheel_anywhere_in_the_window_scrolls_the_selected_page() {
    QFETCH(int, tab);
    QFETCH(QString, over);
    select_tab(tab);
    ScrollPage* page = scroll_page(tab);
    ScrollPage* other = scroll_page(1 - tab);
    QVERIFY(start_midway(page));
    const int start = position(page);
    const int other_start = position(other);

    const FormDriver form(page->inner());
    QWidget* target = nullptr;
    QComboBox* chooser = form.list(field::size_unit);
    QVERIFY(chooser);
    const QString chosen = chooser->currentText();
    if (over == "entry") {
        target = form.entry(field::age);
    } else if (over == "unit chooser") {
        target = chooser;
    } else if (over == "tab bar") {
        target = app->notebook->tabBar();
    } else if (over == "scrollbar") {
        target = page->verticalScrollBar();
    } else {
        target = page->inner()->findChildren<QLabel*>().value(0);
    }
    QVERIFY(target);

    QVERIFY(wheel(target, -120));
    QCOMPARE(position(page), start + unit(page));
    QCOMPARE(position(other), other_start);
    // The wheel neither changes a chooser's value nor switches tabs.
    QCOMPARE(chooser->currentText(), chosen);
    QCOMPARE(app->state().var(field::size_unit).get(), qtext(field::size_unit.default_text));
    QCOMPARE(app->notebook->currentIndex(), tab);
}

void TestScrollPage::each_page_keeps_its_position_across_tab_switches() {
    QVERIFY(start_midway(zh_page()));
    wheel(zh_page()->viewport(), -120);
    const int zh_position = position(zh_page());

    select_tab(1);
    QCOMPARE(position(en_page()), 0);
    wheel(en_page()->viewport(), -360);
    const int en_position = position(en_page());
    QCOMPARE(en_position, 3 * unit(en_page()));

    select_tab(0);
    QCOMPARE(position(zh_page()), zh_position);
    select_tab(1);
    QCOMPARE(position(en_page()), en_position);
}

void TestScrollPage::content_takes_the_viewport_width_data() {
    QTest::addColumn<int>("window_width");
    QTest::newRow("initial width") << 900;
    QTest::newRow("minimum width") << 880;
    QTest::newRow("wider") << 1300;
    QTest::newRow("back to narrow") << 880;
}

void TestScrollPage::content_takes_the_viewport_width() {
    QFETCH(int, window_width);
    app->resize(window_width, kShortHeight);
    QCoreApplication::processEvents();
    for (int tab : {0, 1}) {
        select_tab(tab);
        ScrollPage* page = scroll_page(tab);
        QCOMPARE(page->inner()->width(), page->viewport()->width());
        QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
        QVERIFY(page->verticalScrollBar()->isVisible());
    }
}

void TestScrollPage::longer_results_can_be_scrolled_to_the_end() {
    ScrollPage* page = zh_page();
    // Every step has a result, with long lines after PET-CT and of the growth.
    fill_every_step(app->state());
    app->state().var(herder::uptake).set(qtext(code::intense));
    app->state().var(growth::vdt_second).set("9");
    app->state().var(growth::vdt_days).set("365");
    app->on_calc();
    // The last line of the page's results: the detail of the last step with a result.
    const FormDriver form(page->inner());
    QLabel* detail = nullptr;
    for (const Step step : kSteps) {
        QLabel* line = form.detail_line(step);
        QVERIFY(line);
        if (!line->text().isEmpty()) {
            detail = line;
        }
    }
    QVERIFY(detail);
    QVERIFY(!form.detail_line(&kHerderStep)->text().isEmpty());
    QVERIFY(!form.detail_line(&kGrowthStep)->text().isEmpty());
    // The lines kept their room for the results, and any longer text has been laid out by now:
    // the scroll range is the page's.
    QCOMPARE(page->verticalScrollBar()->maximum(),
             page->inner()->height() - page->viewport()->height());

    // Wheel down until the view stops moving.
    for (int previous = -1; previous != position(page);) {
        previous = position(page);
        wheel(page->viewport(), -120);
    }
    QCOMPARE(position(page), page->verticalScrollBar()->maximum());
    const QRect in_viewport(detail->mapTo(page->viewport(), QPoint(0, 0)), detail->size());
    QVERIFY(page->viewport()->rect().contains(in_viewport));
}

void TestScrollPage::keyboard_focus_comes_into_view() {
    // The follow-up's risk buttons, one under another: the first at the foot of the view, so
    // that the arrow key moves the focus to a button below it.
    ScrollPage* page = zh_page();
    const FormDriver form(page->inner());
    QList<QRadioButton*> buttons;
    for (const std::string_view code : fleischner::risk.codes) {
        QRadioButton* button = form.choice(fleischner::risk, code);
        QVERIFY(button);
        buttons.append(button);
    }
    QVERIFY(buttons.size() > 1);
    const auto in_view = [page](QWidget* widget) {
        const QRect rect(widget->mapTo(page->viewport(), QPoint(0, 0)), widget->size());
        return page->viewport()->rect().contains(rect);
    };
    const int first_bottom = buttons[0]->mapTo(page->inner(), QPoint(0, buttons[0]->height())).y();
    page->verticalScrollBar()->setValue(first_bottom - page->viewport()->height());
    QVERIFY(in_view(buttons[0]) && !in_view(buttons[1]));
    buttons[0]->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < buttons.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), buttons[i]);
        QVERIFY(in_view(buttons[i]));
    }
}

QTEST_MAIN(TestScrollPage)
#include "test_scroll_page.moc"
