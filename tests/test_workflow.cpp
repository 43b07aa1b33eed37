// The clinician's way through the window: a result never stands as current beside inputs it
// does not belong to, it comes into view, the form does not move under it, no text is cut, an
// input error takes the user back to the field, and the result goes into the record by Copy
// and Print. Driven through the widgets, as a user or an assistive tool would.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "window/app.h"
#include "window/page_palette.h"
#include "window/scroll_page.h"
#include "window/wrap_label.h"
#include "window_fixture.h"
#include "window_test_helpers.h"

using namespace pelmira;

namespace {

// Every result, advice and detail line of a page, in page order.
constexpr std::array kAllLines = {"result_line",        "advice_line",        "detail_line",
                                  "herder_result_line", "herder_advice_line", "herder_detail_line",
                                  "growth_result_line", "growth_advice_line", "growth_detail_line"};

QString without_white_space(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

}  // namespace

class TestWorkflow : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void first_change_marks_every_result_data();
    void first_change_marks_every_result();
    void mark_outlives_an_error_not_a_result_or_reset();
    void changes_before_a_result_mark_nothing();
    void result_comes_into_view_data();
    void result_comes_into_view();
    void nothing_moves_when_results_appear_data();
    void nothing_moves_when_results_appear();
    void every_text_of_the_form_is_whole_data();
    void every_text_of_the_form_is_whole();
    void error_box_fits_its_title_and_the_screen();
    void error_takes_the_keyboard_to_the_field_data();
    void error_takes_the_keyboard_to_the_field();
    void copy_and_print_wait_for_current_results();
    void print_writes_the_whole_report();
    void unit_lists_are_named_by_their_labels_data();
    void unit_lists_are_named_by_their_labels();
    void sections_say_what_they_use();

private:
    QWidget* page(int index) { return app->notebook->widget(index); }
    QWidget* zh() { return page(0); }
    QWidget* en() { return page(1); }
    QLabel* line(int index, const char* name) { return page_line(page(index), name); }
    ScrollPage* scroll(int index) { return page(index)->findChild<ScrollPage*>(); }
    // The frame of the form: the parent of its fields.
    QWidget* form(int index) {
        return find_on<QLineEdit>(page(index), index == 0 ? "年齡（歲）" : "Age (years)")
            ->parentWidget();
    }
    QStringList texts_of(int index) {
        QStringList texts;
        for (const char* name : kAllLines) {
            texts.append(line(index, name)->text());
        }
        return texts;
    }
    // Inputs that give every step a result.
    void fill_every_step() {
        InputState& state = app->state();
        state.var(herder::smoker).set(true);
        state.var(herder::uptake).set("moderate");
        state.var(growth::vdt_first).set("8");
        state.var(growth::vdt_second).set("10");
        state.var(growth::vdt_days).set("90");
    }
    void lay_out() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }
    QAction* record_action(int index, bool print) {
        auto* language_page = static_cast<LanguagePage*>(page(index));
        return print ? language_page->print_action() : language_page->copy_action();
    }
    void check_marked(bool marked);

    QString original_style;
};

void TestWorkflow::initTestCase() {
    QVERIFY(hide_pictures());
    original_style = QApplication::style()->name();
}

void TestWorkflow::cleanupTestCase() {
    show_pictures_again();
}

void TestWorkflow::init() {
    QVERIFY(open_window());
}

void TestWorkflow::cleanup() {
    app.reset();
    QGuiApplication::clipboard()->clear();
    if (QApplication::style()->name() != original_style) {
        QApplication::setStyle(QStyleFactory::create(original_style));
    }
}

