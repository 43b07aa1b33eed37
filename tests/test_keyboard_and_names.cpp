// What a user who works by keyboard or screen reader meets: every radio group is announced with
// its label, every section's Calculate button with its section; Enter presses a focused button and
// calculates from a focused check box or radio button; the arrow keys move the choice within a
// radio group and never scroll the page; the error box opens beside the field at fault; the
// out-of-date notice stands above the lines of every section that shows lines.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "form_driver.h"
#include "steps/brock/brock_texts.h"
#include "steps/fleischner/fleischner_texts.h"
#include "steps/growth/growth_texts.h"
#include "steps/herder/herder_texts.h"
#include "steps/step_list.h"
#include "text/texts.h"
#include "window/app.h"
#include "window/grouped_radio_button.h"
#include "window/language_page.h"
#include "window/qt_text.h"
#include "window/screen_fit.h"
#include "window/scroll_page.h"
#include "window_fixture.h"
#include "window_test_helpers.h"

using namespace pelmira;

namespace {

// A tick box by its field (no code), or a radio button by its field and one of its codes.
struct ChoiceOnPage {
    FormField field;
    std::string_view code;
};

QAbstractButton* button_for(const FormDriver& form, const ChoiceOnPage& choice) {
    if (const auto* flag = std::get_if<const FlagField*>(&choice.field)) {
        return form.check(**flag);
    }
    return form.choice(*std::get<const TextField*>(choice.field), choice.code);
}

QString page_label(Language language, Text PageTexts::*label) {
    return qtext(texts_for(language).page.*label);
}

QString brock_result(Language language) {
    return QString::fromStdString(brock_texts(language).result.fill("1.62"));
}

}  // namespace

Q_DECLARE_METATYPE(ChoiceOnPage)
Q_DECLARE_METATYPE(const pelmira::TextField*)

class TestKeyboardAndNames : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    void init() { QVERIFY(open_window()); }
    void cleanup() { app.reset(); }

    void radio_groups_are_named_data();
    void radio_groups_are_named();
    void calculate_buttons_are_named_data();
    void calculate_buttons_are_named();
    void enter_presses_a_push_button();
    void enter_on_a_choice_calculates_its_section_data();
    void enter_on_a_choice_calculates_its_section();
    void arrow_keys_move_within_a_group_data();
    void arrow_keys_move_within_a_group();
    void error_box_opens_beside_the_field();
    void box_placement_data();
    void box_placement();
    void out_of_date_notice_above_every_section_with_lines();

private:
    static Language language_at(int index) { return index == 0 ? Language::zh : Language::en; }
    LanguagePage& page_at(int index) { return app->page(language_at(index)); }
    // The radio buttons of `field`, one for each of its codes, in the order it shows them; a
    // null for a code without its button.
    QList<QRadioButton*> group(int page, const TextField& field) {
        const FormDriver form(&page_at(page));
        QList<QRadioButton*> buttons;
        for (const std::string_view code : field.codes) {
            buttons.append(form.choice(field, code));
        }
        return buttons;
    }
};

void TestKeyboardAndNames::radio_groups_are_named_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<const TextField*>("field");
    QTest::addColumn<QString>("label");
    const Language zh = Language::zh;
    const Language en = Language::en;
    QTest::newRow("sex") << 0 << &field::sex << page_label(zh, &PageTexts::sex_label);
    QTest::newRow("size mode") << 0 << &field::size_mode
                               << page_label(zh, &PageTexts::size_mode_label);
    QTest::newRow("type") << 0 << &field::type << page_label(zh, &PageTexts::type_label);
    QTest::newRow("uptake") << 0 << &herder::uptake << qtext(herder_texts(zh).uptake_label);
    QTest::newRow("patient risk") << 0 << &fleischner::risk
                                  << qtext(fleischner_texts(zh).risk_label);
    QTest::newRow("sex, English") << 1 << &field::sex << page_label(en, &PageTexts::sex_label);
    QTest::newRow("type, English") << 1 << &field::type << page_label(en, &PageTexts::type_label);
    QTest::newRow("patient risk, English")
        << 1 << &fleischner::risk << qtext(fleischner_texts(en).risk_label);
}

