// The window: two pages over one shared input state, Calculate, Reset, About/Sources and the
// size input mode, driven through the widgets as a user would.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "build_config.h"
#include "window/app.h"
#include "window/link_label.h"
#include "window_fixture.h"
#include "window_test_helpers.h"

using namespace pelmira;

namespace {

// A page's size controls in column order: label, entry, unit chooser, note or hint.
QList<QWidget*> size_controls(QWidget* page, bool chinese, bool volume) {
    const QString name = chinese ? (volume ? "結節體積" : "結節直徑")
                                 : (volume ? "Nodule volume" : "Nodule diameter");
    const QString note = chinese
                             ? (volume ? "自動換算等效直徑（球形假設）"
                                       : "尺寸項：-5.3854 × ( 直徑(cm)^(-0.5) − 1.5811 )")
                             : (volume ? "Auto-convert to equivalent spherical diameter"
                                       : "Size term: -5.3854 × ( diameter(cm)^(-0.5) − 1.5811 )");
    return {find_on<QLabel>(page, name), find_on<QLineEdit>(page, name),
            find_on<QComboBox>(page, name), find_on<QLabel>(page, note)};
}

}  // namespace

class TestApp : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void window_is_built_as_given();
    void entries_are_shared_between_pages_data();
    void entries_are_shared_between_pages();
    void buttons_and_choosers_are_shared();
    void setting_a_field_from_code_updates_every_widget();
    void unit_lists_carry_their_codes_data();
    void unit_lists_carry_their_codes();
    void calculate_from_either_page_fills_both_data();
    void calculate_from_either_page_fills_both();
    void enter_in_an_entry_calculates();
    void input_error_shows_one_box_and_keeps_the_result();
    void model_failure_shows_nothing();
    void reset_restores_every_default();
    void about_boxes_data();
    void about_boxes();
    void error_box_is_a_real_modal_box();
    void size_mode_switches_both_pages_data();
    void size_mode_switches_both_pages();
    void hidden_size_controls_keep_their_values();
    void accessible_names();
    void assistive_tools_set_entries_data();
    void assistive_tools_set_entries();
    void assistive_tools_toggle_buttons();
    void radio_fields_are_radio_groups();
    void long_paste_is_cut_data();
    void long_paste_is_cut();
    void keyboard_goes_from_field_to_field();
    void focus_follows_to_the_other_page();
    void error_box_closes_from_the_keyboard_data();
    void error_box_closes_from_the_keyboard();
    void result_is_copied_data();
    void result_is_copied();
    void selected_result_is_highlighted_data();
    void selected_result_is_highlighted();

private:
    QWidget* page(int index) { return app->notebook->widget(index); }
    QString line(int index, const char* name) { return page_line(page(index), name)->text(); }
    QList<QWidget*> size_controls_of_both(bool volume) {
        return size_controls(zh(), true, volume) + size_controls(en(), false, volume);
    }
    QWidget* zh() { return page(0); }
    QWidget* en() { return page(1); }
};

void TestApp::initTestCase() {
    QVERIFY(hide_pictures());
}

void TestApp::cleanupTestCase() {
    show_pictures_again();
}

void TestApp::init() {
    QVERIFY(open_window());
}

void TestApp::cleanup() {
    app.reset();
}

void TestApp::window_is_built_as_given() {
    QCOMPARE(app->windowTitle(),
             QStringLiteral("Brock (PanCan) 肺結節惡性風險計算器  /  Pulmonary Nodule "
                            "Malignancy Risk (Brock)"));
    QCOMPARE(app->size(), QSize(900, 720));
    QCOMPARE(app->minimumSize(), QSize(880, 700));
    QCOMPARE(app->notebook->count(), 2);
    QCOMPARE(app->notebook->tabText(0), QStringLiteral("中文"));
    QCOMPARE(app->notebook->tabText(1), QStringLiteral("English"));
    QCOMPARE(app->notebook->currentIndex(), 0);
    QCOMPARE(app->size_row, 7);
    // Each page has its usage line and its result, advice and detail lines.
    for (QWidget* page : {zh(), en()}) {
        for (const char* name : {"usage_line", "result_line", "advice_line", "detail_line"}) {
            QVERIFY2(page_line(page, name), name);
        }
    }
    QCOMPARE(line(0, "result_line"), QStringLiteral("請輸入參數後按「計算」"));
    QCOMPARE(line(1, "result_line"), QStringLiteral("Enter inputs then click Calculate"));
    QCOMPARE(line(0, "advice_line"), QString());
    QCOMPARE(line(1, "detail_line"), QString());
    // The result line is bound to its slot on each page.
    QVERIFY(find_on<QLabel>(zh(), QStringLiteral("請輸入參數後按「計算」")));
    QVERIFY(find_on<QLabel>(en(), QStringLiteral("Enter inputs then click Calculate")));
    QVERIFY(find_on<QLabel>(en(), QStringLiteral("Size term: -5.3854 × ( diameter(cm)^(-0.5) − "
                                                 "1.5811 )")));
    QVERIFY(find_on<QLabel>(zh(), QStringLiteral("本評估僅做為一般性參考，無法取代臨床判斷。")));
}

