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
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "form_driver.h"
#include "steps/brock/brock_texts.h"
#include "steps/growth/growth_texts.h"
#include "steps/herder/herder_texts.h"
#include "steps/step_list.h"
#include "text/texts.h"
#include "window/app.h"
#include "window/page_palette.h"
#include "window/qt_text.h"
#include "window/scroll_page.h"
#include "window/wrap_label.h"
#include "window_fixture.h"
#include "window_test_helpers.h"

using namespace pelmira;

namespace {

// A page, Chinese first, as the notebook orders them.
constexpr std::array kLanguages{Language::zh, Language::en};

QString without_white_space(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The declared text field that the input state calls `name`.
const TextField& text_field(const QString& name) {
    for (const FormField& field : form_fields()) {
        const auto* text = std::get_if<const TextField*>(&field);
        if (text && qtext((*text)->name) == name) {
            return **text;
        }
    }
    qFatal("no text field is named %s", qPrintable(name));
}

// "name=value": a field set to a text, as the data tables give them.
QString assignment(const TextField& field, std::string_view value) {
    return qtext(field.name) + QLatin1Char('=') + qtext(value);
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
    LanguagePage& language_page(int index) { return app->page(kLanguages[index]); }
    FormDriver form(int index) { return FormDriver(page(index)); }
    ScrollPage* scroll(int index) { return page(index)->findChild<ScrollPage*>(); }
    // The frame of the form: the parent of its fields.
    QWidget* form_frame(int index) { return form(index).entry(field::age)->parentWidget(); }
    // Every result, advice and detail line of a page, step by step in the page's order.
    QList<QLabel*> lines_of(int index) {
        const FormDriver driver = form(index);
        QList<QLabel*> lines;
        for (const Step step : kSteps) {
            lines << driver.result_line(step) << driver.advice_line(step)
                  << driver.detail_line(step);
        }
        return lines;
    }
    QStringList texts_of(int index) {
        QStringList texts;
        for (QLabel* line : lines_of(index)) {
            texts.append(line->text());
        }
        return texts;
    }
    // The widgets of every field that show on the page, and every step's Calculate button and
    // result line: the widgets a look over the whole form must have come by. A widget that is
    // not there at all is a null among them.
    QList<QWidget*> widgets_of_the_form(int index, QWidget* shown_in) {
        const FormDriver driver = form(index);
        QList<QWidget*> widgets;
        for (const FormField& field : form_fields()) {
            for (QWidget* widget : driver.field_widgets(field)) {
                if (widget == nullptr || widget->isVisibleTo(shown_in)) {
                    widgets.append(widget);
                }
            }
        }
        for (const Step step : kSteps) {
            widgets << driver.calculate(step) << driver.result_line(step);
        }
        return widgets;
    }
    // Inputs that give every step a result.
    void fill_every_step() { ::fill_every_step(app->state()); }
    void lay_out() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }
    QAction* record_action(int index, bool print) {
        return print ? language_page(index).print_action() : language_page(index).copy_action();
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
        const FormDriver driver = form(index);
        // Above the lines of every step that shows any.
        for (const Step step : kSteps) {
            QLabel* notice = driver.out_of_date_notice(step);
            QVERIFY(notice);
            QLabel* result = driver.result_line(step);
            const bool has_lines = !result->text().isEmpty();
            QVERIFY2(notice->isVisibleTo(page(index)) == (marked && has_lines),
                     qPrintable(notice->objectName()));
            QCOMPARE(notice->text(), qtext(texts_for(kLanguages[index]).page.out_of_date_notice));
            // Directly above the step's result line (on the page in front, which is laid out).
            if (index == app->notebook->currentIndex() && has_lines) {
                QVERIFY2(notice->y() < result->y(), qPrintable(notice->objectName()));
            }
        }
        const QColor disabled =
            page(index)->palette().color(QPalette::Disabled, QPalette::WindowText);
        // Every line that shows text; an empty one looks the same either way.
        for (QLabel* line : lines_of(index)) {
            const QColor drawn = line->palette().color(QPalette::WindowText);
            QVERIFY2((drawn == disabled) == (marked && !line->text().isEmpty()),
                     qPrintable(line->objectName()));
        }
        for (const bool print : {false, true}) {
            QCOMPARE(record_action(index, print)->isEnabled(), !marked);
        }
        QCOMPARE(page_button(language_page(index), &PageTexts::copy_result)->isEnabled(), !marked);
        QCOMPARE(page_button(language_page(index), &PageTexts::print_button)->isEnabled(), !marked);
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
        {"typing into an entry", [&] { QTest::keyClicks(form(0).entry(field::age), "1"); }},
        {"pasting into an entry",
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("2"));
             QLineEdit* count = form(1).entry(field::count);
             count->selectAll();
             count->paste();
         }},
        {"ticking a check box", [&] { form(1).check(field::emphysema)->click(); }},
        {"choosing a radio button",
         [&] { QTest::mouseClick(form(0).choice(field::sex, code::female), Qt::LeftButton); }},
        {"picking a unit",
         [&] {
             QComboBox* unit = form(1).list(field::size_unit);
             unit->setCurrentIndex(1);
             emit unit->activated(1);
         }},
        {"switching the size mode",
         [&] { form(1).choice(field::size_mode, code::volume)->click(); }},
        {"an assistive tool setting an entry",
         [&] {
             QAccessible::queryAccessibleInterface(form(0).entry(field::count))
                 ->setText(QAccessible::Value, QStringLiteral("3"));
         }},
        {"an assistive tool ticking a check box",
         [&] {
             QAccessible::queryAccessibleInterface(form(0).check(field::spiculation))
                 ->actionInterface()
                 ->doAction(QAccessibleActionInterface::toggleAction());
         }},
        {"choosing an uptake", [&] { form(1).choice(herder::uptake, code::faint)->click(); }},
        {"picking the growth unit",
         [&] {
             QComboBox* unit = form(0).list(growth::vdt_unit);
             unit->setCurrentIndex(2);
             emit unit->activated(2);
         }},
        {"typing a growth size", [&] { QTest::keyClicks(form(1).entry(growth::vdt_second), "5"); }},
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
    const QString result = form(0).result_line(kSteps.front())->text();
    app->on_calc();
    QCOMPARE(messages.size(), 1);
    check_marked(true);
    QCOMPARE(form(0).result_line(kSteps.front())->text(), result);
    // A Calculate that writes results takes the mark away; the next change brings it back.
    app->state().age_var.set("62");
    app->on_calc();
    check_marked(false);
    app->state().fh_var.set(true);
    check_marked(true);
    // So does Reset, which leaves no result to copy or print.
    page_button(language_page(1), &PageTexts::reset)->click();
    for (const Step step : kSteps) {
        QVERIFY(!form(0).out_of_date_notice(step)->isVisibleTo(zh()));
        QVERIFY(!form(1).out_of_date_notice(step)->isVisibleTo(en()));
    }
    QVERIFY(!record_action(0, false)->isEnabled() && !record_action(1, true)->isEnabled());
    QCOMPARE(form(1).result_line(kSteps.front())->palette().color(QPalette::WindowText),
             en()->palette().color(QPalette::WindowText));
}