void TestKeyboardAndNames::radio_groups_are_named() {
    QFETCH(int, page);
    QFETCH(const TextField*, field);
    QFETCH(QString, label);
    // One button for each code of the field, all under one label, which reads the field's
    // label; no other button of the page is under it.
    const QList<QRadioButton*> buttons = group(page, *field);
    QVERIFY(!buttons.isEmpty());
    QList<GroupedRadioButton*> members;
    for (QRadioButton* button : buttons) {
        auto* grouped = qobject_cast<GroupedRadioButton*>(button);
        QVERIFY(grouped && grouped->group_label());
        QCOMPARE(grouped->group_label(),
                 qobject_cast<GroupedRadioButton*>(buttons[0])->group_label());
        members.append(grouped);
    }
    QCOMPARE(members[0]->group_label()->text(), label);
    qsizetype under_label = 0;
    for (auto* button : page_at(page).findChildren<GroupedRadioButton*>()) {
        under_label += button->group_label() == members[0]->group_label() ? 1 : 0;
    }
    QCOMPARE(under_label, members.size());
    for (GroupedRadioButton* button : members) {
        // A screen reader finds the group's label among the button's labels, and still the
        // button's own text as its name, its role and its state.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::RadioButton);
        QCOMPARE(accessible->text(QAccessible::Name), button->text());
        QCOMPARE(accessible->state().checked, button->isChecked());
        bool labelled = false;
        for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
            labelled |= other->object() == button->group_label();
        }
        QVERIFY2(labelled, qPrintable(button->text()));
        // Where there are no relations (UI Automation), the label is the button's help text.
        QCOMPARE(accessible->text(QAccessible::Help), label);
    }
    // Every radio button of the page belongs to a named group.
    for (QRadioButton* button : page_at(page).findChildren<QRadioButton*>()) {
        auto* grouped = qobject_cast<GroupedRadioButton*>(button);
        QVERIFY2(grouped && grouped->group_label(), qPrintable(button->text()));
    }
}

void TestKeyboardAndNames::calculate_buttons_are_named_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<Step>("section");
    QTest::addColumn<QString>("name");
    const Language zh = Language::zh;
    const Language en = Language::en;
    QTest::newRow("form") << 0 << &kBrockStep << qtext(brock_texts(zh).page.calculate_name);
    QTest::newRow("after PET-CT") << 0 << &kHerderStep
                                  << qtext(herder_texts(zh).page.calculate_name);
    QTest::newRow("after PET-CT, English")
        << 1 << &kHerderStep << qtext(herder_texts(en).page.calculate_name);
    QTest::newRow("growth, English")
        << 1 << &kGrowthStep << qtext(growth_texts(en).page.calculate_name);
    QTest::newRow("follow-up") << 0 << &kFleischnerStep
                               << qtext(fleischner_texts(zh).page.calculate_name);
}

void TestKeyboardAndNames::calculate_buttons_are_named() {
    QFETCH(int, page);
    QFETCH(Step, section);
    QFETCH(QString, name);
    QPushButton* calculate = FormDriver(&page_at(page)).calculate(section);
    QVERIFY(calculate);
    // Every section's button shows the page's one text; its accessible name tells which it is.
    QCOMPARE(calculate->text(), page_label(language_at(page), &PageTexts::calculate));
    QCOMPARE(QAccessible::queryAccessibleInterface(calculate)->text(QAccessible::Name), name);
}

void TestKeyboardAndNames::enter_presses_a_push_button() {
    const FormDriver form(&page_at(0));
    QPushButton* calculate = form.calculate(kSteps.front());
    QVERIFY(calculate);
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_Return);
    QCOMPARE(form.result_line(kSteps.front())->text(), brock_result(Language::zh));
    // Reset by the keypad's Enter on its button.
    app->state().var(field::age).set("70");
    QPushButton* reset = page_button(page_at(0), &PageTexts::reset);
    QVERIFY(reset);
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(app->state().var(field::age).get(), qtext(field::age.default_text));
    QCOMPARE(form.result_line(kSteps.front())->text(),
             page_label(Language::zh, &PageTexts::result_initial));
}