void TestApp::entries_are_shared_between_pages_data() {
    QTest::addColumn<QString>("zh_name");
    QTest::addColumn<QString>("en_name");
    QTest::addColumn<QString>("field");
    QTest::newRow("age") << "年齡（歲）"
                         << "Age (years)"
                         << "age";
    QTest::newRow("diameter") << "結節直徑"
                              << "Nodule diameter"
                              << "size";
    QTest::newRow("count") << "結節數量（顆）"
                           << "Nodule count"
                           << "count";
    QTest::newRow("volume") << "結節體積"
                            << "Nodule volume"
                            << "volume";
}

void TestApp::entries_are_shared_between_pages() {
    QFETCH(QString, zh_name);
    QFETCH(QString, en_name);
    QFETCH(QString, field);
    auto* zh_entry = find_on<QLineEdit>(zh(), zh_name);
    auto* en_entry = find_on<QLineEdit>(en(), en_name);
    QVERIFY(zh_entry && en_entry);
    InputState& state = app->state();
    TextVar* var = field == "age"     ? &state.age_var
                   : field == "size"  ? &state.size_var
                   : field == "count" ? &state.count_var
                                      : &state.vol_var;
    en_entry->selectAll();
    QTest::keyClicks(en_entry, "42.5");
    QCOMPARE(zh_entry->text(), QStringLiteral("42.5"));
    QCOMPARE(var->get(), QStringLiteral("42.5"));
    zh_entry->selectAll();
    type_text(zh_entry, QStringLiteral("７"));
    QCOMPARE(en_entry->text(), QStringLiteral("７"));
}

void TestApp::buttons_and_choosers_are_shared() {
    // Radio buttons.
    find_on<QRadioButton>(en(), "Female (+0.6011)")->click();
    QCOMPARE(app->state().sex_var.get(), QStringLiteral("female"));
    QVERIFY(find_on<QRadioButton>(zh(), "女 (+0.6011)")->isChecked());
    QVERIFY(!find_on<QRadioButton>(zh(), "男 (0)")->isChecked());
    find_on<QRadioButton>(zh(), "非實性/毛玻璃 (−0.1276)")->click();
    QCOMPARE(app->state().type_var.get(), QStringLiteral("nonsolid"));
    QVERIFY(find_on<QRadioButton>(en(), "Nonsolid / ground-glass (−0.1276)")->isChecked());
    QVERIFY(!find_on<QRadioButton>(en(), "Solid (0)")->isChecked());
    // Clicking the selected button keeps it selected.
    find_on<QRadioButton>(zh(), "非實性/毛玻璃 (−0.1276)")->click();
    QVERIFY(find_on<QRadioButton>(zh(), "非實性/毛玻璃 (−0.1276)")->isChecked());

    // Check buttons.
    auto* en_emph = find_on<QCheckBox>(en(), "Emphysema");
    auto* zh_emph = find_on<QCheckBox>(zh(), "肺氣腫");
    en_emph->click();
    QVERIFY(app->state().emph_var.get());
    QVERIFY(zh_emph->isChecked());
    zh_emph->click();
    QVERIFY(!en_emph->isChecked());

    // Unit choosers: read-only, a pick shows on the twin.
    auto* zh_unit = find_on<QComboBox>(zh(), "結節直徑");
    auto* en_unit = find_on<QComboBox>(en(), "Nodule diameter");
    QVERIFY(!zh_unit->isEditable());
    QCOMPARE(en_unit->currentText(), QStringLiteral("mm"));
    zh_unit->setCurrentIndex(1);
    emit zh_unit->activated(1);
    QCOMPARE(app->state().size_unit.get(), QStringLiteral("cm"));
    QCOMPARE(en_unit->currentText(), QStringLiteral("cm"));
}