void TestWorkflow::changes_before_a_result_mark_nothing() {
    app->state().age_var.set("70");
    QTest::keyClicks(form(1).entry(field::age), "1");
    for (const Step step : kSteps) {
        QVERIFY(!form(0).out_of_date_notice(step)->isVisibleTo(zh()));
        QVERIFY(!form(1).out_of_date_notice(step)->isVisibleTo(en()));
    }
    // Without a result there is nothing to copy or print.
    QVERIFY(!record_action(0, false)->isEnabled());
    QVERIFY(!record_action(1, true)->isEnabled());
}

void TestWorkflow::result_comes_into_view_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("step");  // whose lines are to come into view, in the list of steps
    // The entry, by its field's name, in which Enter starts the Calculate; none for the step's
    // Calculate button.
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("from_the_end");  // the page scrolled to its end before
    const int brock = int(step_index(&kBrockStep));
    const int growth = int(step_index(&kGrowthStep));
    for (int page : {0, 1}) {
        const char* language = page == 0 ? "Chinese" : "English";
        for (std::size_t step = 0; step < kStepCount; ++step) {
            QTest::addRow("%s, Calculate of %s", language,
                          kSteps[step]->texts(Language::en).heading.view().data())
                << page << int(step) << QString() << false;
        }
        QTest::addRow("%s, Enter in the age", language)
            << page << brock << qtext(field::age.name) << false;
        QTest::addRow("%s, Calculate of the form from the end", language)
            << page << brock << QString() << true;
        QTest::addRow("%s, Enter in the interval", language)
            << page << growth << qtext(growth::vdt_days.name) << false;
    }
}

