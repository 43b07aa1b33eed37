// The window's sections after the Brock result: the risk after PET-CT and the growth between two
// scans, on both pages over the shared input state, driven through the widgets as a user would.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "window/app.h"
#include "window/scroll_page.h"
#include "window/wrap_label.h"
#include "window_fixture.h"
#include "window_test_helpers.h"

using namespace pelmira;

namespace {

// The lines of the steps after the Brock estimate, by object name.
constexpr std::array kPathwayLines = {"herder_result_line", "herder_advice_line",
                                      "herder_detail_line", "growth_result_line",
                                      "growth_advice_line", "growth_detail_line"};
// Every result line of a page, in the order of the page.
constexpr std::array kAllLines = {"result_line",
                                  "advice_line",
                                  "detail_line",
                                  "herder_result_line",
                                  "herder_advice_line",
                                  "herder_detail_line",
                                  "growth_result_line",
                                  "growth_advice_line",
                                  "growth_detail_line",
                                  "fleischner_result_line",
                                  "fleischner_advice_line",
                                  "fleischner_detail_line"};

}  // namespace

class TestPathwayWindow : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sections_start_empty_then_show_their_lines();
    void entries_are_shared_between_pages_data();
    void entries_are_shared_between_pages();
    void buttons_and_unit_are_shared();
    void every_calculate_button_fills_every_step_data();
    void every_calculate_button_fills_every_step();
    void enter_in_a_growth_entry_calculates_data();
    void enter_in_a_growth_entry_calculates();
    void growth_error_leaves_every_line_as_it_was_data();
    void growth_error_leaves_every_line_as_it_was();
    void steps_without_inputs_empty_their_lines();
    void reset_restores_the_pathway_defaults();
    void copy_takes_every_step_in_order();
    void fields_are_named_for_screen_readers();
    void form_fits_the_usual_width_data();
    void form_fits_the_usual_width();
    void uptake_is_a_radio_group();
    void follow_up_risk_is_shared_and_reset();

private:
    QWidget* page(int index) { return app->notebook->widget(index); }
    QWidget* zh() { return page(0); }
    QWidget* en() { return page(1); }
    QString line(int index, const char* name) { return page_line(page(index), name)->text(); }
    QStringList lines_of(int index) {
        QStringList lines;
        for (const char* name : kAllLines) {
            lines.append(line(index, name));
        }
        return lines;
    }
};

void TestPathwayWindow::initTestCase() {
    QVERIFY(hide_pictures());
}

void TestPathwayWindow::cleanupTestCase() {
    show_pictures_again();
}

void TestPathwayWindow::init() {
    QVERIFY(open_window());
}

void TestPathwayWindow::cleanup() {
    app.reset();
    QGuiApplication::clipboard()->clear();
}

void TestPathwayWindow::sections_start_empty_then_show_their_lines() {
    QVERIFY(find_on<QLabel>(zh(), "PET-CT 後：Herder 模型"));
    QVERIFY(find_on<QLabel>(zh(), "兩次掃描間的生長：體積倍增時間"));
    QVERIFY(find_on<QLabel>(en(), "After PET-CT: Herder model"));
    QVERIFY(find_on<QLabel>(en(), "Growth between two scans: volume doubling time"));
    // Without a result a section's lines are empty, keeping their room for the result.
    for (int index : {0, 1}) {
        for (const char* name : kPathwayLines) {
            QVERIFY2(page_line(page(index), name), name);
            QCOMPARE(line(index, name), QString());
            QVERIFY2(page_line(page(index), name)->isVisibleTo(page(index)), name);
        }
    }
    QVERIFY(find_on<QRadioButton>(zh(), "未做 PET-CT")->isChecked());
    QVERIFY(find_on<QRadioButton>(en(), "PET-CT not done")->isChecked());

    // With results, the sections stand between the Brock detail line and the disclaimer (on the
    // page in front, which is laid out).
    fill_every_step(app->state());
    app->on_calc();
    const auto top = [this](const char* name) {
        QLabel* line = page_line(zh(), name);
        return line->isVisibleTo(zh()) ? line->mapTo(zh(), QPoint()).y() : -1;
    };
    QLabel* disclaimer = find_on<QLabel>(zh(), "本評估僅做為一般性參考，無法取代臨床判斷。");
    QVERIFY(top("detail_line") < top("herder_result_line"));
    QVERIFY(top("herder_detail_line") < top("growth_result_line"));
    QVERIFY(top("growth_detail_line") < disclaimer->mapTo(zh(), QPoint()).y());
}