void TestKeyboardAndNames::enter_on_a_choice_calculates_its_section_data() {
    QTest::addColumn<ChoiceOnPage>("choice");
    QTest::addColumn<Step>("step");
    QTest::newRow("family history") << ChoiceOnPage{&field::family_history, {}} << &kBrockStep;
    QTest::newRow("sex") << ChoiceOnPage{&field::sex, code::female} << &kBrockStep;
    QTest::newRow("smoker") << ChoiceOnPage{&herder::smoker, {}} << &kHerderStep;
    QTest::newRow("uptake") << ChoiceOnPage{&herder::uptake, code::faint} << &kHerderStep;
    QTest::newRow("patient risk") << ChoiceOnPage{&fleischner::risk, code::unspecified}
                                  << &kFleischnerStep;
}

void TestKeyboardAndNames::enter_on_a_choice_calculates_its_section() {
    QFETCH(ChoiceOnPage, choice);
    QFETCH(Step, step);
    const FormDriver form(&page_at(0));
    QAbstractButton* button = button_for(form, choice);
    QVERIFY(button);
    const bool checked = button->isChecked();
    QSignalSpy asked(&page_at(0), &LanguagePage::calculate_requested);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0][0].value<Step>(), step);
    // Enter calculates; it does not tick or pick.
    QCOMPARE(button->isChecked(), checked);
    QCOMPARE(form.result_line(kSteps.front())->text(), brock_result(Language::zh));
    QCOMPARE(QApplication::focusWidget(), button);
}

void TestKeyboardAndNames::arrow_keys_move_within_a_group_data() {
    QTest::addColumn<const TextField*>("field");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // The last button of a group, to go round to and from.
    const int last_sex = int(field::sex.codes.size()) - 1;
    const int last_type = int(field::type.codes.size()) - 1;
    const int last_risk = int(fleischner::risk.codes.size()) - 1;
    // Side by side: Up and Down move along the row as Left and Right do.
    QTest::newRow("sex, Down") << &field::sex << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("sex, Right") << &field::sex << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("sex, Up round to the last") << &field::sex << 0 << int(Qt::Key_Up) << last_sex;
    QTest::newRow("type, Down") << &field::type << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("type, Down round to the first")
        << &field::type << last_type << int(Qt::Key_Down) << 0;
    QTest::newRow("type, Left") << &field::type << 1 << int(Qt::Key_Left) << 0;
    // One under another: Left and Right move as Up and Down do.
    QTest::newRow("uptake, Right") << &herder::uptake << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("uptake, Up") << &herder::uptake << 3 << int(Qt::Key_Up) << 2;
    QTest::newRow("risk, Down round") << &fleischner::risk << last_risk << int(Qt::Key_Down) << 0;
}

void TestKeyboardAndNames::arrow_keys_move_within_a_group() {
    QFETCH(const TextField*, field);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    const QList<QRadioButton*> buttons = group(0, *field);
    QVERIFY(buttons.size() > std::max(from, to));
    QVERIFY(!buttons.contains(nullptr));
    buttons[from]->click();
    buttons[from]->setFocus();
    // The whole group in view: the page then has no reason to move.
    page_at(0).scroll_page()->ensureWidgetVisible(buttons.last());
    page_at(0).scroll_page()->ensureWidgetVisible(buttons.first());
    QScrollBar* vertical = page_at(0).scroll_page()->verticalScrollBar();
    QScrollBar* horizontal = page_at(0).scroll_page()->horizontalScrollBar();
    const int top = vertical->value();
    const int left = horizontal->value();
    QTest::keyClick(buttons[from], Qt::Key(key));
    QVERIFY(buttons[to]->isChecked());
    QCOMPARE(QApplication::focusWidget(), buttons[to]);
    // The page stays where it was.
    QCOMPARE(vertical->value(), top);
    QCOMPARE(horizontal->value(), left);
}