void TestWorkflow::check_marked(bool marked) {
    for (int index : {0, 1}) {
        QLabel* notice = page_line(page(index), "out_of_date_notice");
        QVERIFY(notice);
        QCOMPARE(notice->isVisibleTo(page(index)), marked);
        QCOMPARE(notice->text(), index == 0
                                     ? QStringLiteral("輸入已變更，請按「計算」更新結果。")
                                     : QStringLiteral("Inputs changed: press Calculate to update "
                                                      "the results."));
        // Directly above the Brock result line (on the page in front, which is laid out).
        if (index == app->notebook->currentIndex()) {
            QVERIFY(notice->y() < line(index, "result_line")->y());
        }
        const QColor disabled =
            page(index)->palette().color(QPalette::Disabled, QPalette::WindowText);
        for (const char* name : kAllLines) {
            const QColor drawn = line(index, name)->palette().color(QPalette::WindowText);
            QVERIFY2((drawn == disabled) == marked, name);
        }
        for (const bool print : {false, true}) {
            QCOMPARE(record_action(index, print)->isEnabled(), !marked);
        }
        QCOMPARE(
            find_on<QPushButton>(page(index), index == 0 ? "複製結果" : "Copy result")->isEnabled(),
            !marked);
        QCOMPARE(find_on<QPushButton>(page(index), index == 0 ? "列印…" : "Print…")->isEnabled(),
                 !marked);
    }
}

void TestWorkflow::first_change_marks_every_result_data() {
    QTest::addColumn<QString>("change");
    for (const char* change :
         {"typing into an entry", "pasting into an entry", "ticking a check box",
          "choosing a radio button", "picking a unit", "switching the size mode",
          "an assistive tool setting an entry", "an assistive tool ticking a check box",
          "choosing an uptake", "picking the growth unit", "typing a growth size"}) {
        QTest::newRow(change) << QString::fromLatin1(change);
    }
}

void TestWorkflow::first_change_marks_every_result() {
    QFETCH(QString, change);
    fill_every_step();
    app->on_calc();
    check_marked(false);
    const QStringList zh_texts = texts_of(0);
    const QStringList en_texts = texts_of(1);

    const std::map<QString, std::function<void()>> changes{
        {"typing into an entry",
         [&] { QTest::keyClicks(find_on<QLineEdit>(zh(), "年齡（歲）"), "1"); }},
        {"pasting into an entry",
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("2"));
             auto* count = find_on<QLineEdit>(en(), "Nodule count");
             count->selectAll();
             count->paste();
         }},
        {"ticking a check box", [&] { find_on<QCheckBox>(en(), "Emphysema")->click(); }},
        {"choosing a radio button",
         [&] { QTest::mouseClick(find_on<QRadioButton>(zh(), "女 (+0.6011)"), Qt::LeftButton); }},
        {"picking a unit",
         [&] {
             auto* unit = find_on<QComboBox>(en(), "Nodule diameter");
             unit->setCurrentIndex(1);
             emit unit->activated(1);
         }},
        {"switching the size mode", [&] { find_on<QRadioButton>(en(), "Volume")->click(); }},
        {"an assistive tool setting an entry",
         [&] {
             QAccessible::queryAccessibleInterface(find_on<QLineEdit>(zh(), "結節數量（顆）"))
                 ->setText(QAccessible::Value, QStringLiteral("3"));
         }},
        {"an assistive tool ticking a check box",
         [&] {
             QAccessible::queryAccessibleInterface(find_on<QCheckBox>(zh(), "棘狀 (spiculation)"))
                 ->actionInterface()
                 ->doAction(QAccessibleActionInterface::toggleAction());
         }},
        {"choosing an uptake",
         [&] { find_on<QRadioButton>(en(), "Faint (≤ mediastinal blood pool)")->click(); }},
        {"picking the growth unit",
         [&] {
             auto* unit = find_on<QComboBox>(zh(), "單位（兩次大小）");
             unit->setCurrentIndex(2);
             emit unit->activated(2);
         }},
        {"typing a growth size",
         [&] { QTest::keyClicks(find_on<QLineEdit>(en(), "Later size"), "5"); }},
    };
    changes.at(change)();

    // The results stay as they were, marked on both pages; Copy and Print wait.
    check_marked(true);
    QCOMPARE(texts_of(0), zh_texts);
    QCOMPARE(texts_of(1), en_texts);
}