void TestPathwayWindow::entries_are_shared_between_pages_data() {
    QTest::addColumn<QString>("zh_name");
    QTest::addColumn<QString>("en_name");
    QTest::addColumn<QString>("field");
    QTest::newRow("earlier size") << "前次大小"
                                  << "Earlier size"
                                  << "first";
    QTest::newRow("later size") << "本次大小"
                                << "Later size"
                                << "second";
    QTest::newRow("interval") << "間隔（天）"
                              << "Interval (days)"
                              << "days";
}

void TestPathwayWindow::entries_are_shared_between_pages() {
    QFETCH(QString, zh_name);
    QFETCH(QString, en_name);
    QFETCH(QString, field);
    auto* zh_entry = find_on<QLineEdit>(zh(), zh_name);
    auto* en_entry = find_on<QLineEdit>(en(), en_name);
    QVERIFY(zh_entry && en_entry);
    InputState& state = app->state();
    TextVar* var = field == "first"    ? &state.var(growth::vdt_first)
                   : field == "second" ? &state.var(growth::vdt_second)
                                       : &state.var(growth::vdt_days);
    QTest::keyClicks(en_entry, "12.5");
    QCOMPARE(zh_entry->text(), QStringLiteral("12.5"));
    QCOMPARE(var->get(), QStringLiteral("12.5"));
    zh_entry->selectAll();
    type_text(zh_entry, QStringLiteral("９"));
    QCOMPARE(en_entry->text(), QStringLiteral("９"));
}

void TestPathwayWindow::buttons_and_unit_are_shared() {
    InputState& state = app->state();
    find_on<QCheckBox>(en(), "Current or former smoker")->click();
    QVERIFY(state.var(herder::smoker).get());
    QVERIFY(find_on<QCheckBox>(zh(), "目前或曾經吸菸")->isChecked());
    find_on<QCheckBox>(zh(), "胸腔外癌症病史（診斷已超過 5 年）")->click();
    QVERIFY(state.var(herder::extrathoracic_cancer).get());
    QVERIFY(find_on<QCheckBox>(en(), "Extrathoracic cancer diagnosed more than 5 years ago")
                ->isChecked());

    const QList<std::pair<QString, QString>> uptakes{
        {"無攝取（與背景肺組織相同）", "Absent (as background lung)"},
        {"微弱（≤ 縱膈血池）", "Faint (≤ mediastinal blood pool)"},
        {"中等（> 縱膈血池）", "Moderate (> mediastinal blood pool)"},
        {"強烈（明顯高於縱膈血池）", "Intense (well above mediastinal blood pool)"},
        {"未做 PET-CT", "PET-CT not done"}};
    const QStringList codes{"absent", "faint", "moderate", "intense", "not-done"};
    for (qsizetype i = 0; i < uptakes.size(); ++i) {
        const bool from_zh = i % 2 == 0;
        auto* clicked = find_on<QRadioButton>(from_zh ? zh() : en(),
                                              from_zh ? uptakes[i].first : uptakes[i].second);
        auto* twin = find_on<QRadioButton>(from_zh ? en() : zh(),
                                           from_zh ? uptakes[i].second : uptakes[i].first);
        QVERIFY(clicked && twin);
        clicked->click();
        QCOMPARE(state.var(herder::uptake).get(), codes[i]);
        QVERIFY(twin->isChecked());
    }

    auto* zh_unit = find_on<QComboBox>(zh(), "單位（兩次大小）");
    auto* en_unit = find_on<QComboBox>(en(), "Unit (both sizes)");
    QVERIFY(zh_unit && en_unit);
    QVERIFY(!zh_unit->isEditable());
    QStringList units;
    for (int i = 0; i < en_unit->count(); ++i) {
        units.append(en_unit->itemText(i));
    }
    QCOMPARE(units, QStringList({"mm", "cm", "mm³", "cm³"}));
    QCOMPARE(en_unit->currentText(), QStringLiteral("mm"));
    zh_unit->setCurrentIndex(3);
    emit zh_unit->activated(3);
    QCOMPARE(state.var(growth::vdt_unit).get(), QStringLiteral("cm³"));
    QCOMPARE(en_unit->currentText(), QStringLiteral("cm³"));
}