void TestApp::unit_lists_carry_their_codes_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("codes");
    const QStringList diameter{"mm", "cm"};
    const QStringList volume{"mm³", "cm³"};
    const QStringList growth{"mm", "cm", "mm³", "cm³"};
    QTest::newRow("diameter, Chinese") << 0 << "結節直徑" << 0 << diameter;
    QTest::newRow("diameter, English") << 1 << "Nodule diameter" << 0 << diameter;
    QTest::newRow("volume, Chinese") << 0 << "結節體積" << 1 << volume;
    QTest::newRow("volume, English") << 1 << "Nodule volume" << 1 << volume;
    QTest::newRow("growth, Chinese") << 0 << "單位（兩次大小）" << 2 << growth;
    QTest::newRow("growth, English") << 1 << "Unit (both sizes)" << 2 << growth;
}

void TestApp::unit_lists_carry_their_codes() {
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(int, field);
    QFETCH(QStringList, codes);
    const std::array<const TextField*, 3> fields{&field::size_unit, &field::volume_unit,
                                                 &growth::vdt_unit};
    TextVar& var = app->state().var(*fields[field]);
    auto* list = find_on<QComboBox>(this->page(page), name);
    QVERIFY(list);
    // Each item holds its code as data, which the input state takes, never the item's text.
    QStringList data;
    for (int i = 0; i < list->count(); ++i) {
        data.append(list->itemData(i).toString());
    }
    QCOMPARE(data, codes);
    for (int i = codes.size() - 1; i >= 0; --i) {
        list->setCurrentIndex(i);
        emit list->activated(i);
        QCOMPARE(var.get(), codes[i]);
    }
    // A code set by code selects its item.
    var.set(codes.last());
    QCOMPARE(list->currentIndex(), codes.size() - 1);
}

void TestApp::setting_a_field_from_code_updates_every_widget() {
    app->state().age_var.set("77");
    app->state().sex_var.set("female");
    app->state().upper_var.set(true);
    app->state().vol_unit.set("cm³");
    for (QWidget* p : {zh(), en()}) {
        const bool is_zh = p == zh();
        QCOMPARE(find_on<QLineEdit>(p, is_zh ? "年齡（歲）" : "Age (years)")->text(), "77");
        QVERIFY(find_on<QRadioButton>(p, is_zh ? "女 (+0.6011)" : "Female (+0.6011)")->isChecked());
        QVERIFY(find_on<QCheckBox>(p, is_zh ? "位置在上葉" : "Located in upper lobe")->isChecked());
        QCOMPARE(find_on<QComboBox>(p, is_zh ? "結節體積" : "Nodule volume")->currentText(),
                 QStringLiteral("cm³"));
    }
    // A value no button carries leaves every button of that field unselected.
    app->state().type_var.set("unknown");
    for (QRadioButton* radio : zh()->findChildren<QRadioButton*>()) {
        if (radio->text().contains("實性"))
            QVERIFY(!radio->isChecked());
    }
}

void TestApp::calculate_from_either_page_fills_both_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Chinese page") << 0;
    QTest::newRow("English page") << 1;
}

void TestApp::calculate_from_either_page_fills_both() {
    QFETCH(int, page);
    app->notebook->setCurrentIndex(page);
    find_on<QPushButton>(this->page(page), page == 0 ? "計算" : "Calculate")->click();
    QVERIFY(messages.isEmpty());
    QCOMPARE(line(0, "result_line"), QStringLiteral("惡性風險估計：1.62%"));
    QCOMPARE(line(1, "result_line"), QStringLiteral("Estimated malignancy risk: 1.62%"));
    QVERIFY(line(0, "advice_line").startsWith("BTS：低風險"));
    QVERIFY(line(1, "detail_line").endsWith("log-odds = -4.1054, p = 0.0162"));
    QVERIFY(find_on<QLabel>(zh(), QStringLiteral("惡性風險估計：1.62%")));
    QVERIFY(find_on<QLabel>(en(), QStringLiteral("Estimated malignancy risk: 1.62%")));
}

void TestApp::enter_in_an_entry_calculates() {
    auto* count = find_on<QLineEdit>(en(), "Nodule count");
    count->setFocus();
    QTest::keyClick(count, Qt::Key_Return);
    QCOMPARE(line(1, "result_line"), QStringLiteral("Estimated malignancy risk: 1.62%"));
}