void TestWorkflow::mark_outlives_an_error_not_a_result_or_reset() {
    app->on_calc();
    app->state().age_var.set(QString());
    check_marked(true);
    // The error box leaves the results and their mark.
    const QString result = line(0, "result_line")->text();
    app->on_calc();
    QCOMPARE(messages.size(), 1);
    check_marked(true);
    QCOMPARE(line(0, "result_line")->text(), result);
    // A Calculate that writes results takes the mark away; the next change brings it back.
    app->state().age_var.set("62");
    app->on_calc();
    check_marked(false);
    app->state().fh_var.set(true);
    check_marked(true);
    // So does Reset, which leaves no result to copy or print.
    find_on<QPushButton>(en(), "Reset")->click();
    QVERIFY(!page_line(zh(), "out_of_date_notice")->isVisibleTo(zh()));
    QVERIFY(!page_line(en(), "out_of_date_notice")->isVisibleTo(en()));
    QVERIFY(!record_action(0, false)->isEnabled() && !record_action(1, true)->isEnabled());
    QCOMPARE(line(1, "result_line")->palette().color(QPalette::WindowText),
             en()->palette().color(QPalette::WindowText));
}

void TestWorkflow::changes_before_a_result_mark_nothing() {
    app->state().age_var.set("70");
    QTest::keyClicks(find_on<QLineEdit>(en(), "Age (years)"), "1");
    QVERIFY(!page_line(zh(), "out_of_date_notice")->isVisibleTo(zh()));
    QVERIFY(!page_line(en(), "out_of_date_notice")->isVisibleTo(en()));
    // Without a result there is nothing to copy or print.
    QVERIFY(!record_action(0, false)->isEnabled());
    QVERIFY(!record_action(1, true)->isEnabled());
}

void TestWorkflow::result_comes_into_view_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("start");  // the widget that starts the Calculate
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("from_the_end");  // the page scrolled to its end before
    const QStringList brock{"result_line", "advice_line", "detail_line"};
    const QStringList herder{"herder_result_line", "herder_advice_line", "herder_detail_line"};
    const QStringList growth{"growth_result_line", "growth_advice_line", "growth_detail_line"};
    for (int page : {0, 1}) {
        const char* language = page == 0 ? "Chinese" : "English";
        QTest::addRow("%s, Calculate of the form", language)
            << page << "button 0" << brock << false;
        QTest::addRow("%s, Enter in the age", language) << page << "age" << brock << false;
        QTest::addRow("%s, Calculate of the form from the end", language)
            << page << "button 0" << brock << true;
        QTest::addRow("%s, Calculate after PET-CT", language)
            << page << "button 1" << herder << false;
        QTest::addRow("%s, Calculate of growth", language) << page << "button 2" << growth << false;
        QTest::addRow("%s, Enter in the interval", language)
            << page << "interval" << growth << false;
    }
}

