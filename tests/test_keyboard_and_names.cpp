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

#include "window/app.h"
#include "window/grouped_radio_button.h"
#include "window/language_page.h"
#include "window/screen_fit.h"
#include "window/scroll_page.h"
#include "window_fixture.h"
#include "window_test_helpers.h"

using namespace pelmira;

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
    LanguagePage& page_at(int index) { return app->page(index == 0 ? Language::zh : Language::en); }
    // The radio buttons of the group whose label reads `label`, in order.
    QList<GroupedRadioButton*> group(int page, const QString& label) {
        QList<GroupedRadioButton*> buttons;
        for (auto* button : page_at(page).findChildren<GroupedRadioButton*>()) {
            if (button->group_label() != nullptr && button->group_label()->text() == label) {
                buttons.append(button);
            }
        }
        return buttons;
    }
};

void TestKeyboardAndNames::radio_groups_are_named_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("buttons");
    QTest::newRow("sex") << 0 << "性別" << 2;
    QTest::newRow("size mode") << 0 << "大小輸入模式" << 2;
    QTest::newRow("type") << 0 << "結節型態" << 3;
    QTest::newRow("uptake") << 0 << "PET-CT 的 FDG 攝取" << 5;
    QTest::newRow("patient risk") << 0 << "病人風險" << 3;
    QTest::newRow("sex, English") << 1 << "Sex" << 2;
    QTest::newRow("type, English") << 1 << "Nodule type" << 3;
    QTest::newRow("patient risk, English") << 1 << "Patient risk" << 3;
}

void TestKeyboardAndNames::radio_groups_are_named() {
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(int, buttons);
    const QList<GroupedRadioButton*> members = group(page, label);
    QCOMPARE(members.size(), buttons);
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
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("form") << 0 << "calculate"
                          << "計算：Brock 惡性風險";
    QTest::newRow("after PET-CT") << 0 << "herder_calculate"
                                  << "計算：PET-CT 後（Herder）";
    QTest::newRow("after PET-CT, English") << 1 << "herder_calculate"
                                           << "Calculate: after PET-CT (Herder)";
    QTest::newRow("growth, English") << 1 << "growth_calculate"
                                     << "Calculate: growth between two scans";
    QTest::newRow("follow-up") << 0 << "fleischner_calculate"
                               << "計算：偶發結節的追蹤（Fleischner）";
}

void TestKeyboardAndNames::calculate_buttons_are_named() {
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, name);
    auto* calculate = page_at(page).findChild<QPushButton*>(button);
    QVERIFY(calculate);
    QCOMPARE(calculate->text(), page == 0 ? QStringLiteral("計算") : QStringLiteral("Calculate"));
    QCOMPARE(QAccessible::queryAccessibleInterface(calculate)->text(QAccessible::Name), name);
}

void TestKeyboardAndNames::enter_presses_a_push_button() {
    auto* calculate = page_at(0).findChild<QPushButton*>(QStringLiteral("calculate"));
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_Return);
    QCOMPARE(page_line(&page_at(0), "result_line")->text(), QStringLiteral("惡性風險估計：1.62%"));
    // Reset by the keypad's Enter on its button.
    app->state().age_var.set("70");
    for (QPushButton* button : page_at(0).findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("清除")) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        }
    }
    QCOMPARE(app->state().age_var.get(), QStringLiteral("60"));
    QCOMPARE(page_line(&page_at(0), "result_line")->text(),
             QStringLiteral("請輸入參數後按「計算」"));
}

void TestKeyboardAndNames::enter_on_a_choice_calculates_its_section_data() {
    QTest::addColumn<QString>("choice");  // a check box's name or a radio button's text
    QTest::addColumn<int>("step");
    QTest::newRow("family history") << "一等親肺癌家族史" << int(step_index(&kBrockStep));
    QTest::newRow("sex") << "女 (+0.6011)" << int(step_index(&kBrockStep));
    QTest::newRow("smoker") << "目前或曾經吸菸" << int(step_index(&kHerderStep));
    QTest::newRow("uptake") << "微弱（≤ 縱膈血池）" << int(step_index(&kHerderStep));
    QTest::newRow("patient risk") << "未指定" << int(step_index(&kFleischnerStep));
}