void TestKeyboardAndNames::error_box_opens_beside_the_field() {
    // The box is told which entry is at fault, and a real box stands beside it, not over it.
    app->state().var(growth::vdt_first).set("8");
    app->state().var(growth::vdt_days).set("30");
    app->on_calc();
    QCOMPARE(messages.size(), 1);
    QLineEdit* later = FormDriver(&page_at(0)).entry(growth::vdt_second);
    QVERIFY(later);
    QCOMPARE(messages[0].beside, static_cast<const QWidget*>(later));

    app->show_message = show_message_box;
    QRect box_frame, field;
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        box_frame = box->frameGeometry();
        QLineEdit* entry = FormDriver(&page_at(0)).entry(growth::vdt_second);
        field = QRect(entry->mapToGlobal(QPoint(0, 0)), entry->size());
        box->close();
    });
    app->on_calc();
    QVERIFY(!box_frame.isEmpty());
    QVERIFY2(!box_frame.intersects(field), "the box covers the field at fault");
    QVERIFY(app->screen()->availableGeometry().contains(box_frame));
}

void TestKeyboardAndNames::box_placement_data() {
    QTest::addColumn<QRect>("field");
    QTest::addColumn<QPoint>("expected");
    // A box of 300×200 on a screen of 1000×800.
    QTest::newRow("room on the right") << QRect(100, 100, 100, 20) << QPoint(208, 100);
    QTest::newRow("no room on the right") << QRect(800, 100, 150, 20) << QPoint(492, 100);
    QTest::newRow("near the bottom: moved up, still beside")
        << QRect(100, 750, 100, 20) << QPoint(208, 600);
    QTest::newRow("a field as wide as the screen: below it")
        << QRect(0, 100, 1000, 20) << QPoint(0, 128);
    QTest::newRow("wide and low: above it") << QRect(0, 700, 1000, 20) << QPoint(0, 492);
}

void TestKeyboardAndNames::box_placement() {
    QFETCH(QRect, field);
    QFETCH(QPoint, expected);
    const QRect available(0, 0, 1000, 800);
    const QSize box(300, 200);
    const QPoint at = place_beside(field, box, available);
    QCOMPARE(at, expected);
    QVERIFY(available.contains(QRect(at, box)));
    QVERIFY(!QRect(at, box).intersects(field));
}

void TestKeyboardAndNames::out_of_date_notice_above_every_section_with_lines() {
    app->state().var(growth::vdt_first).set("8");
    app->state().var(growth::vdt_second).set("10");
    app->state().var(growth::vdt_days).set("90");
    app->on_calc();
    app->state().age_var.set("61");
    for (int page = 0; page < 2; ++page) {
        // In front, so that its layout is done.
        app->notebook->setCurrentIndex(page);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const FormDriver form(&page_at(page));
        // Brock, growth and the follow-up show lines; after PET-CT (not done) shows none.
        QVERIFY(form.result_line(&kHerderStep)->text().isEmpty());
        QVERIFY(!form.result_line(&kGrowthStep)->text().isEmpty());
        for (const Step step : kSteps) {
            QLabel* notice = form.out_of_date_notice(step);
            QLabel* result = form.result_line(step);
            QVERIFY(notice && result);
            const bool shown = !result->text().isEmpty();
            QCOMPARE(notice->isVisibleTo(&page_at(page)), shown);
            QCOMPARE(notice->text(), page_label(language_at(page), &PageTexts::out_of_date_notice));
            // Above the section's lines.
            QVERIFY(notice->mapTo(&page_at(page), QPoint(0, 0)).y() <
                    result->mapTo(&page_at(page), QPoint(0, 0)).y());
        }
    }
    app->on_calc();
    for (const Step step : kSteps) {
        QVERIFY(!FormDriver(&page_at(0)).out_of_date_notice(step)->isVisibleTo(&page_at(0)));
    }
}

QTEST_MAIN(TestKeyboardAndNames)
#include "test_keyboard_and_names.moc"