void TestWorkflow::result_comes_into_view() {
    QFETCH(int, page);
    QFETCH(QString, start);
    QFETCH(QStringList, lines);
    QFETCH(bool, from_the_end);
    fill_every_step();
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    app->notebook->setCurrentIndex(page);
    lay_out();
    ScrollPage* scroll = this->scroll(page);
    QScrollBar* bar = scroll->verticalScrollBar();
    bar->setValue(from_the_end ? bar->maximum() : 0);
    const int before = bar->value();

    // Where the lines stand and where the view should go: as little as needed to show them
    // whole, or the result line at the top where they do not fit.
    QWidget* inner = scroll->inner();
    QLabel* first = line(page, qPrintable(lines.first()));
    QLabel* last = line(page, qPrintable(lines.last()));
    const int top = first->mapTo(inner, QPoint()).y();
    const int bottom = last->mapTo(inner, QPoint(0, last->height())).y();
    const int visible = scroll->viewport()->height();
    int expected = before;
    if (bottom - top > visible || top < before) {
        expected = top;
    } else if (bottom > before + visible) {
        expected = bottom - visible;
    }
    expected = std::clamp(expected, bar->minimum(), bar->maximum());

    QWidget* focused =
        find_on<QLineEdit>(this->page(page), page == 0 ? "結節數量（顆）" : "Nodule count");
    if (start.startsWith("button")) {
        focused->setFocus();
        calculate_buttons_of(this->page(page))[start.back().digitValue()]->click();
    } else {
        const char* name = start == "age" ? (page == 0 ? "年齡（歲）" : "Age (years)")
                                          : (page == 0 ? "間隔（天）" : "Interval (days)");
        focused = find_on<QLineEdit>(this->page(page), QString::fromUtf8(name));
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
    }
    QVERIFY(messages.isEmpty());
    QVERIFY(!first->text().isEmpty());
    QCOMPARE(bar->value(), expected);
    // Whole in view where they fit.
    const int shown_top = first->mapTo(scroll->viewport(), QPoint()).y();
    const int shown_bottom = last->mapTo(scroll->viewport(), QPoint(0, last->height())).y();
    if (bottom - top <= visible) {
        QVERIFY(shown_top >= 0 && shown_bottom <= visible);
    } else {
        QCOMPARE(shown_top, 0);
    }
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestWorkflow::nothing_moves_when_results_appear_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("inputs");
    for (int page : {0, 1}) {
        const char* language = page == 0 ? "Chinese" : "English";
        for (const char* inputs : {"defaults", "every step", "volume in cm³"}) {
            QTest::addRow("%s, %s", language, inputs) << page << QString::fromUtf8(inputs);
        }
    }
}

void TestWorkflow::nothing_moves_when_results_appear() {
    QFETCH(int, page);
    QFETCH(QString, inputs);
    if (inputs == "every step") {
        fill_every_step();
    } else if (inputs == "volume in cm³") {
        app->state().size_mode.set("volume");
        app->_toggle_size_inputs_all();
        app->state().vol_var.set("1");
        app->state().vol_unit.set("cm³");
    }
    app->notebook->setCurrentIndex(page);
    lay_out();
    // Every field, note, label and unit list of the form, where it stands in the page.
    const auto geometry = [this, page] {
        QMap<QString, QRect> places;
        QWidget* inner = scroll(page)->inner();
        for (QWidget* widget : form(page)->findChildren<QWidget*>()) {
            const bool result_line = widget->objectName().endsWith(QLatin1String("_line"));
            if (!widget->isVisibleTo(form(page)) || result_line) {
                continue;
            }
            const QString name =
                QStringLiteral("%1 %2 %3")
                    .arg(QString::fromLatin1(widget->metaObject()->className()),
                         widget->accessibleName(), widget->property("text").toString());
            places.insert(name + QString::number(places.size()),
                          QRect(widget->mapTo(inner, QPoint()), widget->size()));
        }
        return places;
    };
    const QMap<QString, QRect> before = geometry();
    QVERIFY(before.size() > 40);
    app->on_calc();
    QVERIFY(messages.isEmpty());
    QVERIFY(!line(page, "detail_line")->text().isEmpty());
    lay_out();
    const QMap<QString, QRect> after = geometry();
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
}

void TestWorkflow::every_text_of_the_form_is_whole_data() {
    QTest::addColumn<QString>("style");  // empty: the platform's own
    QTest::addColumn<int>("page");
    for (const char* style : {"", "Fusion", "Windows"}) {
        for (int page : {0, 1}) {
            QTest::addRow("%s, %s", *style ? style : "platform style",
                          page == 0 ? "Chinese" : "English")
                << QString::fromLatin1(style) << page;
        }
    }
}