void TestApp::input_error_shows_one_box_and_keeps_the_result() {
    app->on_calc();
    app->state().age_var.set("abc");
    app->state().count_var.set("0");
    find_on<QPushButton>(en(), "Calculate")->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::error);
    QCOMPARE(messages[0].title, QStringLiteral("輸入錯誤 / Input error"));
    QVERIFY(messages[0].text.contains("abc"));
    QCOMPARE(line(0, "result_line"), QStringLiteral("惡性風險估計：1.62%"));
    QCOMPARE(line(1, "result_line"), QStringLiteral("Estimated malignancy risk: 1.62%"));
    // The input state is untouched.
    QCOMPARE(app->state().age_var.get(), QStringLiteral("abc"));
    QCOMPARE(app->state().count_var.get(), QStringLiteral("0"));

    app->state().age_var.set("60");
    app->on_calc();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[1].text, QStringLiteral("結節數量/ Count out of range\n"
                                              "欄位：結節數量（須為整數，至少 1，至多 100） / "
                                              "Field: Nodule count (a whole number, at least 1, "
                                              "at most 100)"));
}

void TestApp::model_failure_shows_nothing() {
    app->state().size_var.set("5e-324");
    app->on_calc();
    QVERIFY(messages.isEmpty());
    QCOMPARE(line(1, "result_line"), QStringLiteral("Enter inputs then click Calculate"));
    QVERIFY(app->isVisible());
}

void TestApp::reset_restores_every_default() {
    app->state().age_var.set("70");
    app->state().sex_var.set("female");
    app->state().fh_var.set(true);
    app->state().emph_var.set(true);
    app->state().size_var.set("12");
    app->state().size_unit.set("cm");
    app->state().vol_var.set("500");
    app->state().vol_unit.set("cm³");
    app->state().type_var.set("part-solid");
    app->state().upper_var.set(true);
    app->state().count_var.set("3");
    app->state().spic_var.set(true);
    app->state().size_mode.set("volume");
    app->_toggle_size_inputs_all();
    app->on_calc();
    app->_apply(1234);
    const QString usage_zh = line(0, "usage_line");
    const QString usage_en = line(1, "usage_line");
    QVERIFY(!usage_zh.isEmpty() && !usage_en.isEmpty());
    app->notebook->setCurrentIndex(1);

    find_on<QPushButton>(en(), "Reset")->click();

    QCOMPARE(app->state().age_var.get(), QStringLiteral("60"));
    QCOMPARE(app->state().sex_var.get(), QStringLiteral("male"));
    QVERIFY(!app->state().fh_var.get() && !app->state().emph_var.get() &&
            !app->state().upper_var.get() && !app->state().spic_var.get());
    QCOMPARE(app->state().size_mode.get(), QStringLiteral("diameter"));
    QCOMPARE(app->state().size_var.get(), QStringLiteral("8"));
    QCOMPARE(app->state().size_unit.get(), QStringLiteral("mm"));
    QCOMPARE(app->state().vol_var.get(), QString());
    QCOMPARE(app->state().vol_unit.get(), QStringLiteral("mm³"));
    QCOMPARE(app->state().type_var.get(), QStringLiteral("solid"));
    QCOMPARE(app->state().count_var.get(), QStringLiteral("1"));
    QCOMPARE(line(0, "result_line"), QStringLiteral("請輸入參數後按「計算」"));
    QCOMPARE(line(1, "result_line"), QStringLiteral("Enter inputs then click Calculate"));
    for (int page : {0, 1}) {
        QCOMPARE(line(page, "advice_line"), QString());
        QCOMPARE(line(page, "detail_line"), QString());
    }
    for (QWidget* control : size_controls_of_both(false)) {
        QVERIFY(!control->isHidden());
    }
    for (QWidget* control : size_controls_of_both(true)) {
        QVERIFY(control->isHidden());
    }
    // Nothing else changes: not the selected tab, not the usage lines.
    QCOMPARE(app->notebook->currentIndex(), 1);
    QCOMPARE(line(0, "usage_line"), usage_zh);
    QCOMPARE(line(1, "usage_line"), usage_en);
    QVERIFY(messages.isEmpty());
}

void TestApp::about_boxes_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first_line");
    QTest::addColumn<QString>("last_line");
    QTest::newRow("Chinese page") << 0 << "關於/來源"
                                  << "來源與說明："
                                  << "注意：本工具僅供臨床決策輔助。";
    QTest::newRow("English page") << 1 << "About/Sources"
                                  << "Sources & Notes:"
                                  << "Disclaimer: This tool is for decision support only.";
}

