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

#include "form_driver.h"
#include "steps/brock/brock_texts.h"
#include "steps/fleischner/fleischner_texts.h"
#include "steps/herder/herder_texts.h"
#include "steps/step_list.h"
#include "text/texts.h"
#include "window/announcer.h"
#include "window/app.h"
#include "window/qt_text.h"
#include "window_fixture.h"

using namespace pelmira;

namespace {
// The result lines that the default inputs give, as the tables word them.
QString brock_result(Language language) {
    return QString::fromStdString(brock_texts(language).result.fill("1.62"));
}
QString fleischner_result(Language language) {
    const FleischnerTexts& t = fleischner_texts(language);
    return QString::fromStdString(t.result.fill(t.type_solid, t.single, t.size_6_to_8_mm));
}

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
    // The result lines with a result, of both pages, the Chinese page's first, each step's in
    // page order.
    QList<QObject*> result_lines_with_text() const {
        QList<QObject*> lines;
        for (const Language language : {Language::zh, Language::en}) {
            const FormDriver form(&app->page(language));
            for (const Step step : kSteps) {
                QLabel* line = form.result_line(step);
                if (!line->text().isEmpty()) {
                    lines.append(line);
                }
            }
        }
        return lines;
    }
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
    // which needs no inputs of its own, has one yet; after PET-CT and the growth have none.
    for (const Language language : {Language::zh, Language::en}) {
        const FormDriver form(&app->page(language));
        QCOMPARE(form.result_line(&kBrockStep)->text(), brock_result(language));
        QCOMPARE(form.result_line(&kFleischnerStep)->text(), fleischner_result(language));
        QVERIFY(form.result_line(&kHerderStep)->text().isEmpty());
        QVERIFY(form.result_line(&kGrowthStep)->text().isEmpty());
    }
    QCOMPARE(named, result_lines_with_text());

    // With a result for every step, each page's result lines in page order.
    app->state().var(herder::uptake).set(qtext(code::absent));
    app->state().var(growth::vdt_first).set("8");
    app->state().var(growth::vdt_second).set("8");
    app->state().var(growth::vdt_days).set("30");
    app->on_calc();
    named.clear();
    app->on_calc();
    for (const Language language : {Language::zh, Language::en}) {
        const FormDriver form(&app->page(language));
        QVERIFY(!form.result_line(&kHerderStep)->text().isEmpty());
        QVERIFY(!form.result_line(&kGrowthStep)->text().isEmpty());
    }
    QCOMPARE(named, result_lines_with_text());
}

void TestResultAnnouncement::the_asking_section_is_spoken_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<Step>("section");
    QTest::addColumn<bool>("with_pet_ct");
    QTest::addColumn<QString>("expected");
    QTest::newRow("form, Chinese") << 0 << kSteps.front() << false << brock_result(Language::zh);
    QTest::newRow("form, English") << 1 << kSteps.front() << false << brock_result(Language::en);
    QTest::newRow("after PET-CT, English")
        << 1 << &kHerderStep << true
        << QString::fromStdString(herder_texts(Language::en).result.fill("0.97"));
    // A section without lines of its own: the Brock estimate, which every Calculate writes.
    QTest::newRow("after PET-CT not done, Chinese")
        << 0 << &kHerderStep << false << brock_result(Language::zh);
    QTest::newRow("follow-up, Chinese")
        << 0 << &kFleischnerStep << false << fleischner_result(Language::zh);
}

void TestResultAnnouncement::the_asking_section_is_spoken() {
    QFETCH(int, page);
    QFETCH(Step, section);
    QFETCH(bool, with_pet_ct);
    QFETCH(QString, expected);
    if (with_pet_ct) {
        app->state().var(herder::uptake).set(qtext(code::absent));
    }
    app->notebook->setCurrentIndex(page);
    QPushButton* calculate = FormDriver(page_at(page)).calculate(section);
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
    QCOMPARE(accessible->text(QAccessible::Name), brock_result(Language::zh));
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
    // The notice above the first section's lines, of each page.
    const Step first = kSteps.front();
    QCOMPARE(named, (QList<QObject*>{FormDriver(page_at(0)).out_of_date_notice(first),
                                     FormDriver(page_at(1)).out_of_date_notice(first)}));
    const QString zh_notice = qtext(texts_for(Language::zh).page.out_of_date_notice);
    const QString en_notice = qtext(texts_for(Language::en).page.out_of_date_notice);
    QCOMPARE(qobject_cast<QLabel*>(named[0])->text(), zh_notice);
    QCOMPARE(qobject_cast<QLabel*>(named[1])->text(), en_notice);
    QCOMPARE(spoken.size(), 1);
    QCOMPARE(spoken[0].first, page_at(1)->objectName());
    QCOMPARE(spoken[0].second, en_notice);
    // Reset brings the defaults back without telling of inputs changed.
    app->on_calc();
    app->state().age_var.set("63");
    app->on_reset();
    named.clear();
    spoken.clear();
    app->on_calc();
    app->on_reset();
    for (QObject* object : std::as_const(named)) {
        QVERIFY(qobject_cast<QLabel*>(object)->text() != en_notice);
        QVERIFY(qobject_cast<QLabel*>(object)->text() != zh_notice);
    }
    QCOMPARE(spoken.size(), 1);  // the result only
}

QTEST_MAIN(TestResultAnnouncement)
#include "test_result_announcement.moc"
