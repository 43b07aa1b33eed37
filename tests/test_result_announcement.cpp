// Screen readers hear of every new result: Calculate announces the result line of both pages.
// A listening screen reader is stood in for through Qt's platform accessibility, which only Qt's
// private headers reach.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "window/app.h"
#include "window_fixture.h"

using namespace pelmira;

namespace {
// The objects whose name screen readers were told has changed, in order.
QList<QObject*> named;
}  // namespace

class TestResultAnnouncement : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void calculate_announces_the_result();
    void out_of_date_notice_is_announced();
};

void TestResultAnnouncement::init() {
    QVERIFY(open_window());
    // Events reach the handler only while a screen reader is taken to be listening.
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    named.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::NameChanged) {
            named.append(event->object());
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

void TestResultAnnouncement::calculate_announces_the_result() {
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
    app->state().uptake_var.set("absent");
    app->state().vdt_first_var.set("8");
    app->state().vdt_second_var.set("8");
    app->state().vdt_days_var.set("30");
    app->on_calc();
    named.clear();
    app->on_calc();
    QCOMPARE(named.size(), 8);
    QVERIFY(qobject_cast<QLabel*>(named[1])->text().startsWith(QStringLiteral("PET-CT 後")));
    QVERIFY(qobject_cast<QLabel*>(named[2])->text().startsWith(QStringLiteral("體積未增加")));
    QVERIFY(qobject_cast<QLabel*>(named[3])->text().startsWith(QStringLiteral("Fleischner")));
    QVERIFY(qobject_cast<QLabel*>(named[6])->text().startsWith(QStringLiteral("No volume")));
}

void TestResultAnnouncement::out_of_date_notice_is_announced() {
    // The first change after a result tells screen readers of the notice on both pages, once.
    app->on_calc();
    named.clear();
    app->state().age_var.set("61");
    app->state().age_var.set("62");
    QCOMPARE(named.size(), 2);
    QCOMPARE(qobject_cast<QLabel*>(named[0])->text(),
             QStringLiteral("輸入已變更，請按「計算」更新結果。"));
    QCOMPARE(qobject_cast<QLabel*>(named[1])->text(),
             QStringLiteral("Inputs changed: press Calculate to update the results."));
    // Reset brings the defaults back without telling of inputs changed.
    app->on_calc();
    app->state().age_var.set("63");
    app->on_reset();
    named.clear();
    app->on_calc();
    app->on_reset();
    for (QObject* object : std::as_const(named)) {
        QVERIFY(!qobject_cast<QLabel*>(object)->text().startsWith(QStringLiteral("Inputs")));
        QVERIFY(!qobject_cast<QLabel*>(object)->text().startsWith(QStringLiteral("輸入已變更")));
    }
}

QTEST_MAIN(TestResultAnnouncement)
#include "test_result_announcement.moc"