void TestWorkflow::result_comes_into_view() {
    QFETCH(int, page);
    QFETCH(int, step);
    QFETCH(QString, start);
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
    const FormDriver driver = form(page);
    QLabel* first = driver.result_line(kSteps[step]);
    QLabel* last = driver.detail_line(kSteps[step]);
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

    QWidget* focused = driver.entry(field::count);
    if (start.isEmpty()) {
        focused->setFocus();
        driver.calculate(kSteps[step])->click();
    } else {
        focused = driver.entry(text_field(start));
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
        app->state().size_mode.set(qtext(code::volume));
        app->_toggle_size_inputs_all();
        app->state().vol_var.set("1");
        app->state().vol_unit.set(qtext(code::cm3));
    }
    app->notebook->setCurrentIndex(page);
    lay_out();
    // Every field, note, label and unit list of the form, where it stands in the page.
    QWidget* frame = form_frame(page);
    const auto geometry = [this, page, frame] {
        QMap<const QWidget*, QRect> places;
        QWidget* inner = scroll(page)->inner();
        for (QWidget* widget : frame->findChildren<QWidget*>()) {
            const bool result_line = widget->objectName().endsWith(QLatin1String("_line"));
            if (!widget->isVisibleTo(frame) || result_line) {
                continue;
            }
            places.insert(widget, QRect(widget->mapTo(inner, QPoint()), widget->size()));
        }
        return places;
    };
    const auto name_of = [](const QWidget* widget) {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                 widget->accessibleName(), widget->property("text").toString());
    };
    const QMap<const QWidget*, QRect> before = geometry();
    // The whole form was measured: every field and every step's Calculate button.
    for (QWidget* widget : widgets_of_the_form(page, frame)) {
        QVERIFY(widget);
        if (!widget->objectName().endsWith(QLatin1String("_line"))) {
            QVERIFY2(before.contains(widget), qPrintable(name_of(widget)));
        }
    }
    app->on_calc();
    QVERIFY(messages.isEmpty());
    QVERIFY(!form(page).detail_line(kSteps.front())->text().isEmpty());
    lay_out();
    const QMap<const QWidget*, QRect> after = geometry();
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(name_of(it.key())));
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
    QSet<const QWidget*> checked;
    for (QWidget* widget : form_frame(page)->findChildren<QWidget*>()) {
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
        if (label && label->wordWrap() && !qobject_cast<WrapLabel*>(label)) {
            // A label of the form reckons its smallest room itself: as a stock label would.
            QLabel stock;
            stock.setTextFormat(label->textFormat());
            stock.setWordWrap(true);
            stock.setFont(label->font());
            stock.setContentsMargins(label->contentsMargins());
            stock.setText(label->text());
            QVERIFY2(label->minimumSizeHint() == stock.minimumSizeHint(),
                     qPrintable(QStringLiteral("%1: %2×%3, a stock label %4×%5")
                                    .arg(name)
                                    .arg(label->minimumSizeHint().width())
                                    .arg(label->minimumSizeHint().height())
                                    .arg(stock.minimumSizeHint().width())
                                    .arg(stock.minimumSizeHint().height())));
        }
        if (label && label->objectName().endsWith(QLatin1String("result_line"))) {
            // A result line measures its text itself: never less than a stock label would ask.
            QLabel stock;
            stock.setTextFormat(Qt::PlainText);
            stock.setTextInteractionFlags(label->textInteractionFlags());
            stock.setFont(label->font());
            stock.setContentsMargins(label->contentsMargins());
            stock.setText(label->text());
            QVERIFY2(label->sizeHint().width() >= stock.sizeHint().width(), qPrintable(name));
            QVERIFY2(label->sizeHint().height() >= stock.sizeHint().height(), qPrintable(name));
        }
        QVERIFY2(widget->mapTo(scroll->inner(), QPoint(widget->width(), 0)).x() <= reach,
                 qPrintable(name));
        checked.insert(widget);
    }
    // Every text of the form was seen: each field's label-like widgets (tick boxes, radio
    // buttons), each step's Calculate button and result line.
    for (QWidget* widget : widgets_of_the_form(page, scroll)) {
        QVERIFY(widget);
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)) {
            QVERIFY2(checked.contains(widget), qPrintable(widget->objectName()));
        }
    }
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
        const QString title = QString::fromStdString(bilingual_error_box_title());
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
    QTest::addColumn<QString>("at_fault");    // the entry at fault, by its field's name
    QTest::addColumn<QStringList>("inputs");  // what is typed, "field name=value"
    QTest::newRow("age not a number")
        << qtext(field::age.name)
        << QStringList{assignment(field::age, "abc"), assignment(field::count, "0")};
    QTest::newRow("age out of range")
        << qtext(field::age.name) << QStringList{assignment(field::age, "121")};
    QTest::newRow("diameter out of range")
        << qtext(field::size.name) << QStringList{assignment(field::size, "201")};
    QTest::newRow("volume empty") << qtext(field::volume.name)
                                  << QStringList{assignment(field::size_mode, code::volume),
                                                 assignment(field::volume, "")};
    QTest::newRow("count not whole")
        << qtext(field::count.name) << QStringList{assignment(field::count, "2.5")};
    QTest::newRow("later size") << qtext(growth::vdt_second.name)
                                << QStringList{assignment(growth::vdt_first, "8"),
                                               assignment(growth::vdt_second, "x"),
                                               assignment(growth::vdt_days, "90")};
    QTest::newRow("interval") << qtext(growth::vdt_days.name)
                              << QStringList{assignment(growth::vdt_first, "8"),
                                             assignment(growth::vdt_second, "10"),
                                             assignment(growth::vdt_days, "0")};
}