void TestPathwayWindow::every_calculate_button_fills_every_step_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("button");
    for (int page : {0, 1}) {
        for (int button : {0, 1, 2, 3}) {
            const QByteArray name = QByteArray(page == 0 ? "Chinese" : "English") +
                                    " page, button " + QByteArray::number(button + 1);
            QTest::newRow(name.constData()) << page << button;
        }
    }
}

void TestPathwayWindow::every_calculate_button_fills_every_step() {
    QFETCH(int, page);
    QFETCH(int, button);
    fill_every_step(app->state());
    app->notebook->setCurrentIndex(page);
    const QList<QPushButton*> buttons = calculate_buttons_of(this->page(page));
    QCOMPARE(buttons.size(), 4);
    buttons[button]->click();
    QVERIFY(messages.isEmpty());
    QCOMPARE(line(0, "herder_result_line"), QStringLiteral("PET-CT 後惡性風險（Herder）：52.92%"));
    QCOMPARE(line(1, "herder_result_line"),
             QStringLiteral("Malignancy risk after PET-CT (Herder): 52.92%"));
    QCOMPARE(line(1, "herder_advice_line"),
             QStringLiteral("Herder: Intermediate risk (10–70%). Consider image-guided biopsy, "
                            "weighing individual risk and preference."));
    QVERIFY(line(0, "herder_detail_line").startsWith(QStringLiteral("Mayo：吸菸 有；")));
    QVERIFY(
        line(1, "herder_detail_line").contains(QStringLiteral("\nHerder: FDG uptake moderate")));
    QCOMPARE(line(0, "growth_result_line"),
             QStringLiteral("體積倍增時間（VDT）：93 天；體積變化 +95.3%"));
    QCOMPARE(line(1, "growth_result_line"),
             QStringLiteral("Volume doubling time (VDT): 93 days; volume change +95.3%"));
    QCOMPARE(line(1, "growth_advice_line"),
             QStringLiteral("BTS: VDT under 400 days. Consider biopsy, excision or non-surgical "
                            "treatment."));
    QCOMPARE(line(0, "growth_detail_line"),
             QStringLiteral("前次 8 mm（268.083 mm³）；本次 10 mm（523.599 mm³）；間隔 90 天。"));
    // The Brock result is written as before.
    QCOMPARE(line(1, "result_line"), QStringLiteral("Estimated malignancy risk: 1.62%"));
}

void TestPathwayWindow::enter_in_a_growth_entry_calculates_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("earlier size") << "Earlier size";
    QTest::newRow("later size") << "Later size";
    QTest::newRow("interval") << "Interval (days)";
}

void TestPathwayWindow::enter_in_a_growth_entry_calculates() {
    QFETCH(QString, name);
    fill_every_step(app->state());
    app->notebook->setCurrentIndex(1);
    auto* entry = find_on<QLineEdit>(en(), name);
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY(line(1, "growth_result_line").startsWith(QStringLiteral("Volume doubling time")));
    QVERIFY(!line(0, "herder_result_line").isEmpty());
}