void TestApp::about_boxes() {
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QString, first_line);
    QFETCH(QString, last_line);
    find_on<QPushButton>(this->page(page), title)->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::information);
    QCOMPARE(messages[0].title, title);
    // The version first, then the heading, the Brock paper and the guideline, the sources of the
    // steps after the Brock estimate, and the note.
    const QStringList lines = messages[0].text.split('\n');
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], QStringLiteral("Pelmira ") +
                           QString::fromUtf8(build::version.data(), build::version.size()));
    QCOMPARE(lines[1], first_line);
    QCOMPARE(lines.last(), last_line);
    const char* const sources[] = {"McWilliams A, et al. NEJM 2013;369:910–919",
                                   "British Thoracic Society (BTS) ",
                                   "Swensen SJ, et al. Arch Intern Med 1997;157:849–855",
                                   "Herder GJ, et al. Chest 2005;128:2490–2496",
                                   "Callister MEJ, et al. Thorax 2015;70 Suppl 2:ii1–ii54",
                                   "MacMahon H, et al. Radiology 2017;284:228–243"};
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(lines[i + 2].startsWith(QStringLiteral("  • ") + QString::fromUtf8(sources[i])),
                 qPrintable(lines[i + 2]));
    }
    QVERIFY(lines[3].contains(QStringLiteral("10–70% → PET-CT")));
    // Without a language code the Chinese box is shown.
    app->on_about();
    QCOMPARE(messages[1].title, QStringLiteral("關於/來源"));
}

void TestApp::error_box_is_a_real_modal_box() {
    app->show_message = show_message_box;
    app->state().age_var.set("<b>x</b>");
    QString seen_title, seen_text;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen_title = box->windowTitle();
        seen_text = box->text();
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->accept();
    });
    app->on_calc();
    QCOMPARE(seen_title, QStringLiteral("輸入錯誤 / Input error"));
    QVERIFY(seen_text.contains("<b>x</b>"));
}

void TestApp::size_mode_switches_both_pages_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("from the Chinese page") << 0;
    QTest::newRow("from the English page") << 1;
}

void TestApp::size_mode_switches_both_pages() {
    QFETCH(int, page);
    // Right after start only the diameter controls show.
    for (QWidget* control : size_controls_of_both(true)) {
        QVERIFY(control && !control->isVisible());
    }
    app->notebook->setCurrentIndex(page);
    find_on<QRadioButton>(this->page(page), page == 0 ? "體積" : "Volume")->click();
    QCOMPARE(app->state().size_mode.get(), QStringLiteral("volume"));
    QVERIFY(find_on<QRadioButton>(zh(), "體積")->isChecked());
    QVERIFY(find_on<QRadioButton>(en(), "Volume")->isChecked());
    for (QWidget* control : size_controls_of_both(false)) {
        QVERIFY(control->isHidden());
    }
    for (QWidget* control : size_controls_of_both(true)) {
        QVERIFY(!control->isHidden());
    }
    // The volume controls take the size row's cells.
    const QList<QWidget*> volume_en = size_controls(en(), false, true);
    auto* grid = qobject_cast<QGridLayout*>(volume_en[1]->parentWidget()->layout());
    for (int column = 0; column < 4; ++column) {
        int row, col, row_span, col_span;
        grid->getItemPosition(grid->indexOf(volume_en[column]), &row, &col, &row_span, &col_span);
        QCOMPARE(row, app->size_row);
        QCOMPARE(col, column);
        QCOMPARE(col_span, 1);
    }
    // Picking the selected mode again changes nothing; picking Diameter switches back.
    find_on<QRadioButton>(en(), "Volume")->click();
    QVERIFY(size_controls(zh(), true, false)[0]->isHidden());
    find_on<QRadioButton>(zh(), "直徑")->click();
    QVERIFY(!size_controls(en(), false, false)[3]->isHidden());
    QVERIFY(volume_en[3]->isHidden());
}

void TestApp::hidden_size_controls_keep_their_values() {
    app->state().size_var.set("9");
    find_on<QRadioButton>(en(), "Volume")->click();
    app->state().vol_var.set("1");
    app->state().vol_unit.set("cm³");
    app->on_calc();
    QCOMPARE(line(1, "result_line"), QStringLiteral("Estimated malignancy risk: 5.12%"));
    find_on<QRadioButton>(en(), "Diameter")->click();
    QCOMPARE(find_on<QLineEdit>(zh(), "結節直徑")->text(), QStringLiteral("9"));
    QCOMPARE(app->state().vol_var.get(), QStringLiteral("1"));
    QCOMPARE(app->state().vol_unit.get(), QStringLiteral("cm³"));
}