void TestWorkflow::error_takes_the_keyboard_to_the_field() {
    QFETCH(QString, at_fault);
    QFETCH(QStringList, inputs);
    InputState& state = app->state();
    for (const QString& input : inputs) {
        const qsizetype equals = input.indexOf(QLatin1Char('='));
        state.var(text_field(input.left(equals))).set(input.mid(equals + 1));
    }
    app->_toggle_size_inputs_all();
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    app->notebook->setCurrentIndex(1);
    QPushButton* calculate = form(1).calculate(kSteps.front());
    calculate->setFocus();
    calculate->click();
    QCOMPARE(messages.size(), 1);
    QLineEdit* entry = form(1).entry(text_field(at_fault));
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
    QWidget* age = form(1).entry(field::age);
    age->setFocus();
    // Before a result and while the results are out of date, the keys do nothing.
    QTest::keyClick(age, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(age, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(printed, 0);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    app->on_calc();
    // The buttons after About/Sources and their keys.
    QPushButton* print = page_button(language_page(1), &PageTexts::print_button);
    QCOMPARE(print->parentWidget(),
             page_button(language_page(1), &PageTexts::about)->parentWidget());
    QTest::keyClick(age, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printed, 1);
    print->click();
    QCOMPARE(printed, 2);
    QTest::keyClick(age, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(
        QGuiApplication::clipboard()->text().contains(form(1).detail_line(kSteps.front())->text()));
    QGuiApplication::clipboard()->clear();
    page_button(language_page(1), &PageTexts::copy_result)->click();
    // The record's first line first.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(text_before_figures(
        texts_for(Language::en).page.record_first_line.fill(kAnyFigure, kAnyFigure, kAnyFigure))));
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
    app->state().var(growth::vdt_unit).set(qtext(code::cm));
    app->state().var(growth::vdt_first).set("0.8");
    app->state().var(growth::vdt_second).set("1");
    app->on_calc();
    page_button(language_page(1), &PageTexts::print_button)->click();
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
    const LanguageTexts& en_texts = texts_for(Language::en);
    const PageTexts& t = en_texts.page;
    const QString title = qtext(t.title);
    // The inputs under their labels, a size as the record words it.
    QStringList expected{
        title,
        qtext(t.age_label),
        qtext(t.diameter_label),
        QString::fromStdString(
            brock_texts(Language::en)
                .size_diameter.fill(en_texts.record.quantity.fill("8.0", t.unit_mm))),
        qtext(herder_texts(Language::en).smoker_label),
        qtext(herder_texts(Language::en).uptake_label),
        qtext(growth_texts(Language::en).earlier_size_label),
        QString::fromStdString(en_texts.record.quantity.fill("268.083", t.unit_mm3)),
        qtext(growth_texts(Language::en).interval_label),
        qtext(t.disclaimer),
        QString::fromStdString(sources_line(Language::en))};
    expected.append(language_page(1).record_first_line());
    for (const QString& line : texts_of(1)) {
        if (!line.isEmpty()) {
            expected.append(line);
        }
    }
    qsizetype from = 0;
    for (const QString& piece : std::as_const(expected)) {
        const QString wanted = without_white_space(piece).normalized(QString::NormalizationForm_KC);
        QVERIFY2(text.contains(wanted), qPrintable(piece));
        // The title and the first line come first; the lines after the inputs, in order.
        if (piece == title || piece == expected.back()) {
            QVERIFY2(text.indexOf(wanted) >= from, qPrintable(piece));
            from = text.indexOf(wanted);
        }
    }
}