void TestPathwayWindow::growth_error_leaves_every_line_as_it_was_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("message");
    QTest::newRow("later size no number")
        << "8"
        << "abc"
        << "90"
        << "不是有效的數字：「abc」/ Not a valid number: \"abc\"\n"
           "欄位：本次大小 / Field: Later size";
    QTest::newRow("earlier size too large")
        << "201"
        << "10"
        << "90"
        << "前次大小/ Earlier size out of range\n"
           "欄位：前次大小（須大於 0 mm，至多 200 mm） / Field: "
           "Earlier size (more than 0 mm, at most 200 mm)";
    QTest::newRow("interval zero") << "8"
                                   << "10"
                                   << "0"
                                   << "間隔天數/ Interval out of range\n"
                                      "欄位：間隔天數（須為整數，至少 1，至多 3650） / Field: "
                                      "Interval in days (a whole number, at least 1, at most 3650)";
    QTest::newRow("interval missing") << "8"
                                      << "10"
                                      << ""
                                      << "間隔天數：必填 / Interval in days: required\n"
                                         "不是有效的整數：「」/ Not a valid whole number: \"\"\n"
                                         "欄位：間隔天數 / Field: Interval in days";
}

void TestPathwayWindow::growth_error_leaves_every_line_as_it_was() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, days);
    QFETCH(QString, message);
    fill_every_step(app->state());
    app->on_calc();
    const QStringList zh_before = lines_of(0);
    const QStringList en_before = lines_of(1);
    // A new Brock input too, whose result must not be written either.
    app->state().age_var.set("75");
    app->state().var(growth::vdt_first).set(first);
    app->state().var(growth::vdt_second).set(second);
    app->state().var(growth::vdt_days).set(days);
    calculate_buttons_of(zh())[2]->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::error);
    QCOMPARE(messages[0].text, message);
    QCOMPARE(lines_of(0), zh_before);
    QCOMPARE(lines_of(1), en_before);
}

void TestPathwayWindow::steps_without_inputs_empty_their_lines() {
    fill_every_step(app->state());
    app->on_calc();
    QVERIFY(!line(0, "herder_result_line").isEmpty() && !line(1, "growth_detail_line").isEmpty());
    app->state().var(herder::uptake).set("not-done");
    // Blank entries, white space only, count as no growth inputs.
    app->state().var(growth::vdt_first).set(" ");
    app->state().var(growth::vdt_second).set(QStringLiteral("\u3000"));
    app->state().var(growth::vdt_days).set(QString());
    app->on_calc();
    QVERIFY(messages.isEmpty());
    for (int index : {0, 1}) {
        for (const char* name : kPathwayLines) {
            QCOMPARE(line(index, name), QString());
        }
    }
    QCOMPARE(line(0, "result_line"), QStringLiteral("惡性風險估計：1.62%"));
}

void TestPathwayWindow::reset_restores_the_pathway_defaults() {
    fill_every_step(app->state());
    app->state().var(herder::extrathoracic_cancer).set(true);
    app->state().var(growth::vdt_unit).set("cm");
    app->on_calc();
    find_on<QPushButton>(zh(), "清除")->click();
    const InputState& state = app->state();
    QVERIFY(!state.var(herder::smoker).get() && !state.var(herder::extrathoracic_cancer).get());
    QCOMPARE(state.var(herder::uptake).get(), QStringLiteral("not-done"));
    QCOMPARE(state.var(growth::vdt_first).get(), QString());
    QCOMPARE(state.var(growth::vdt_second).get(), QString());
    QCOMPARE(state.var(growth::vdt_unit).get(), QStringLiteral("mm"));
    QCOMPARE(state.var(growth::vdt_days).get(), QString());
    for (int index : {0, 1}) {
        for (const char* name : kPathwayLines) {
            QCOMPARE(line(index, name), QString());
        }
    }
    QVERIFY(find_on<QRadioButton>(en(), "PET-CT not done")->isChecked());
    QVERIFY(!find_on<QCheckBox>(en(), "Current or former smoker")->isChecked());
    QCOMPARE(find_on<QLineEdit>(zh(), "前次大小")->text(), QString());
    QCOMPARE(find_on<QComboBox>(en(), "Unit (both sizes)")->currentText(), QStringLiteral("mm"));
    QCOMPARE(line(1, "result_line"), QStringLiteral("Enter inputs then click Calculate"));
}