void TestApp::accessible_names() {
    for (const char* name : {"Emphysema", "Spiculation", "Located in upper lobe",
                             "First-degree family history of lung cancer"}) {
        QVERIFY2(find_on<QCheckBox>(en(), name), name);
    }
    for (const char* name : {"肺氣腫", "棘狀 (spiculation)", "位置在上葉", "一等親肺癌家族史"}) {
        QVERIFY2(find_on<QCheckBox>(zh(), QString::fromUtf8(name)), name);
    }
}

void TestApp::assistive_tools_set_entries_data() {
    // How a screen reader, voice control or an on-screen keyboard sets an entry's text.
    QTest::addColumn<bool>("whole_value");  // setText of the value, else replaceText
    QTest::newRow("editable text replaced") << false;
    QTest::newRow("value set") << true;
}

void TestApp::assistive_tools_set_entries() {
    QFETCH(bool, whole_value);
    QLineEdit* zh_age = find_on<QLineEdit>(zh(), "年齡（歲）");
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(zh_age);
    QVERIFY(entry && entry->editableTextInterface() && entry->textInterface());
    if (whole_value) {
        entry->setText(QAccessible::Value, QStringLiteral("0"));
    } else {
        entry->editableTextInterface()->replaceText(0, entry->textInterface()->characterCount(),
                                                    QStringLiteral("0"));
    }
    QCOMPARE(zh_age->text(), QStringLiteral("0"));
    QCOMPARE(find_on<QLineEdit>(en(), "Age (years)")->text(), QStringLiteral("0"));
    app->on_calc();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QStringLiteral("年齡/ Age out of range\n"
                                              "欄位：年齡（須大於 0，至多 120） / Field: Age "
                                              "(more than 0, at most 120)"));
}

void TestApp::assistive_tools_toggle_buttons() {
    const auto toggle = [](QWidget* widget) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    // A radio button is selected, on both pages; toggling the selected one keeps it selected.
    toggle(find_on<QRadioButton>(zh(), "女 (+0.6011)"));
    QCOMPARE(app->state().sex_var.get(), QStringLiteral("female"));
    QVERIFY(find_on<QRadioButton>(en(), "Female (+0.6011)")->isChecked());
    QVERIFY(!find_on<QRadioButton>(zh(), "男 (0)")->isChecked());
    toggle(find_on<QRadioButton>(zh(), "女 (+0.6011)"));
    QVERIFY(find_on<QRadioButton>(zh(), "女 (+0.6011)")->isChecked());
    QCOMPARE(app->state().sex_var.get(), QStringLiteral("female"));
    // The size mode switches the size row of both pages, as a click does.
    toggle(find_on<QRadioButton>(en(), "Volume"));
    QCOMPARE(app->state().size_mode.get(), QStringLiteral("volume"));
    QVERIFY(find_on<QLineEdit>(zh(), "結節體積")->isVisibleTo(zh()));
    QVERIFY(!find_on<QLineEdit>(zh(), "結節直徑")->isVisibleTo(zh()));
    QVERIFY(find_on<QLineEdit>(en(), "Nodule volume")->isVisibleTo(en()));
    // A check button.
    toggle(find_on<QCheckBox>(en(), "Emphysema"));
    QVERIFY(app->state().emph_var.get());
    QVERIFY(find_on<QCheckBox>(zh(), "肺氣腫")->isChecked());
}

void TestApp::radio_fields_are_radio_groups() {
    for (QRadioButton* radio : app->findChildren<QRadioButton*>()) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(radio);
        QCOMPARE(button->role(), QAccessible::RadioButton);
    }
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));

    // Tab from the age entry enters the sex field at its selected button.
    app->state().sex_var.set("female");
    QLineEdit* age = find_on<QLineEdit>(zh(), "年齡（歲）");
    age->setFocus(Qt::TabFocusReason);
    QTest::keyClick(age, Qt::Key_Tab);
    QRadioButton* female = find_on<QRadioButton>(zh(), "女 (+0.6011)");
    QCOMPARE(QApplication::focusWidget(), female);
    // The arrow keys move the selection, on both pages.
    QTest::keyClick(female, Qt::Key_Left);
    QRadioButton* male = find_on<QRadioButton>(zh(), "男 (0)");
    QCOMPARE(QApplication::focusWidget(), male);
    QVERIFY(male->isChecked());
    QCOMPARE(app->state().sex_var.get(), QStringLiteral("male"));
    QVERIFY(find_on<QRadioButton>(en(), "Male (0)")->isChecked());
    QVERIFY(!female->isChecked());
}

void TestApp::long_paste_is_cut_data() {
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("kept");
    QTest::newRow("at the limit") << 1000 << 1000;
    QTest::newRow("beyond it") << 40000 << 1000;
    QTest::newRow("two megabytes") << 2 * 1024 * 1024 << 1000;
}