void TestWorkflow::unit_lists_are_named_by_their_labels_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("unit_field");  // the list's, by its name
    QTest::addColumn<QString>("label");       // the label that names it, from the page's tables
    QTest::addColumn<bool>("volume_mode");
    for (int page : {0, 1}) {
        const Language language = kLanguages[page];
        const PageTexts& t = texts_for(language).page;
        const char* name = page == 0 ? "Chinese" : "English";
        QTest::addRow("%s diameter unit", name)
            << page << qtext(field::size_unit.name) << qtext(t.diameter_label) << false;
        QTest::addRow("%s volume unit", name)
            << page << qtext(field::volume_unit.name) << qtext(t.volume_label) << true;
        QTest::addRow("%s growth unit", name) << page << qtext(growth::vdt_unit.name)
                                              << qtext(growth_texts(language).unit_label) << false;
    }
}

void TestWorkflow::unit_lists_are_named_by_their_labels() {
    // On Linux a screen reader hears a combo box by its value and its name from the label that
    // labels it; on Windows from its accessible name. Both carry the field's label.
    QFETCH(int, page);
    QFETCH(QString, unit_field);
    QFETCH(QString, label);
    QFETCH(bool, volume_mode);
    if (volume_mode) {
        form(page).choice(field::size_mode, code::volume)->click();
    }
    QComboBox* unit = form(page).list(text_field(unit_field));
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
    // Each section's caption in the colour of the form's notes, under its heading.
    app->notebook->setCurrentIndex(1);
    lay_out();
    for (int index : {0, 1}) {
        const Language language = kLanguages[index];
        const FormDriver driver = form(index);
        QLabel* note = driver.label_showing(texts_for(language).page.family_history_note);
        QVERIFY(note);
        const QColor note_colour = note->palette().color(QPalette::WindowText);
        for (const Step step : kSteps) {
            const StepPageTexts& texts = step->texts(language);
            if (!step->shows_heading) {
                continue;
            }
            QLabel* caption = driver.label_showing(texts.caption);
            QVERIFY2(caption, qPrintable(qtext(texts.caption)));
            QCOMPARE(caption->palette().color(QPalette::WindowText), note_colour);
            QLabel* heading = driver.label_showing(texts.heading);
            QVERIFY2(heading, qPrintable(qtext(texts.heading)));
            // The heading first, then the caption (on the page in front, which is laid out).
            if (index == app->notebook->currentIndex()) {
                QVERIFY2(heading->y() < caption->y(), qPrintable(qtext(texts.heading)));
            }
        }
        // The uptake choices stand under one label, which names their group for screen readers.
        QWidget* group = driver.choice(herder::uptake, code::not_done)->parentWidget();
        QLabel* label = nullptr;
        for (QLabel* each : page(index)->findChildren<QLabel*>()) {
            if (each->buddy() == group) {
                label = each;
            }
        }
        const QString name = qtext(herder_texts(language).uptake_label);
        QVERIFY(label);
        QCOMPARE(label->text(), name);
        QCOMPARE(group->accessibleName(), name);
        QCOMPARE(group->findChildren<QRadioButton*>().size(),
                 qsizetype(herder::uptake.codes.size()));
    }
}

QTEST_MAIN(TestWorkflow)
#include "test_workflow.moc"