void TestPathwayWindow::copy_takes_every_step_in_order() {
    fill_every_step(app->state());
    // The growth and follow-up lines only: PET-CT not done leaves that step out of the copy.
    app->state().var(herder::uptake).set("not-done");
    app->on_calc();
    QAction* copy = nullptr;
    for (QAction* action : en()->findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("複製結果 / Copy result")) {
            copy = action;
        }
    }
    QVERIFY(copy);
    copy->trigger();
    QStringList expected;
    for (const char* name : kAllLines) {
        if (!line(1, name).isEmpty()) {
            expected.append(line(1, name));
        }
    }
    QCOMPARE(expected.size(), 9);
    // Between the record's first line and the disclaimer.
    QStringList copied_lines = QGuiApplication::clipboard()->text().split('\n');
    QVERIFY(copied_lines.size() > 2);
    QVERIFY(copied_lines.takeFirst().startsWith(QStringLiteral("Pelmira ")));
    QCOMPARE(copied_lines.takeLast(),
             QStringLiteral("This assessment is for general reference only "
                            "and does not replace clinical judgment."));
    QCOMPARE(copied_lines.join('\n'), expected.join('\n'));

    app->state().var(herder::uptake).set("intense");
    app->on_calc();
    copy->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    const qsizetype brock = copied.indexOf(QStringLiteral("\nEstimated malignancy risk: "));
    const qsizetype herder = copied.indexOf(QStringLiteral("Malignancy risk after PET-CT"));
    const qsizetype growth = copied.indexOf(QStringLiteral("Volume doubling time (VDT): "));
    const qsizetype follow_up = copied.indexOf(QStringLiteral("Fleischner 2017: "));
    QVERIFY(brock > 0 && brock < herder && herder < growth && growth < follow_up);
    QVERIFY(copied.contains(line(1, "fleischner_detail_line") + "\nThis assessment"));
}

void TestPathwayWindow::fields_are_named_for_screen_readers() {
    const auto role_of = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->role();
    };
    for (const char* name : {"目前或曾經吸菸", "胸腔外癌症病史（診斷已超過 5 年）"}) {
        QWidget* check = find_on<QCheckBox>(zh(), QString::fromUtf8(name));
        QVERIFY2(check, name);
        QCOMPARE(role_of(check), QAccessible::CheckBox);
    }
    for (const char* name : {"Earlier size", "Later size", "Interval (days)"}) {
        QWidget* entry = find_on<QLineEdit>(en(), QString::fromUtf8(name));
        QVERIFY2(entry, name);
        QCOMPARE(role_of(entry), QAccessible::EditableText);
        QCOMPARE(QAccessible::queryAccessibleInterface(entry)->text(QAccessible::Name),
                 QString::fromUtf8(name));
    }
    QCOMPARE(role_of(find_on<QComboBox>(en(), "Unit (both sizes)")), QAccessible::ComboBox);
    // The section's result lines are announced: the screen reader hears of each new result.
    for (const char* name : {"herder_result_line", "growth_result_line"}) {
        QVERIFY(page_line(en(), name)->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
}

void TestPathwayWindow::form_fits_the_usual_width_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Chinese page") << 0;
    QTest::newRow("English page") << 1;
}