void TestApp::long_paste_is_cut() {
    // An entry takes 1,000 characters: a longer paste is cut there, also in the twin on the other
    // page, and the error repeats only the start of it, in both languages.
    QFETCH(int, pasted);
    QFETCH(int, kept);
    QLineEdit* age = find_on<QLineEdit>(en(), "Age (years)");
    age->selectAll();
    age->insert(QString(pasted, QLatin1Char('x')));
    QCOMPARE(app->state().age_var.get(), QString(kept, QLatin1Char('x')));
    QCOMPARE(find_on<QLineEdit>(zh(), "年齡（歲）")->text().size(), kept);
    app->on_calc();
    QCOMPARE(messages.size(), 1);
    const QString repeated = QString(40, QLatin1Char('x')) + QStringLiteral("…");
    QCOMPARE(messages[0].text.count(repeated), 2);
    QVERIFY(!messages[0].text.contains(QString(41, QLatin1Char('x'))));
}

void TestApp::keyboard_goes_from_field_to_field() {
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    // At start the age entry of the page in front has the keyboard; Tab then visits every field
    // in creation order (the Brock form, its buttons, then the section after PET-CT and the
    // growth section, each with its Calculate button), a radio field once at its selected
    // button, with no empty stop between (Copy and Print wait for a result),
    // then the footer's credit link where the build names an address, the tab bar, the header's
    // "(open folder)" and the age entry again. Shift+Tab goes the same way back.
    QWidget* page = zh();
    QList<QWidget*> expected{find_on<QLineEdit>(page, "年齡（歲）"),
                             find_on<QRadioButton>(page, "男 (0)"),
                             find_on<QCheckBox>(page, "一等親肺癌家族史"),
                             find_on<QCheckBox>(page, "肺氣腫"),
                             find_on<QRadioButton>(page, "直徑"),
                             find_on<QLineEdit>(page, "結節直徑"),
                             find_on<QComboBox>(page, "結節直徑"),
                             find_on<QRadioButton>(page, "實性 (0)"),
                             find_on<QCheckBox>(page, "位置在上葉"),
                             find_on<QLineEdit>(page, "結節數量（顆）"),
                             find_on<QCheckBox>(page, "棘狀 (spiculation)"),
                             find_on<QPushButton>(page, "計算"),
                             find_on<QPushButton>(page, "清除"),
                             find_on<QPushButton>(page, "關於/來源"),
                             find_on<QCheckBox>(page, "目前或曾經吸菸"),
                             find_on<QCheckBox>(page, "胸腔外癌症病史（診斷已超過 5 年）"),
                             find_on<QRadioButton>(page, "未做 PET-CT")};
    const QList<QPushButton*> calculate_buttons = calculate_buttons_of(page);
    QCOMPARE(calculate_buttons.size(), 4);
    expected += {calculate_buttons[1],
                 find_on<QLineEdit>(page, "前次大小"),
                 find_on<QLineEdit>(page, "本次大小"),
                 find_on<QComboBox>(page, "單位（兩次大小）"),
                 find_on<QLineEdit>(page, "間隔（天）"),
                 calculate_buttons[2],
                 find_on<QRadioButton>(page, "未指定"),
                 calculate_buttons[3]};
    if (!pelmira::build::credit_url.empty()) {
        expected.append(find_on<LinkLabel>(page, "Provided by YTer Orvessa"));
    }
    expected += {app->notebook->tabBar(), find_on<LinkLabel>(page, "(open folder)"), expected[0]};
    QVERIFY(!expected.contains(nullptr));
    QCOMPARE(QApplication::focusWidget(), expected[0]);
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
    for (qsizetype i = expected.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
}

void TestApp::focus_follows_to_the_other_page() {
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    find_on<QLineEdit>(zh(), "結節數量（顆）")->setFocus(Qt::TabFocusReason);
    app->notebook->setCurrentIndex(1);
    QCOMPARE(QApplication::focusWidget(), find_on<QLineEdit>(en(), "Nodule count"));
    find_on<QCheckBox>(en(), "Emphysema")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(app->notebook->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), find_on<QCheckBox>(zh(), "肺氣腫"));
}

void TestApp::error_box_closes_from_the_keyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestApp::error_box_closes_from_the_keyboard() {
    QFETCH(int, key);
    app->show_message = show_message_box;
    app->state().age_var.set("0");
    bool closed_by_key = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key(key));
        closed_by_key = !box->isVisible();
        if (!closed_by_key) {
            box->close();  // so that the test goes on to report it
        }
    });
    app->on_calc();
    QVERIFY(closed_by_key);
}