void TestWorkflow::every_text_of_the_form_is_whole() {
    // No label, note, button or line of the form gets less room than its text needs: a label
    // may break between words where the window is narrow, never cut. At the usual width the
    // page needs no sideways scrolling; where the window is narrower than the form, the form
    // scrolls sideways to its end.
    QFETCH(QString, style);
    QFETCH(int, page);
    // The run under the GTK platform theme is that theme's, fonts and dark palette included.
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("gtk3")) {
        QVERIFY(is_dark(QApplication::palette()));
    }
    if (!style.isEmpty()) {
        app.reset();
        QApplication::setStyle(QStyleFactory::create(style));
        QVERIFY(open_window());
    }
    fill_every_step();
    app->on_calc();
    app->notebook->setCurrentIndex(page);
    lay_out();
    ScrollPage* scroll = this->scroll(page);
    const int reach = scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum();
    QCOMPARE(scroll->inner()->width(), reach);
    const QSize usual(900, 720);
    if (app->size() == usual) {
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    }
    int checked = 0;
    for (QWidget* widget : form(page)->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if ((!label && !qobject_cast<QAbstractButton*>(widget)) || !widget->isVisibleTo(scroll)) {
            continue;
        }
        const QString name = widget->property("text").toString();
        if (label && label->wordWrap() && !qobject_cast<WrapLabel*>(label)) {
            QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), qPrintable(name));
            QVERIFY2(widget->height() >= widget->heightForWidth(widget->width()), qPrintable(name));
        } else {
            QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(name));
            QVERIFY2(widget->height() >= widget->sizeHint().height(),
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                    .arg(name)
                                    .arg(widget->height())
                                    .arg(widget->sizeHint().height())));
        }
        QVERIFY2(widget->mapTo(scroll->inner(), QPoint(widget->width(), 0)).x() <= reach,
                 qPrintable(name));
        ++checked;
    }
    QVERIFY(checked > 50);
}

void TestWorkflow::error_box_fits_its_title_and_the_screen() {
    // A pasted text of 300 lines in the age: the box repeats only its start.
    app->show_message = show_message_box;
    QString pasted;
    for (int i = 0; i < 300; ++i) {
        pasted += QStringLiteral("line %1 of a pasted note\n").arg(i);
    }
    app->state().age_var.set(pasted);
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        const auto close = qScopeGuard([box] { box->close(); });
        const QString title = QStringLiteral("輸入錯誤 / Input error");
        QCOMPARE(box->windowTitle(), title);
        const QRect available = box->screen()->availableGeometry();
        QVERIFY2(available.contains(box->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(box->frameGeometry().width())
                                .arg(box->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        // Room for the title in the title bar, beside the icon and the close button.
        const int title_width = std::max(
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title),
            box->fontMetrics().horizontalAdvance(title));
        QVERIFY(box->width() >= std::min(title_width + 100, available.width()));
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QVERIFY(ok && box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size())));
        seen = true;
    });
    app->on_calc();
    QVERIFY(seen);
}

void TestWorkflow::error_takes_the_keyboard_to_the_field_data() {
    QTest::addColumn<QString>("field");   // the entry at fault, on the English page
    QTest::addColumn<QString>("inputs");  // what is typed, "field=value;..."
    QTest::newRow("age not a number") << "Age (years)"
                                      << "age=abc;count=0";
    QTest::newRow("age out of range") << "Age (years)"
                                      << "age=121";
    QTest::newRow("diameter out of range") << "Nodule diameter"
                                           << "size=201";
    QTest::newRow("volume empty") << "Nodule volume"
                                  << "mode=volume;volume=";
    QTest::newRow("count not whole") << "Nodule count"
                                     << "count=2.5";
    QTest::newRow("later size") << "Later size"
                                << "first=8;second=x;days=90";
    QTest::newRow("interval") << "Interval (days)"
                              << "first=8;second=10;days=0";
}

