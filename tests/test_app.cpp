// The window: two pages over one shared input state, Calculate, Reset, About/Sources and the
// size input mode, driven through the widgets as a user would. Widgets are found by the field,
// choice or step they stand for, and the texts a test expects come from the text tables, so a
// reworded label or a new step leaves these tests as they are.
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
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "build_config.h"
#include "form_driver.h"
#include "steps/brock/brock_texts.h"
#include "steps/step_list.h"
#include "text/texts.h"
#include "window/app.h"
#include "window/link_label.h"
#include "window/qt_text.h"
#include "window_fixture.h"
#include "window_test_helpers.h"

using namespace pelmira;

Q_DECLARE_METATYPE(const pelmira::TextField*)

namespace {

// The notebook holds the Chinese page first, then the English one.
Language language_of(int page) {
    return page == 0 ? Language::zh : Language::en;
}

const PageTexts& page_texts(Language language) {
    return texts_for(language).page;
}

// The Brock result line for a risk of `pct` per cent.
QString brock_result(Language language, const char* pct) {
    return QString::fromStdString(brock_texts(language).result.fill(pct));
}

// The Brock detail's last line, with the log-odds and the probability in their places.
QString brock_odds_line(Language language, const QString& lo, const QString& p) {
    QString line = qtext(brock_texts(language).detail.view()).section(QLatin1Char('\n'), -1);
    return line.replace(QStringLiteral("{lo}"), lo).replace(QStringLiteral("{p}"), p);
}

// A page's size controls in column order: label, entry, unit chooser, note or hint.
QList<QWidget*> size_controls(QWidget* page, Language language, bool volume) {
    const PageTexts& t = page_texts(language);
    const FormDriver form(page);
    return {find_on<QLabel>(page, qtext(volume ? t.volume_label : t.diameter_label)),
            form.entry(volume ? field::volume : field::size),
            form.list(volume ? field::volume_unit : field::size_unit),
            find_on<QLabel>(page, qtext(volume ? t.volume_hint : t.size_term_note))};
}

// Where Tab stops for a field: its entry, tick box or list, or, for a radio field, the button
// of its default choice, which is the selected one at start.
QWidget* tab_stop(const FormDriver& form, const FormField& declared) {
    if (const auto* flag = std::get_if<const FlagField*>(&declared)) {
        return form.check(**flag);
    }
    const TextField& text = *std::get<const TextField*>(declared);
    if (text.kind == TextFieldKind::entry) {
        return form.entry(text);
    }
    if (QComboBox* list = form.list(text)) {
        return list;
    }
    return form.choice(text, text.default_text);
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
    FormDriver form(int index) { return FormDriver(page(index)); }
    QString line(int index, const char* name) { return page_line(page(index), name)->text(); }
    QList<QWidget*> size_controls_of_both(bool volume) {
        return size_controls(zh(), Language::zh, volume) +
               size_controls(en(), Language::en, volume);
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
    QCOMPARE(app->windowTitle(), QString::fromStdString(bilingual_window_title()));
    QCOMPARE(app->size(), QSize(900, 720));
    QCOMPARE(app->minimumSize(), QSize(880, 700));
    QCOMPARE(app->notebook->count(), 2);
    QCOMPARE(app->notebook->tabText(0), qtext(page_texts(Language::zh).tab));
    QCOMPARE(app->notebook->tabText(1), qtext(page_texts(Language::en).tab));
    QCOMPARE(app->notebook->currentIndex(), 0);
    QCOMPARE(app->size_row, 7);
    // Each page has its usage line and, for every step, its result, advice and detail lines.
    for (QWidget* page : {zh(), en()}) {
        QVERIFY(page_line(page, "usage_line"));
        const FormDriver form(page);
        for (const Step step : kSteps) {
            QVERIFY2(form.result_line(step), step->name.data());
            QVERIFY2(form.advice_line(step), step->name.data());
            QVERIFY2(form.detail_line(step), step->name.data());
        }
    }
    QCOMPARE(line(0, "result_line"), qtext(page_texts(Language::zh).result_initial));
    QCOMPARE(line(1, "result_line"), qtext(page_texts(Language::en).result_initial));
    QCOMPARE(line(0, "advice_line"), QString());
    QCOMPARE(line(1, "detail_line"), QString());
    // The result line is bound to its slot on each page.
    QVERIFY(find_on<QLabel>(zh(), qtext(page_texts(Language::zh).result_initial)));
    QVERIFY(find_on<QLabel>(en(), qtext(page_texts(Language::en).result_initial)));
    QVERIFY(find_on<QLabel>(en(), qtext(page_texts(Language::en).size_term_note)));
    QVERIFY(find_on<QLabel>(zh(), qtext(page_texts(Language::zh).disclaimer)));
}

void TestApp::entries_are_shared_between_pages_data() {
    // Every entry of the form, as the fields declare them; a new step's entries join by
    // themselves.
    QTest::addColumn<const TextField*>("field");
    for (const FormField& declared : form_fields()) {
        const auto* text = std::get_if<const TextField*>(&declared);
        if (text != nullptr && (*text)->kind == TextFieldKind::entry) {
            QTest::newRow(std::string((*text)->name).c_str()) << *text;
        }
    }
}

void TestApp::entries_are_shared_between_pages() {
    QFETCH(const TextField*, field);
    QLineEdit* zh_entry = form(0).entry(*field);
    QLineEdit* en_entry = form(1).entry(*field);
    QVERIFY(zh_entry && en_entry);
    TextVar& var = app->state().var(*field);
    en_entry->selectAll();
    QTest::keyClicks(en_entry, "42.5");
    QCOMPARE(zh_entry->text(), QStringLiteral("42.5"));
    QCOMPARE(var.get(), QStringLiteral("42.5"));
    zh_entry->selectAll();
    type_text(zh_entry, QStringLiteral("７"));
    QCOMPARE(en_entry->text(), QStringLiteral("７"));
    QCOMPARE(var.get(), QStringLiteral("７"));
}

void TestApp::buttons_and_choosers_are_shared() {
    InputState& state = app->state();
    const FormDriver zh_form = form(0);
    const FormDriver en_form = form(1);
    // Radio buttons.
    en_form.choice(field::sex, code::female)->click();
    QCOMPARE(state.sex_var.get(), qtext(code::female));
    QVERIFY(zh_form.choice(field::sex, code::female)->isChecked());
    QVERIFY(!zh_form.choice(field::sex, code::male)->isChecked());
    zh_form.choice(field::type, code::nonsolid)->click();
    QCOMPARE(state.type_var.get(), qtext(code::nonsolid));
    QVERIFY(en_form.choice(field::type, code::nonsolid)->isChecked());
    QVERIFY(!en_form.choice(field::type, code::solid)->isChecked());
    // Clicking the selected button keeps it selected.
    zh_form.choice(field::type, code::nonsolid)->click();
    QVERIFY(zh_form.choice(field::type, code::nonsolid)->isChecked());

    // Check buttons.
    QCheckBox* en_emph = en_form.check(field::emphysema);
    QCheckBox* zh_emph = zh_form.check(field::emphysema);
    en_emph->click();
    QVERIFY(state.emph_var.get());
    QVERIFY(zh_emph->isChecked());
    zh_emph->click();
    QVERIFY(!en_emph->isChecked());

    // Unit choosers: read-only, a pick shows on the twin.
    QComboBox* zh_unit = zh_form.list(field::size_unit);
    QComboBox* en_unit = en_form.list(field::size_unit);
    QVERIFY(!zh_unit->isEditable());
    QCOMPARE(en_unit->currentText(), qtext(page_texts(Language::en).unit_mm));
    zh_unit->setCurrentIndex(1);
    emit zh_unit->activated(1);
    QCOMPARE(state.size_unit.get(), qtext(code::cm));
    QCOMPARE(en_unit->currentText(), qtext(page_texts(Language::en).unit_cm));
}

void TestApp::unit_lists_carry_their_codes_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<const TextField*>("field");
    QTest::addColumn<QStringList>("codes");
    const QStringList diameter{qtext(code::mm), qtext(code::cm)};
    const QStringList volume{qtext(code::mm3), qtext(code::cm3)};
    const QStringList growth{qtext(code::mm), qtext(code::cm), qtext(code::mm3), qtext(code::cm3)};
    const std::pair<const char*, int> pages[] = {{"Chinese", 0}, {"English", 1}};
    for (const auto& [language, page] : pages) {
        QTest::addRow("diameter, %s", language) << page << &field::size_unit << diameter;
        QTest::addRow("volume, %s", language) << page << &field::volume_unit << volume;
        QTest::addRow("growth, %s", language) << page << &growth::vdt_unit << growth;
    }
}

void TestApp::unit_lists_carry_their_codes() {
    QFETCH(int, page);
    QFETCH(const TextField*, field);
    QFETCH(QStringList, codes);
    TextVar& var = app->state().var(*field);
    QComboBox* list = form(page).list(*field);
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
    app->state().sex_var.set(qtext(code::female));
    app->state().upper_var.set(true);
    app->state().vol_unit.set(qtext(code::cm3));
    for (int index : {0, 1}) {
        const FormDriver page_form = form(index);
        QCOMPARE(page_form.entry(field::age)->text(), QStringLiteral("77"));
        QVERIFY(page_form.choice(field::sex, code::female)->isChecked());
        QVERIFY(page_form.check(field::upper_lobe)->isChecked());
        QCOMPARE(page_form.list(field::volume_unit)->currentText(),
                 qtext(page_texts(language_of(index)).unit_cm3));
    }
    // A value no button carries leaves every button of that field unselected.
    app->state().type_var.set("unknown");
    for (const std::string_view type : field::type.codes) {
        QRadioButton* radio = form(0).choice(field::type, type);
        QVERIFY(radio);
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
    form(page).calculate(&kBrockStep)->click();
    QVERIFY(messages.isEmpty());
    QCOMPARE(line(0, "result_line"), brock_result(Language::zh, "1.62"));
    QCOMPARE(line(1, "result_line"), brock_result(Language::en, "1.62"));
    QCOMPARE(line(0, "advice_line"), qtext(brock_texts(Language::zh).advice_low));
    QVERIFY(line(1, "detail_line").endsWith(brock_odds_line(Language::en, "-4.1054", "0.0162")));
    QVERIFY(find_on<QLabel>(zh(), brock_result(Language::zh, "1.62")));
    QVERIFY(find_on<QLabel>(en(), brock_result(Language::en, "1.62")));
}

void TestApp::enter_in_an_entry_calculates() {
    QLineEdit* count = form(1).entry(field::count);
    count->setFocus();
    QTest::keyClick(count, Qt::Key_Return);
    QCOMPARE(line(1, "result_line"), brock_result(Language::en, "1.62"));
}

void TestApp::input_error_shows_one_box_and_keeps_the_result() {
    app->on_calc();
    app->state().age_var.set("abc");
    app->state().count_var.set("0");
    form(1).calculate(&kBrockStep)->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::error);
    QCOMPARE(messages[0].title, QString::fromStdString(bilingual_error_box_title()));
    QVERIFY(messages[0].text.contains("abc"));
    QCOMPARE(line(0, "result_line"), brock_result(Language::zh, "1.62"));
    QCOMPARE(line(1, "result_line"), brock_result(Language::en, "1.62"));
    // The input state is untouched.
    QCOMPARE(app->state().age_var.get(), QStringLiteral("abc"));
    QCOMPARE(app->state().count_var.get(), QStringLiteral("0"));

    app->state().age_var.set("60");
    app->on_calc();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(
        messages[1].text,
        QString::fromStdString(bilingual_error(error_text<&ErrorTexts::count_out_of_range>) + "\n" +
                               bilingual_field_line(error_text<&ErrorTexts::count_field>,
                                                    &ErrorTexts::range_whole, "1", "100")));
}

void TestApp::model_failure_shows_nothing() {
    app->state().size_var.set("5e-324");
    app->on_calc();
    QVERIFY(messages.isEmpty());
    QCOMPARE(line(1, "result_line"), qtext(page_texts(Language::en).result_initial));
    QVERIFY(app->isVisible());
}

void TestApp::reset_restores_every_default() {
    app->state().age_var.set("70");
    app->state().sex_var.set(qtext(code::female));
    app->state().fh_var.set(true);
    app->state().emph_var.set(true);
    app->state().size_var.set("12");
    app->state().size_unit.set(qtext(code::cm));
    app->state().vol_var.set("500");
    app->state().vol_unit.set(qtext(code::cm3));
    app->state().type_var.set(qtext(code::part_solid));
    app->state().upper_var.set(true);
    app->state().count_var.set("3");
    app->state().spic_var.set(true);
    app->state().size_mode.set(qtext(code::volume));
    app->_toggle_size_inputs_all();
    app->on_calc();
    app->_apply(1234);
    const QString usage_zh = line(0, "usage_line");
    const QString usage_en = line(1, "usage_line");
    QVERIFY(!usage_zh.isEmpty() && !usage_en.isEmpty());
    app->notebook->setCurrentIndex(1);

    page_button(app->page(Language::en), &PageTexts::reset)->click();

    QCOMPARE(app->state().age_var.get(), QStringLiteral("60"));
    QCOMPARE(app->state().sex_var.get(), qtext(code::male));
    QVERIFY(!app->state().fh_var.get() && !app->state().emph_var.get() &&
            !app->state().upper_var.get() && !app->state().spic_var.get());
    QCOMPARE(app->state().size_mode.get(), qtext(code::diameter));
    QCOMPARE(app->state().size_var.get(), QStringLiteral("8"));
    QCOMPARE(app->state().size_unit.get(), qtext(code::mm));
    QCOMPARE(app->state().vol_var.get(), QString());
    QCOMPARE(app->state().vol_unit.get(), qtext(code::mm3));
    QCOMPARE(app->state().type_var.get(), qtext(code::solid));
    QCOMPARE(app->state().count_var.get(), QStringLiteral("1"));
    QCOMPARE(line(0, "result_line"), qtext(page_texts(Language::zh).result_initial));
    QCOMPARE(line(1, "result_line"), qtext(page_texts(Language::en).result_initial));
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
    QTest::newRow("Chinese page") << 0;
    QTest::newRow("English page") << 1;
}

void TestApp::about_boxes() {
    QFETCH(int, page);
    const Language language = language_of(page);
    const PageTexts& t = page_texts(language);
    page_button(app->page(language), &PageTexts::about)->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::information);
    QCOMPARE(messages[0].title, qtext(t.about_title));
    // The version first, then the heading, the sources of every step in the order of the steps
    // (the Brock paper and the guideline first), one bullet each, and the note.
    QStringList expected{QString::fromStdString(t.about_version.fill(build::version)),
                         qtext(t.about_heading)};
    for (const Step step : kSteps) {
        for (const Text& source : step->texts(language).sources) {
            if (!source.view().empty()) {
                expected.append(QStringLiteral("  • ") + qtext(source));
            }
        }
    }
    expected.append(qtext(t.about_note));
    QCOMPARE(messages[0].text.split('\n'), expected);
    // Without a language code the Chinese box is shown.
    app->on_about();
    QCOMPARE(messages[1].title, qtext(page_texts(Language::zh).about_title));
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
    QCOMPARE(seen_title, QString::fromStdString(bilingual_error_box_title()));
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
    form(page).choice(field::size_mode, code::volume)->click();
    QCOMPARE(app->state().size_mode.get(), qtext(code::volume));
    QVERIFY(form(0).choice(field::size_mode, code::volume)->isChecked());
    QVERIFY(form(1).choice(field::size_mode, code::volume)->isChecked());
    for (QWidget* control : size_controls_of_both(false)) {
        QVERIFY(control->isHidden());
    }
    for (QWidget* control : size_controls_of_both(true)) {
        QVERIFY(!control->isHidden());
    }
    // The volume controls take the size row's cells.
    const QList<QWidget*> volume_en = size_controls(en(), Language::en, true);
    auto* grid = qobject_cast<QGridLayout*>(volume_en[1]->parentWidget()->layout());
    for (int column = 0; column < volume_en.size(); ++column) {
        int row, col, row_span, col_span;
        grid->getItemPosition(grid->indexOf(volume_en[column]), &row, &col, &row_span, &col_span);
        QCOMPARE(row, app->size_row);
        QCOMPARE(col, column);
        QCOMPARE(col_span, 1);
    }
    // Picking the selected mode again changes nothing; picking Diameter switches back.
    form(1).choice(field::size_mode, code::volume)->click();
    QVERIFY(size_controls(zh(), Language::zh, false)[0]->isHidden());
    form(0).choice(field::size_mode, code::diameter)->click();
    QVERIFY(!size_controls(en(), Language::en, false)[3]->isHidden());
    QVERIFY(volume_en[3]->isHidden());
}