void TestPathwayWindow::form_fits_the_usual_width() {
    // At the window's usual size every text of the form is whole: no label or button gets less
    // width than it asks for, and none reaches past the visible width of the page.
    QFETCH(int, page);
    app->notebook->setCurrentIndex(page);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* scroll = this->page(page)->findChild<ScrollPage*>();
    QVERIFY(scroll);
    const int visible_width = scroll->viewport()->width();
    QWidget* form = find_on<QLineEdit>(this->page(page), page == 0 ? "年齡（歲）" : "Age (years)")
                        ->parentWidget();
    int checked = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const bool text_widget =
            qobject_cast<QLabel*>(widget) != nullptr || qobject_cast<QAbstractButton*>(widget);
        // The wrapping lines break to the width they are given.
        if (!text_widget || qobject_cast<WrapLabel*>(widget) || !widget->isVisibleTo(scroll)) {
            continue;
        }
        const QString name = widget->accessibleName().isEmpty()
                                 ? widget->property("text").toString()
                                 : widget->accessibleName();
        QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(name));
        QVERIFY2(widget->mapTo(scroll->inner(), QPoint(widget->width(), 0)).x() <= visible_width,
                 qPrintable(name));
        ++checked;
    }
    QVERIFY(checked > 40);  // the form's texts were seen
}

void TestPathwayWindow::uptake_is_a_radio_group() {
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    // Tab from the second check box enters the group at its selected button.
    app->state().var(herder::uptake).set("faint");
    auto* cancer = find_on<QCheckBox>(en(), "Extrathoracic cancer diagnosed more than 5 years ago");
    app->notebook->setCurrentIndex(1);
    cancer->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancer, Qt::Key_Tab);
    auto* faint = find_on<QRadioButton>(en(), "Faint (≤ mediastinal blood pool)");
    QCOMPARE(QApplication::focusWidget(), faint);
    QCOMPARE(QAccessible::queryAccessibleInterface(faint)->role(), QAccessible::RadioButton);
    // The arrow keys move the selection, on both pages; one button is selected at a time.
    QTest::keyClick(faint, Qt::Key_Down);
    auto* moderate = find_on<QRadioButton>(en(), "Moderate (> mediastinal blood pool)");
    QCOMPARE(QApplication::focusWidget(), moderate);
    QVERIFY(moderate->isChecked());
    QVERIFY(!faint->isChecked());
    QCOMPARE(app->state().var(herder::uptake).get(), QStringLiteral("moderate"));
    QVERIFY(find_on<QRadioButton>(zh(), "中等（> 縱膈血池）")->isChecked());
    // Tab leaves the group for the section's Calculate button.
    QTest::keyClick(moderate, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), calculate_buttons_of(en())[1]);
}

void TestPathwayWindow::follow_up_risk_is_shared_and_reset() {
    auto* high = find_on<QRadioButton>(en(), "High: smoking history or other risk factors");
    auto* twin = find_on<QRadioButton>(zh(), "高風險：有吸菸史或其他危險因子");
    QVERIFY(high && twin);
    QVERIFY(find_on<QRadioButton>(zh(), "未指定")->isChecked());
    high->click();
    QCOMPARE(app->state().var(fleischner::risk).get(), QStringLiteral("high"));
    QVERIFY(twin->isChecked());
    app->on_calc();
    // A solid 8 mm nodule: the two risks differ, and the one given is shown alone.
    QCOMPARE(line(1, "fleischner_advice_line"),
             QStringLiteral("High risk: CT at 6–12 months, then CT at 18–24 months."));
    app->on_reset();
    QCOMPARE(app->state().var(fleischner::risk).get(), QStringLiteral("unspecified"));
    QVERIFY(find_on<QRadioButton>(zh(), "未指定")->isChecked());
    for (const char* name :
         {"fleischner_result_line", "fleischner_advice_line", "fleischner_detail_line"}) {
        QVERIFY(line(0, name).isEmpty() && line(1, name).isEmpty());
    }
}

QTEST_MAIN(TestPathwayWindow)
#include "test_pathway_window.moc"