void TestWorkflow::error_takes_the_keyboard_to_the_field() {
    QFETCH(QString, field);
    QFETCH(QString, inputs);
    InputState& state = app->state();
    const std::map<QString, TextVar*> vars{{"age", &state.age_var},
                                           {"size", &state.size_var},
                                           {"volume", &state.vol_var},
                                           {"count", &state.count_var},
                                           {"first", &state.var(growth::vdt_first)},
                                           {"second", &state.var(growth::vdt_second)},
                                           {"days", &state.var(growth::vdt_days)},
                                           {"mode", &state.size_mode}};
    for (const QString& assignment : inputs.split(';')) {
        const QStringList parts = assignment.split('=');
        vars.at(parts[0])->set(parts[1]);
    }
    app->_toggle_size_inputs_all();
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    app->notebook->setCurrentIndex(1);
    QPushButton* calculate = calculate_buttons_of(en())[0];
    calculate->setFocus();
    calculate->click();
    QCOMPARE(messages.size(), 1);
    auto* entry = find_on<QLineEdit>(en(), field);
    QVERIFY(entry);
    QCOMPARE(QApplication::focusWidget(), entry);
    QCOMPARE(entry->selectedText(), entry->text());
    // And in view, where the user can see what to mend.
    QWidget* viewport = scroll(1)->viewport();
    const QRect shown(entry->mapTo(viewport, QPoint()), entry->size());
    QVERIFY(viewport->rect().contains(shown));
}