void TestApp::hidden_size_controls_keep_their_values() {
    app->state().size_var.set("9");
    form(1).choice(field::size_mode, code::volume)->click();
    app->state().vol_var.set("1");
    app->state().vol_unit.set(qtext(code::cm3));
    app->on_calc();
    QCOMPARE(line(1, "result_line"), brock_result(Language::en, "5.12"));
    form(1).choice(field::size_mode, code::diameter)->click();
    QCOMPARE(form(0).entry(field::size)->text(), QStringLiteral("9"));
    QCOMPARE(app->state().vol_var.get(), QStringLiteral("1"));
    QCOMPARE(app->state().vol_unit.get(), qtext(code::cm3));
}

void TestApp::accessible_names() {
    // Each tick box of the form is named for screen readers by its label, in its page's
    // language.
    const std::pair<const FlagField*, Text PageTexts::*> boxes[] = {
        {&field::emphysema, &PageTexts::emphysema_label},
        {&field::spiculation, &PageTexts::spiculation_label},
        {&field::upper_lobe, &PageTexts::upper_lobe_label},
        {&field::family_history, &PageTexts::family_history_label}};
    for (int page : {0, 1}) {
        const PageTexts& t = page_texts(language_of(page));
        for (const auto& [box, label] : boxes) {
            QCheckBox* check = form(page).check(*box);
            QVERIFY2(check, box->name.data());
            QCOMPARE(check->accessibleName(), qtext(t.*label));
        }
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
    QLineEdit* zh_age = form(0).entry(field::age);
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(zh_age);
    QVERIFY(entry && entry->editableTextInterface() && entry->textInterface());
    if (whole_value) {
        entry->setText(QAccessible::Value, QStringLiteral("0"));
    } else {
        entry->editableTextInterface()->replaceText(0, entry->textInterface()->characterCount(),
                                                    QStringLiteral("0"));
    }
    QCOMPARE(zh_age->text(), QStringLiteral("0"));
    QCOMPARE(form(1).entry(field::age)->text(), QStringLiteral("0"));
    app->on_calc();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(
        messages[0].text,
        QString::fromStdString(bilingual_error(error_text<&ErrorTexts::age_out_of_range>) + "\n" +
                               bilingual_field_line(error_text<&ErrorTexts::age_field>,
                                                    &ErrorTexts::range_above, "0", "120")));
}

void TestApp::assistive_tools_toggle_buttons() {
    const auto toggle = [](QWidget* widget) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    const FormDriver zh_form = form(0);
    const FormDriver en_form = form(1);
    // A radio button is selected, on both pages; toggling the selected one keeps it selected.
    toggle(zh_form.choice(field::sex, code::female));
    QCOMPARE(app->state().sex_var.get(), qtext(code::female));
    QVERIFY(en_form.choice(field::sex, code::female)->isChecked());
    QVERIFY(!zh_form.choice(field::sex, code::male)->isChecked());
    toggle(zh_form.choice(field::sex, code::female));
    QVERIFY(zh_form.choice(field::sex, code::female)->isChecked());
    QCOMPARE(app->state().sex_var.get(), qtext(code::female));
    // The size mode switches the size row of both pages, as a click does.
    toggle(en_form.choice(field::size_mode, code::volume));
    QCOMPARE(app->state().size_mode.get(), qtext(code::volume));
    QVERIFY(zh_form.entry(field::volume)->isVisibleTo(zh()));
    QVERIFY(!zh_form.entry(field::size)->isVisibleTo(zh()));
    QVERIFY(en_form.entry(field::volume)->isVisibleTo(en()));
    // A check button.
    toggle(en_form.check(field::emphysema));
    QVERIFY(app->state().emph_var.get());
    QVERIFY(zh_form.check(field::emphysema)->isChecked());
}

void TestApp::radio_fields_are_radio_groups() {
    for (QRadioButton* radio : app->findChildren<QRadioButton*>()) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(radio);
        QCOMPARE(button->role(), QAccessible::RadioButton);
    }
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));

    // Tab from the age entry enters the sex field at its selected button.
    const FormDriver zh_form = form(0);
    app->state().sex_var.set(qtext(code::female));
    QLineEdit* age = zh_form.entry(field::age);
    age->setFocus(Qt::TabFocusReason);
    QTest::keyClick(age, Qt::Key_Tab);
    QRadioButton* female = zh_form.choice(field::sex, code::female);
    QCOMPARE(QApplication::focusWidget(), female);
    // The arrow keys move the selection, on both pages.
    QTest::keyClick(female, Qt::Key_Left);
    QRadioButton* male = zh_form.choice(field::sex, code::male);
    QCOMPARE(QApplication::focusWidget(), male);
    QVERIFY(male->isChecked());
    QCOMPARE(app->state().sex_var.get(), qtext(code::male));
    QVERIFY(form(1).choice(field::sex, code::male)->isChecked());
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
    QLineEdit* age = form(1).entry(field::age);
    age->selectAll();
    age->insert(QString(pasted, QLatin1Char('x')));
    QCOMPARE(app->state().age_var.get(), QString(kept, QLatin1Char('x')));
    QCOMPARE(form(0).entry(field::age)->text().size(), kept);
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
    // in creation order, section by section in the order of the steps: the nodule record's
    // fields with the first section, then each step's own, each section with its Calculate
    // button, the first also with Reset and About/Sources. A radio field is visited once, at
    // its selected button, the volume's controls not at all in diameter mode, with no empty
    // stop between (Copy and Print wait for a result); then the footer's credit link where the
    // build names an address, the tab bar, the header's "(open folder)" and the age entry
    // again. Shift+Tab goes the same way back.
    QWidget* page = zh();
    const FormDriver page_form(page);
    QList<QWidget*> expected;
    for (const Step step : kSteps) {
        std::vector<FormField> fields;
        if (step == kSteps.front()) {
            fields.assign(kNoduleFields.begin(), kNoduleFields.end());
        }
        fields.insert(fields.end(), step->fields.begin(), step->fields.end());
        for (const FormField& declared : fields) {
            if (declared == FormField(&field::volume) ||
                declared == FormField(&field::volume_unit)) {
                continue;
            }
            expected.append(tab_stop(page_form, declared));
        }
        expected.append(page_form.calculate(step));
        if (step == kSteps.front()) {
            expected += {page_button(app->page(Language::zh), &PageTexts::reset),
                         page_button(app->page(Language::zh), &PageTexts::about)};
        }
    }
    if (!pelmira::build::credit_url.empty()) {
        expected.append(find_on<LinkLabel>(page, qtext(kCreditText)));
    }
    expected +=
        {app->notebook->tabBar(),
         find_on<LinkLabel>(page, qtext(page_texts(Language::zh).open_folder)), expected[0]};
    QVERIFY(!expected.contains(nullptr));
    QCOMPARE(expected[0], page_form.entry(field::age));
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
    form(0).entry(field::count)->setFocus(Qt::TabFocusReason);
    app->notebook->setCurrentIndex(1);
    QCOMPARE(QApplication::focusWidget(), form(1).entry(field::count));
    form(1).check(field::emphysema)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(app->notebook->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), form(0).check(field::emphysema));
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
    QTest::newRow("Chinese page, menu") << 0 << false;
    QTest::newRow("English page, menu") << 1 << false;
    QTest::newRow("English page, shortcut") << 1 << true;
}