void TestKeyboardAndNames::enter_on_a_choice_calculates_its_section() {
    QFETCH(QString, choice);
    QFETCH(int, step);
    QAbstractButton* button = find_on<QCheckBox>(&page_at(0), choice);
    if (button == nullptr) {
        button = find_on<QRadioButton>(&page_at(0), choice);
    }
    QVERIFY(button);
    const bool checked = button->isChecked();
    QSignalSpy asked(&page_at(0), &LanguagePage::calculate_requested);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0][0].value<Step>(), kSteps[std::size_t(step)]);
    // Enter calculates; it does not tick or pick.
    QCOMPARE(button->isChecked(), checked);
    QVERIFY(
        page_line(&page_at(0), "result_line")->text().startsWith(QStringLiteral("惡性風險估計")));
    QCOMPARE(QApplication::focusWidget(), button);
}

void TestKeyboardAndNames::arrow_keys_move_within_a_group_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Side by side: Up and Down move along the row as Left and Right do.
    QTest::newRow("sex, Down") << "性別" << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("sex, Right") << "性別" << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("sex, Up round to the last") << "性別" << 0 << int(Qt::Key_Up) << 1;
    QTest::newRow("type, Down") << "結節型態" << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("type, Down round to the first") << "結節型態" << 2 << int(Qt::Key_Down) << 0;
    QTest::newRow("type, Left") << "結節型態" << 1 << int(Qt::Key_Left) << 0;
    // One under another: Left and Right move as Up and Down do.
    QTest::newRow("uptake, Right") << "PET-CT 的 FDG 攝取" << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("uptake, Up") << "PET-CT 的 FDG 攝取" << 3 << int(Qt::Key_Up) << 2;
    QTest::newRow("risk, Down round") << "病人風險" << 2 << int(Qt::Key_Down) << 0;
}

void TestKeyboardAndNames::arrow_keys_move_within_a_group() {
    QFETCH(QString, label);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    const QList<GroupedRadioButton*> buttons = group(0, label);
    QVERIFY(buttons.size() > std::max(from, to));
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
    QLineEdit* later = page_at(0).entry_for(app->state().var(growth::vdt_second));
    QCOMPARE(messages[0].beside, static_cast<const QWidget*>(later));

    app->show_message = show_message_box;
    QRect box_frame, field;
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        box_frame = box->frameGeometry();
        QLineEdit* entry = page_at(0).entry_for(app->state().var(growth::vdt_second));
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
        // Brock, growth and the follow-up show lines; after PET-CT (not done) shows none.
        for (const auto& [prefix, shown] :
             {std::pair{"", true}, {"herder_", false}, {"growth_", true}, {"fleischner_", true}}) {
            auto* notice = page_at(page).findChild<QLabel*>(QString::fromLatin1(prefix) +
                                                            QStringLiteral("out_of_date_notice"));
            QVERIFY(notice);
            QCOMPARE(notice->isVisibleTo(&page_at(page)), shown);
            QCOMPARE(notice->text(), page == 0
                                         ? QStringLiteral("輸入已變更，請按「計算」更新結果。")
                                         : QStringLiteral("Inputs changed: press Calculate "
                                                          "to update the results."));
            // Above the section's lines.
            QLabel* result =
                page_line(&page_at(page), (std::string(prefix) + "result_line").c_str());
            QVERIFY(notice->mapTo(&page_at(page), QPoint(0, 0)).y() <
                    result->mapTo(&page_at(page), QPoint(0, 0)).y());
        }
    }
    app->on_calc();
    for (QLabel* notice : page_at(0).findChildren<QLabel*>()) {
        if (notice->objectName().endsWith(QLatin1String("out_of_date_notice"))) {
            QVERIFY(!notice->isVisibleTo(&page_at(0)));
        }
    }
}

QTEST_MAIN(TestKeyboardAndNames)
#include "test_keyboard_and_names.moc"