void TestApp::result_is_copied_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("by_shortcut");  // else from the page's context menu
    QTest::addColumn<QString>("first_line");
    QTest::newRow("Chinese page, menu") << 0 << false << "惡性風險估計：1.62%";
    QTest::newRow("English page, menu") << 1 << false << "Estimated malignancy risk: 1.62%";
    QTest::newRow("English page, shortcut") << 1 << true << "Estimated malignancy risk: 1.62%";
}

void TestApp::result_is_copied() {
    QFETCH(int, page);
    QFETCH(bool, by_shortcut);
    QFETCH(QString, first_line);
    app->on_calc();
    app->notebook->setCurrentIndex(page);
    QGuiApplication::clipboard()->clear();

    // The three result lines of each step, selectable by mouse and keyboard.
    QList<QLabel*> lines;
    for (QLabel* label : this->page(page)->findChildren<QLabel*>()) {
        if (label->textInteractionFlags() & Qt::TextSelectableByKeyboard) {
            lines.append(label);
        }
    }
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0]->text(), first_line);

    if (by_shortcut) {
        app->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.get()));
        QWidget* field = find_on<QLineEdit>(this->page(page), "Age (years)");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        QAction* copy = nullptr;
        for (QAction* action : this->page(page)->findChildren<QAction*>()) {
            if (action->text() == QStringLiteral("複製結果 / Copy result")) {
                copy = action;
            }
        }
        QVERIFY(copy);
        QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        copy->trigger();
    }
    // The program, its version and the local time first; the page's disclaimer last.
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    // The Brock lines (the detail has two), then the follow-up's (its advice has two: the risk
    // is not given).
    QCOMPARE(copied.size(), 1 + 4 + 4 + 1);
    const QString version = QRegularExpression::escape(
        QString::fromUtf8(pelmira::build::version.data(), pelmira::build::version.size()));
    const QRegularExpression first(QStringLiteral("^Pelmira ") + version +
                                   (page == 0 ? QStringLiteral("，") : QStringLiteral(", ")) +
                                   QStringLiteral("(\\S+) (\\S+)$"));
    const QRegularExpressionMatch match = first.match(copied[0]);
    QVERIFY2(match.hasMatch(), qPrintable(copied[0]));
    const QDateTime when = QDateTime::fromString(match.captured(1) + ' ' + match.captured(2),
                                                 QStringLiteral("yyyy-MM-dd HH:mm"));
    QVERIFY2(when.isValid(), qPrintable(copied[0]));
    QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTime())) < 120);
    QCOMPARE(copied.mid(1, 4).join('\n'),
             lines[0]->text() + "\n" + lines[1]->text() + "\n" + lines[2]->text());
    QCOMPARE(copied.mid(5, 4).join('\n'),
             lines[9]->text() + "\n" + lines[10]->text() + "\n" + lines[11]->text());
    QCOMPARE(copied.last(), page == 0 ? QStringLiteral("本評估僅做為一般性參考，無法取代臨床判斷。")
                                      : QStringLiteral("This assessment is for general reference "
                                                       "only and does not replace clinical "
                                                       "judgment."));
}

void TestApp::selected_result_is_highlighted_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("line");
    for (const int page : {0, 1}) {
        for (const char* line : {"advice_line", "detail_line"}) {
            QTest::addRow("page %d, %s", page, line) << page << line;
        }
    }
}

void TestApp::selected_result_is_highlighted() {
    QFETCH(int, page);
    QFETCH(QString, line);
    app->on_calc();
    app->notebook->setCurrentIndex(page);
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    QLabel* label = page_line(this->page(page), qPrintable(line));
    QVERIFY(label && label->text().size() > 8);
    label->setFocus(Qt::MouseFocusReason);
    QVERIFY(label->hasFocus());
    const auto picture = [label] {
        return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QColor highlight = label->palette().color(QPalette::Active, QPalette::Highlight);
    const auto highlighted = [&highlight](const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == highlight) {
                    return true;
                }
            }
        }
        return false;
    };
    const QImage before = picture();
    QVERIFY(!highlighted(before));
    label->setSelection(2, 6);
    QCOMPARE(label->selectedText(), label->text().mid(2, 6));
    const QImage after = picture();
    QVERIFY(after != before);
    QVERIFY(highlighted(after));
}

QTEST_MAIN(TestApp)
#include "test_app.moc"