void TestApp::result_is_copied() {
    QFETCH(int, page);
    QFETCH(bool, by_shortcut);
    const Language language = language_of(page);
    app->on_calc();
    app->notebook->setCurrentIndex(page);
    QGuiApplication::clipboard()->clear();

    // The three result lines of each step, selectable by mouse and keyboard, in the order of the
    // steps.
    QList<QLabel*> lines;
    for (QLabel* label : this->page(page)->findChildren<QLabel*>()) {
        if (label->textInteractionFlags() & Qt::TextSelectableByKeyboard) {
            lines.append(label);
        }
    }
    const FormDriver page_form = form(page);
    QList<QLabel*> step_lines;
    for (const Step step : kSteps) {
        step_lines +=
            {page_form.result_line(step), page_form.advice_line(step), page_form.detail_line(step)};
    }
    QCOMPARE(lines.size(), qsizetype(FormGrid::kResultAreaRows * kStepCount));
    QCOMPARE(lines, step_lines);
    QCOMPARE(lines[0]->text(), brock_result(language, "1.62"));

    if (by_shortcut) {
        app->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.get()));
        QWidget* field = page_form.entry(field::age);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        QAction* copy = nullptr;
        for (QAction* action : this->page(page)->findChildren<QAction*>()) {
            if (action->text() == QString::fromStdString(bilingual_copy_result())) {
                copy = action;
            }
        }
        QVERIFY(copy);
        QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        copy->trigger();
    }
    // The program, its version and the local time first; the page's disclaimer last.
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    const QString version = QRegularExpression::escape(
        QString::fromUtf8(pelmira::build::version.data(), pelmira::build::version.size()));
    // The first line's pattern from the table's text, the date and the time each one word.
    QString first_pattern = QRegularExpression::escape(QString::fromStdString(
        page_texts(language).record_first_line.fill("VERSION", "DATE", "TIME")));
    first_pattern.replace(QStringLiteral("VERSION"), version)
        .replace(QStringLiteral("DATE"), QStringLiteral("(\\S+)"))
        .replace(QStringLiteral("TIME"), QStringLiteral("(\\S+)"));
    const QRegularExpression first(QLatin1Char('^') + first_pattern + QLatin1Char('$'));
    const QRegularExpressionMatch match = first.match(copied[0]);
    QVERIFY2(match.hasMatch(), qPrintable(copied[0]));
    const QDateTime when = QDateTime::fromString(match.captured(1) + ' ' + match.captured(2),
                                                 QStringLiteral("yyyy-MM-dd HH:mm"));
    QVERIFY2(when.isValid(), qPrintable(copied[0]));
    QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTime())) < 120);
    // Between them the lines of the steps with a result, in the order of the steps: here the
    // Brock estimate's (its detail has two) and the follow-up's (its advice has two: the risk is
    // not given); the steps without one add nothing.
    QVERIFY(!page_form.result_line(&kBrockStep)->text().isEmpty());
    QVERIFY(!page_form.result_line(&kFleischnerStep)->text().isEmpty());
    QStringList shown;
    for (const QLabel* line : std::as_const(lines)) {
        if (!line->text().isEmpty()) {
            shown.append(line->text());
        }
    }
    QCOMPARE(copied.mid(1, copied.size() - 2), shown.join('\n').split('\n'));
    QCOMPARE(copied.last(), qtext(page_texts(language).disclaimer));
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