void TestWorkflow::copy_and_print_wait_for_current_results() {
    int printed = 0;
    app->choose_printer = [&printed](QPrinter&, QWidget*) {
        ++printed;
        return false;  // the user cancels the dialog
    };
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    app->notebook->setCurrentIndex(1);
    QWidget* age = find_on<QLineEdit>(en(), "Age (years)");
    age->setFocus();
    // Before a result and while the results are out of date, the keys do nothing.
    QTest::keyClick(age, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(age, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(printed, 0);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    app->on_calc();
    // The buttons after About/Sources and their keys.
    QCOMPARE(find_on<QPushButton>(en(), "Print…")->parentWidget(),
             find_on<QPushButton>(en(), "About/Sources")->parentWidget());
    QTest::keyClick(age, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printed, 1);
    find_on<QPushButton>(en(), "Print…")->click();
    QCOMPARE(printed, 2);
    QTest::keyClick(age, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains(line(1, "detail_line")->text()));
    QGuiApplication::clipboard()->clear();
    find_on<QPushButton>(en(), "Copy result")->click();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Pelmira ")));
    QGuiApplication::clipboard()->clear();
    QTest::keyClicks(age, "1");
    QTest::keyClick(age, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(age, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(printed, 2);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

void TestWorkflow::print_writes_the_whole_report() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    app->choose_printer = [&file](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
    fill_every_step();
    app->state().var(growth::vdt_unit).set("cm");
    app->state().var(growth::vdt_first).set("0.8");
    app->state().var(growth::vdt_second).set("1");
    app->on_calc();
    find_on<QPushButton>(en(), "Print…")->click();
    QVERIFY(QFileInfo(file).size() > 0);
    if (pdftotext.isEmpty()) {
        QSKIP("pdftotext (Debian: poppler-utils) is not installed; the PDF was written unread");
    }
    QProcess reader;
    reader.start(pdftotext,
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    // The PDF's text may break lines and fold ligatures elsewhere than the page; compared
    // without white space, in compatibility form.
    const QString text = without_white_space(QString::fromUtf8(reader.readAllStandardOutput()))
                             .normalized(QString::NormalizationForm_KC);
    QStringList expected{QStringLiteral("Pulmonary Nodule Malignancy Risk (Brock / PanCan / "
                                        "McWilliams)"),
                         QStringLiteral("Age (years)"),
                         QStringLiteral("Nodule diameter"),
                         QStringLiteral("8.0 mm diameter"),
                         QStringLiteral("Current or former smoker"),
                         QStringLiteral("FDG uptake on PET-CT"),
                         QStringLiteral("Earlier size"),
                         QStringLiteral("268.083 mm³"),
                         QStringLiteral("Interval (days)"),
                         QStringLiteral("This assessment is for general reference only and does "
                                        "not replace clinical judgment."),
                         QStringLiteral("Sources: McWilliams A, et al. NEJM 2013;369:910–919")};
    expected.append(static_cast<LanguagePage*>(en())->record_first_line());
    for (const char* name : kAllLines) {
        expected.append(line(1, name)->text());
    }
    qsizetype from = 0;
    for (const QString& piece : std::as_const(expected)) {
        const QString wanted = without_white_space(piece).normalized(QString::NormalizationForm_KC);
        QVERIFY2(text.contains(wanted), qPrintable(piece));
        // The title and the first line come first; the lines after the inputs, in order.
        if (piece.startsWith(QLatin1String("Pulmonary")) || piece == expected.back()) {
            QVERIFY2(text.indexOf(wanted) >= from, qPrintable(piece));
            from = text.indexOf(wanted);
        }
    }
}

void TestWorkflow::unit_lists_are_named_by_their_labels_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("volume_mode");
    QTest::newRow("Chinese diameter unit") << 0 << "結節直徑" << false;
    QTest::newRow("Chinese volume unit") << 0 << "結節體積" << true;
    QTest::newRow("Chinese growth unit") << 0 << "單位（兩次大小）" << false;
    QTest::newRow("English diameter unit") << 1 << "Nodule diameter" << false;
    QTest::newRow("English volume unit") << 1 << "Nodule volume" << true;
    QTest::newRow("English growth unit") << 1 << "Unit (both sizes)" << false;
}

void TestWorkflow::unit_lists_are_named_by_their_labels() {
    // On Linux a screen reader hears a combo box by its value and its name from the label that
    // labels it; on Windows from its accessible name. Both carry the field's label.
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(bool, volume_mode);
    if (volume_mode) {
        find_on<QRadioButton>(page == 0 ? zh() : en(), page == 0 ? "體積" : "Volume")->click();
    }
    auto* unit = find_on<QComboBox>(this->page(page), label);
    QVERIFY(unit);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(unit);
    QVERIFY(list);
    QStringList labelled_by;
    for (const auto& [other, relation] : list->relations(QAccessible::Label)) {
        labelled_by.append(other->text(QAccessible::Name));
    }
    QVERIFY2(labelled_by.contains(label), qPrintable(labelled_by.join(", ")));
    QVERIFY(list->text(QAccessible::Name).contains(label) ||
            list->text(QAccessible::Name) == unit->currentText());
}

void TestWorkflow::sections_say_what_they_use() {
    const QColor note_colour =
        find_on<QLabel>(en(), "If yes: +0.2961")->palette().color(QPalette::WindowText);
    const QList<std::pair<int, QString>> captions{
        {0, "使用上方的年齡、結節直徑、棘狀與上葉位置；適用於 Brock 風險 10–70% 的結節。"},
        {1,
         "Uses the age, nodule diameter, spiculation and upper-lobe location above; for "
         "nodules with a Brock risk of 10–70%."},
        {0, "直徑以球形換算為體積；BTS 的 VDT 界值適用於實性結節。"},
        {1,
         "A diameter is turned into the volume of a sphere; the BTS VDT thresholds are for "
         "solid nodules."}};
    for (const auto& [index, text] : captions) {
        QLabel* caption = find_on<QLabel>(page(index), text);
        QVERIFY2(caption, qPrintable(text));
        QCOMPARE(caption->palette().color(QPalette::WindowText), note_colour);
    }
    // The heading first, then the caption.
    app->notebook->setCurrentIndex(1);
    lay_out();
    QVERIFY(find_on<QLabel>(en(), "After PET-CT: Herder model")->y() <
            find_on<QLabel>(en(), captions[1].second)->y());
    // The uptake choices stand under one label, which names their group for screen readers.
    for (const auto& [index, text] : {std::pair{0, QStringLiteral("PET-CT 的 FDG 攝取")},
                                      std::pair{1, QStringLiteral("FDG uptake on PET-CT")}}) {
        QLabel* label = find_on<QLabel>(page(index), text);
        QVERIFY(label && label->buddy());
        QCOMPARE(label->buddy()->accessibleName(), text);
        QCOMPARE(label->buddy()->findChildren<QRadioButton*>().size(), 5);
    }
}

QTEST_MAIN(TestWorkflow)
#include "test_workflow.moc"
