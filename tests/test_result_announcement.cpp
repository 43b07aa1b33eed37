// Screen readers hear of every new result. Calculate tells them of the result line of both
// pages, and speaks the result of the section that asked for it, in its page's language, through
// the page's announcer; the out-of-date notice is spoken once as it appears. A listening screen
// reader is stood in for through Qt's platform accessibility, which only Qt's private headers
// reach. What Orca really speaks is checked by tests/screen_reader/speaks_results.sh.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "window/announcer.h"
#include "window/app.h"
#include "window_fixture.h"

using namespace pelmira;

namespace {
// The labels whose name screen readers were told has changed, in order.
QList<QObject*> named;
// What the announcers gave screen readers to speak: the page's object name and the text.
QList<std::pair<QString, QString>> spoken;
}  // namespace

class TestResultAnnouncement : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void calculate_tells_of_every_result_line();
    void the_asking_section_is_spoken_data();
    void the_asking_section_is_spoken();
    void the_announcer_is_a_notification();
    void out_of_date_notice_is_announced();

private:
    QWidget* page_at(int index) const { return app->notebook->widget(index); }
};

void TestResultAnnouncement::init() {
    QVERIFY(open_window());
    // Events reach the handler only while a screen reader is taken to be listening.
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    named.clear();
    spoken.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::NameChanged && qobject_cast<QLabel*>(event->object())) {
            named.append(event->object());
        }
        // Orca speaks a notification as it turns showing.
        if (auto* announcer = qobject_cast<Announcer*>(event->object());
            announcer != nullptr && event->type() == QAccessible::ObjectShow) {
            spoken.append({announcer->parent()->objectName(), announcer->text()});
        }
    });
}

void TestResultAnnouncement::cleanup() {
    QAccessible::installUpdateHandler(nullptr);
    if (QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        accessibility->setActive(false);
    }
    app.reset();
}

void TestResultAnnouncement::calculate_tells_of_every_result_line() {
    // Each Calculate tells screen readers of the result lines on both pages, also when the text
    // stays the same.
    app->on_calc();
    named.clear();
    app->on_calc();
    // Only the lines with a result: of the steps after the Brock estimate only the follow-up,
    // which needs no inputs of its own, has one yet.
    QCOMPARE(named.size(), 4);
    QCOMPARE(qobject_cast<QLabel*>(named[0])->text(), QStringLiteral("惡性風險估計：1.62%"));
    QCOMPARE(qobject_cast<QLabel*>(named[1])->text(),
             QStringLiteral("Fleischner 2017：實性，單一，6–8 mm"));
    QCOMPARE(qobject_cast<QLabel*>(named[2])->text(),
             QStringLiteral("Estimated malignancy risk: 1.62%"));

    // With a result for every step, each page's four result lines in page order.
    app->state().var(herder::uptake).set("absent");
    app->state().var(growth::vdt_first).set("8");
    app->state().var(growth::vdt_second).set("8");
    app->state().var(growth::vdt_days).set("30");
    app->on_calc();
    named.clear();
    app->on_calc();
    QCOMPARE(named.size(), 8);
    QVERIFY(qobject_cast<QLabel*>(named[1])->text().startsWith(QStringLiteral("PET-CT 後")));
    QVERIFY(qobject_cast<QLabel*>(named[2])->text().startsWith(QStringLiteral("體積未增加")));
    QVERIFY(qobject_cast<QLabel*>(named[3])->text().startsWith(QStringLiteral("Fleischner")));
    QVERIFY(qobject_cast<QLabel*>(named[6])->text().startsWith(QStringLiteral("No volume")));
}

void TestResultAnnouncement::the_asking_section_is_spoken_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("with_pet_ct");
    QTest::addColumn<QString>("expected");
    QTest::newRow("form, Chinese") << 0 << "calculate" << false << "惡性風險估計：1.62%";
    QTest::newRow("form, English")
        << 1 << "calculate" << false << "Estimated malignancy risk: 1.62%";
    QTest::newRow("after PET-CT, English")
        << 1 << "herder_calculate" << true << "Malignancy risk after PET-CT (Herder): 0.97%";
    // A section without lines of its own: the Brock estimate, which every Calculate writes.
    QTest::newRow("after PET-CT not done, Chinese")
        << 0 << "herder_calculate" << false << "惡性風險估計：1.62%";
    QTest::newRow("follow-up, Chinese")
        << 0 << "fleischner_calculate" << false << "Fleischner 2017：實性，單一，6–8 mm";
}

void TestResultAnnouncement::the_asking_section_is_spoken() {
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(bool, with_pet_ct);
    QFETCH(QString, expected);
    if (with_pet_ct) {
        app->state().var(herder::uptake).set("absent");
    }
    app->notebook->setCurrentIndex(page);
    auto* calculate = page_at(page)->findChild<QPushButton*>(button);
    QVERIFY(calculate);
    calculate->click();
    // Once, on the page of the button, whose language it speaks.
    QCOMPARE(spoken.size(), 1);
    QCOMPARE(spoken[0].first, page_at(page)->objectName());
    QCOMPARE(spoken[0].second, expected);
    // Again with the same result: a screen reader hears each Calculate.
    calculate->click();
    QCOMPARE(spoken.size(), 2);
    QCOMPARE(spoken[1].second, expected);
}

void TestResultAnnouncement::the_announcer_is_a_notification() {
    // What Orca needs to speak it: the notification role, the text as its name, no keyboard
    // focus and nothing to see.
    app->on_calc();
    auto* announcer = page_at(0)->findChild<Announcer*>();
    QVERIFY(announcer);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("惡性風險估計：1.62%"));
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QCOMPARE(announcer->size(), QSize(0, 0));
    // Never shown: a tab switch that shows its page does not speak it again.
    QVERIFY(announcer->isHidden());
}

void TestResultAnnouncement::out_of_date_notice_is_announced() {
    // The first change after a result tells screen readers of the notice on both pages, once,
    // and speaks it once, on the page in front.
    app->on_calc();
    named.clear();
    spoken.clear();
    app->notebook->setCurrentIndex(1);
    app->state().age_var.set("61");
    app->state().age_var.set("62");
    QCOMPARE(named.size(), 2);
    QCOMPARE(qobject_cast<QLabel*>(named[0])->text(),
             QStringLiteral("輸入已變更，請按「計算」更新結果。"));
    QCOMPARE(qobject_cast<QLabel*>(named[1])->text(),
             QStringLiteral("Inputs changed: press Calculate to update the results."));
    QCOMPARE(spoken.size(), 1);
    QCOMPARE(spoken[0].first, page_at(1)->objectName());
    QCOMPARE(spoken[0].second,
             QStringLiteral("Inputs changed: press Calculate to update the results."));
    // Reset brings the defaults back without telling of inputs changed.
    app->on_calc();
    app->state().age_var.set("63");
    app->on_reset();
    named.clear();
    spoken.clear();
    app->on_calc();
    app->on_reset();
    for (QObject* object : std::as_const(named)) {
        QVERIFY(!qobject_cast<QLabel*>(object)->text().startsWith(QStringLiteral("Inputs")));
        QVERIFY(!qobject_cast<QLabel*>(object)->text().startsWith(QStringLiteral("輸入已變更")));
    }
    QCOMPARE(spoken.size(), 1);  // the result only
}

QTEST_MAIN(TestResultAnnouncement)
#include "test_result_announcement.moc"
