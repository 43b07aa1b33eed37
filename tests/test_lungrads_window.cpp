// The Lung-RADS section of both pages, driven through its widgets as a user would: its heading,
// caption and fields over the shared input state, what Reset brings back, its lines after any
// Calculate and only for a screening exam, its errors and where they take the keyboard, and its
// place in Copy, Print and what screen readers hear; on a small screen it still fits the page.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <optional>

#include "form_driver.h"
#include "steps/brock/brock_texts.h"
#include "steps/fleischner/fleischner_texts.h"
#include "steps/lungrads/lungrads_texts.h"
#include "steps/step_list.h"
#include "text/texts.h"
#include "window/announcer.h"
#include "window/app.h"
#include "window/qt_text.h"
#include "window/scroll_page.h"
#include "window/wrap_label.h"
#include "window_fixture.h"
#include "window_test_helpers.h"

using namespace pelmira;

namespace {

// A page, Chinese first, as the notebook orders them.
constexpr std::array kLanguages{Language::zh, Language::en};

const char* page_name(int page) {
    return page == 0 ? "Chinese" : "English";
}

QString qstring(const std::string& text) {
    return QString::fromStdString(text);
}

// The section's field that the input state calls `name`.
FormField lungrads_field(const QString& name) {
    for (const FormField& field : kLungRadsStep.fields) {
        if (qtext(field_name(field)) == name) {
            return field;
        }
    }
    qFatal("the Lung-RADS section has no field %s", qPrintable(name));
}

// The three lines of the section, as the tables word them.
struct ExpectedLines {
    QString result;
    QString advice;
    QString detail;
};

// A solid 8 mm nodule, the form's own, at a baseline screen: 8 ≤ s < 15 gives 4A.
ExpectedLines baseline_8_mm_solid(Language language) {
    const LungRadsTexts& t = lungrads_texts(language);
    return {qstring(t.result.fill("4A", t.descriptor_4a)), qtext(t.advice_4a),
            qstring(t.detail.fill(t.read_baseline, t.nodule_by_diameter.fill(t.type_solid, "8.0")) +
                    "\n" + std::string(t.note_screening))};
}

// A radio button's choice as one sentence: where it shows its text in lines, screen readers
// hear the whole of it as its name.
QString choice_text(const QRadioButton* button) {
    return button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
}

// "name=value": a field of the form set to a text, as the data tables give them; a tick box is
// ticked by "name=on".
void apply(InputState& state, const QStringList& inputs) {
    for (const QString& input : inputs) {
        const qsizetype equals = input.indexOf(QLatin1Char('='));
        const QString name = input.left(equals);
        const QString value = input.mid(equals + 1);
        bool found = false;
        for (const FormField& field : form_fields()) {
            if (qtext(field_name(field)) != name) {
                continue;
            }
            if (const auto* flag = std::get_if<const FlagField*>(&field)) {
                state.var(**flag).set(value == QLatin1String("on"));
            } else {
                state.var(*std::get<const TextField*>(field)).set(value);
            }
            found = true;
        }
        if (!found) {
            qFatal("the form has no field %s", qPrintable(name));
        }
    }
}

QString assignment(const TextField& field, std::string_view value) {
    return qtext(field.name) + QLatin1Char('=') + qtext(value);
}
QString ticked(const FlagField& field) {
    return qtext(field.name) + QStringLiteral("=on");
}

using RecordedPairs = QList<std::pair<QString, QString>>;

}  // namespace

class TestLungRadsWindow : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void section_stands_after_the_follow_up_data();
    void section_stands_after_the_follow_up();
    void fields_show_their_choices_and_names_data();
    void fields_show_their_choices_and_names();
    void inputs_are_shared_and_reset_data();
    void inputs_are_shared_and_reset();
    void every_calculate_button_computes_it_data();
    void every_calculate_button_computes_it();
    void lines_only_for_a_screening_exam();
    void error_takes_the_keyboard_to_its_field_data();
    void error_takes_the_keyboard_to_its_field();
    void copy_puts_its_lines_after_the_follow_up();
    void report_shows_it_when_due_data();
    void report_shows_it_when_due();
    void screen_readers_hear_its_result_data();
    void screen_readers_hear_its_result();
    void section_fits_the_page_width_data();
    void section_fits_the_page_width();

private:
    QWidget* page(int index) { return app->notebook->widget(index); }
    FormDriver form(int index) { return FormDriver(page(index)); }
    ScrollPage* scroll(int index) { return page(index)->findChild<ScrollPage*>(); }
    void show_page(int index) {
        app->notebook->setCurrentIndex(index);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QList<QLabel*> lines_of(int index, Step step) {
        const FormDriver driver = form(index);
        return {driver.result_line(step), driver.advice_line(step), driver.detail_line(step)};
    }
    // Every line of a page, step by step in the page's order.
    QStringList texts_of(int index) {
        QStringList texts;
        for (const Step step : kSteps) {
            for (QLabel* line : lines_of(index, step)) {
                texts.append(line->text());
            }
        }
        return texts;
    }
    void compare_lines(int index, const ExpectedLines& expected) {
        const FormDriver driver = form(index);
        QCOMPARE(driver.result_line(&kLungRadsStep)->text(), expected.result);
        QCOMPARE(driver.advice_line(&kLungRadsStep)->text(), expected.advice);
        QCOMPARE(driver.detail_line(&kLungRadsStep)->text(), expected.detail);
    }
    void check_no_lines(int index) {
        for (QLabel* line : lines_of(index, &kLungRadsStep)) {
            QVERIFY2(line->text().isEmpty(), qPrintable(line->objectName()));
        }
    }
    // The radio group's frame: the parent of its buttons, which bears its name.
    QWidget* group_of(int index, const TextField& field) {
        QRadioButton* first = form(index).choice(field, field.codes.front());
        return first == nullptr ? nullptr : first->parentWidget();
    }
    // The label that names `buddy`, showing `text`; null when none.
    QLabel* label_of(int index, QWidget* buddy, Text text) {
        QLabel* label = form(index).label_showing(text);
        return label != nullptr && label->buddy() == buddy ? label : nullptr;
    }
    // The section's inputs as the window opens and after Reset, in the input state and on both
    // pages' widgets.
    void check_defaults();
    // Every widget of the section on a page: its heading, caption and note, each field with its
    // label, its button and its lines.
    QList<QWidget*> section_widgets(int index);
};

void TestLungRadsWindow::initTestCase() {
    QVERIFY(hide_pictures());
}

void TestLungRadsWindow::cleanupTestCase() {
    show_pictures_again();
}

void TestLungRadsWindow::init() {
    QVERIFY(open_window());
}

void TestLungRadsWindow::cleanup() {
    app.reset();
    QGuiApplication::clipboard()->clear();
}

void TestLungRadsWindow::check_defaults() {
    const InputState& state = app->state();
    QCOMPARE(state.var(lungrads::exam).get(), QStringLiteral("none"));
    QCOMPARE(state.var(lungrads::finding).get(), QStringLiteral("nodule"));
    QCOMPARE(state.var(lungrads::change).get(), QStringLiteral("unspecified"));
    QCOMPARE(state.var(lungrads::prior).get(), QStringLiteral("1_or_2"));
    QCOMPARE(state.var(lungrads::solid).get(), QString());
    QVERIFY(!state.var(lungrads::x_features).get());
    QVERIFY(!state.var(lungrads::s_finding).get());
    for (int index : {0, 1}) {
        const FormDriver driver = form(index);
        const LungRadsTexts& t = lungrads_texts(kLanguages[index]);
        QVERIFY(driver.choice(lungrads::exam, "none")->isChecked());
        QVERIFY(driver.choice(lungrads::change, "unspecified")->isChecked());
        QVERIFY(driver.choice(lungrads::prior, "1_or_2")->isChecked());
        QCOMPARE(driver.list(lungrads::finding)->currentData().toString(),
                 QStringLiteral("nodule"));
        QCOMPARE(driver.list(lungrads::finding)->currentText(), qtext(t.finding_nodule));
        QCOMPARE(driver.entry(lungrads::solid)->text(), QString());
        QVERIFY(!driver.check(lungrads::x_features)->isChecked());
        QVERIFY(!driver.check(lungrads::s_finding)->isChecked());
    }
}

QList<QWidget*> TestLungRadsWindow::section_widgets(int index) {
    const FormDriver driver = form(index);
    const LungRadsTexts& t = lungrads_texts(kLanguages[index]);
    QList<QWidget*> widgets;
    for (const Text text : {t.page.heading, t.page.caption, t.prior_note, t.exam_label,
                            t.finding_label, t.change_label, t.prior_label, t.solid_label}) {
        widgets.append(driver.label_showing(text));
    }
    for (const TextField* group : {&lungrads::exam, &lungrads::change, &lungrads::prior}) {
        widgets.append(group_of(index, *group));
    }
    for (const FormField& field : kLungRadsStep.fields) {
        widgets.append(driver.field_widgets(field));
    }
    widgets.append(driver.calculate(&kLungRadsStep));
    for (QLabel* line : lines_of(index, &kLungRadsStep)) {
        widgets.append(line);
    }
    return widgets;
}

void TestLungRadsWindow::section_stands_after_the_follow_up_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Chinese page") << 0;
    QTest::newRow("English page") << 1;
}

void TestLungRadsWindow::section_stands_after_the_follow_up() {
    // Under the follow-up's lines and above the disclaimer: its heading, its caption in the
    // notes' colour, its fields, its button and its lines, one under another.
    QFETCH(int, page);
    fill_every_step(app->state());
    app->on_calc();
    show_page(page);
    const FormDriver driver = form(page);
    const LungRadsTexts& t = lungrads_texts(kLanguages[page]);
    QLabel* heading = driver.label_showing(t.page.heading);
    QLabel* caption = driver.label_showing(t.page.caption);
    QLabel* note = driver.label_showing(t.prior_note);
    QLabel* disclaimer = driver.label_showing(texts_for(kLanguages[page]).page.disclaimer);
    QVERIFY(heading && caption && note && disclaimer);
    QWidget* inner = scroll(page)->inner();
    const auto top = [inner](QWidget* widget) {
        return widget->isVisibleTo(inner) ? widget->mapTo(inner, QPoint()).y() : -1;
    };
    const QList<QWidget*> in_order{driver.detail_line(&kFleischnerStep),
                                   heading,
                                   caption,
                                   group_of(page, lungrads::exam),
                                   driver.list(lungrads::finding),
                                   group_of(page, lungrads::change),
                                   group_of(page, lungrads::prior),
                                   note,
                                   driver.entry(lungrads::solid),
                                   driver.check(lungrads::x_features),
                                   driver.check(lungrads::s_finding),
                                   driver.calculate(&kLungRadsStep),
                                   driver.result_line(&kLungRadsStep),
                                   driver.advice_line(&kLungRadsStep),
                                   driver.detail_line(&kLungRadsStep),
                                   disclaimer};
    for (qsizetype i = 1; i < in_order.size(); ++i) {
        QVERIFY(in_order[i - 1] && in_order[i]);
        QVERIFY2(top(in_order[i - 1]) >= 0 && top(in_order[i - 1]) < top(in_order[i]),
                 qPrintable(QStringLiteral("%1 above %2")
                                .arg(in_order[i - 1]->objectName(), in_order[i]->objectName())));
    }
    // The caption and the note under the prior category in the colour of the other sections'
    // captions.
    const QColor note_colour =
        driver.label_showing(fleischner_texts(kLanguages[page]).page.caption)
            ->palette()
            .color(QPalette::WindowText);
    QCOMPARE(caption->palette().color(QPalette::WindowText), note_colour);
    QCOMPARE(note->palette().color(QPalette::WindowText), note_colour);
    QVERIFY(note_colour != heading->palette().color(QPalette::WindowText));
}

void TestLungRadsWindow::fields_show_their_choices_and_names_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Chinese page") << 0;
    QTest::newRow("English page") << 1;
}

void TestLungRadsWindow::fields_show_their_choices_and_names() {
    // Each radio group shows its choices in the order of its codes, and bears its label's name,
    // which is also the label's buddy; the list, read-only, its choices with their codes, named by
    // its label; the entry and the tick boxes their labels.
    QFETCH(int, page);
    const FormDriver driver = form(page);
    const LungRadsTexts& t = lungrads_texts(kLanguages[page]);
    const auto name_of = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    const auto role_of = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->role();
    };
    struct Group {
        const TextField* field;
        Text label;
        QList<Text> choices;
    };
    const QList<Group> groups{
        {&lungrads::exam, t.exam_label, {t.exam_none, t.exam_baseline, t.exam_follow_up}},
        {&lungrads::change,
         t.change_label,
         {t.change_unspecified, t.change_new, t.change_growing, t.change_slow, t.change_stable}},
        {&lungrads::prior,
         t.prior_label,
         {t.prior_1_or_2, t.prior_3, t.prior_4a, t.prior_4b_benign, t.prior_4b_not_benign}},
    };
    for (const Group& group : groups) {
        const QByteArray name = group.field->name.data();
        QCOMPARE(group.field->codes.size(), std::size_t(group.choices.size()));
        for (std::size_t i = 0; i < group.field->codes.size(); ++i) {
            QRadioButton* button = driver.choice(*group.field, group.field->codes[i]);
            QVERIFY2(button, name.constData());
            QCOMPARE(choice_text(button), qtext(group.choices[qsizetype(i)]));
            QCOMPARE(role_of(button), QAccessible::RadioButton);
            QCOMPARE(button->parentWidget(), group_of(page, *group.field));
        }
        QWidget* frame = group_of(page, *group.field);
        QCOMPARE(frame->accessibleName(), qtext(group.label));
        QCOMPARE(name_of(frame), qtext(group.label));
        QVERIFY2(label_of(page, frame, group.label), name.constData());
    }

    QComboBox* finding = driver.list(lungrads::finding);
    QVERIFY(finding);
    QVERIFY(!finding->isEditable());
    const QList<Text> findings{t.finding_nodule,
                               t.finding_juxtapleural,
                               t.finding_benign,
                               t.finding_airway_central,
                               t.finding_airway_subsegmental,
                               t.finding_not_evaluable,
                               t.finding_prior_pending,
                               t.finding_infection};
    QCOMPARE(finding->count(), findings.size());
    for (int i = 0; i < finding->count(); ++i) {
        QCOMPARE(finding->itemText(i), qtext(findings[i]));
        QCOMPARE(finding->itemData(i).toString(), qtext(lungrads::finding.codes[std::size_t(i)]));
    }
    QCOMPARE(role_of(finding), QAccessible::ComboBox);
    QCOMPARE(finding->accessibleName(), qtext(t.finding_label));
    QVERIFY(label_of(page, finding, t.finding_label));

    QLineEdit* solid = driver.entry(lungrads::solid);
    QVERIFY(solid);
    QCOMPARE(role_of(solid), QAccessible::EditableText);
    QCOMPARE(solid->accessibleName(), qtext(t.solid_label));
    QCOMPARE(name_of(solid), qtext(t.solid_label));
    QVERIFY(driver.label_showing(t.solid_label));
    for (const auto& [field, label] : {std::pair{&lungrads::x_features, t.x_label},
                                       std::pair{&lungrads::s_finding, t.s_label}}) {
        QCheckBox* check = driver.check(*field);
        QVERIFY2(check, field->name.data());
        QCOMPARE(check->text(), qtext(label));
        QCOMPARE(role_of(check), QAccessible::CheckBox);
        QCOMPARE(name_of(check), qtext(label));
    }
    QPushButton* calculate = driver.calculate(&kLungRadsStep);
    QVERIFY(calculate);
    QCOMPARE(calculate->text(), qtext(texts_for(kLanguages[page]).page.calculate));
    QCOMPARE(name_of(calculate), qtext(t.page.calculate_name));
}

void TestLungRadsWindow::inputs_are_shared_and_reset_data() {
    // Each field set on one page to each of its other values, the pages taking turns, then
    // Reset from the other page.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("from");
    int from = 0;
    for (const TextField* field :
         {&lungrads::exam, &lungrads::finding, &lungrads::change, &lungrads::prior}) {
        for (const std::string_view code : field->codes) {
            if (code == field->default_text) {
                continue;
            }
            QTest::addRow("%s=%s on the %s page", field->name.data(), code.data(), page_name(from))
                << qtext(field->name) << qtext(code) << from;
            from = 1 - from;
        }
    }
    QTest::addRow("solid component typed on the Chinese page")
        << qtext(lungrads::solid.name) << QStringLiteral("5.5") << 0;
    QTest::addRow("solid component typed on the English page")
        << qtext(lungrads::solid.name) << QStringLiteral("7") << 1;
    for (const FlagField* flag : {&lungrads::x_features, &lungrads::s_finding}) {
        for (int page : {0, 1}) {
            QTest::addRow("%s ticked on the %s page", flag->name.data(), page_name(page))
                << qtext(flag->name) << QString() << page;
        }
    }
}

void TestLungRadsWindow::inputs_are_shared_and_reset() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, from);
    check_defaults();
    if (QTest::currentTestFailed()) {
        return;
    }
    InputState& state = app->state();
    const FormField chosen = lungrads_field(field);
    const FormDriver on(form(from));
    const FormDriver twin(form(1 - from));
    if (const auto* flag = std::get_if<const FlagField*>(&chosen)) {
        on.check(**flag)->click();
        QVERIFY(state.var(**flag).get());
        QVERIFY(twin.check(**flag)->isChecked());
    } else {
        const TextField& text = *std::get<const TextField*>(chosen);
        if (QLineEdit* entry = on.entry(text)) {
            QTest::keyClicks(entry, value);
            QCOMPARE(twin.entry(text)->text(), value);
        } else if (QComboBox* list = on.list(text)) {
            const int index = list->findData(value);
            QVERIFY(index > 0);
            list->setCurrentIndex(index);
            emit list->activated(index);
            QCOMPARE(twin.list(text)->currentData().toString(), value);
            QCOMPARE(twin.list(text)->currentIndex(), index);
        } else {
            on.choice(text, value.toStdString())->click();
            QVERIFY(twin.choice(text, value.toStdString())->isChecked());
        }
        QCOMPARE(state.var(text).get(), value);
    }
    // With a result on the pages, which Reset takes away with the inputs.
    state.var(lungrads::exam).set(qtext(code::baseline));
    app->on_calc();
    page_button(app->page(kLanguages[1 - from]), &PageTexts::reset)->click();
    check_defaults();
    for (int index : {0, 1}) {
        check_no_lines(index);
    }
}

void TestLungRadsWindow::every_calculate_button_computes_it_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("step");
    for (int page : {0, 1}) {
        for (std::size_t step = 0; step < kStepCount; ++step) {
            QTest::addRow("%s page, button of %s", page_name(page), kSteps[step]->name.data())
                << page << int(step);
        }
    }
}

void TestLungRadsWindow::every_calculate_button_computes_it() {
    // The section's own button computes every step; every other section's computes this one.
    QFETCH(int, page);
    QFETCH(int, step);
    fill_every_step(app->state());
    show_page(page);
    QPushButton* button = form(page).calculate(kSteps[std::size_t(step)]);
    QVERIFY(button);
    button->click();
    QVERIFY(messages.isEmpty());
    for (int index : {0, 1}) {
        for (const Step each : kSteps) {
            QVERIFY2(!form(index).result_line(each)->text().isEmpty(), each->name.data());
        }
        compare_lines(index, baseline_8_mm_solid(kLanguages[index]));
    }
}

void TestLungRadsWindow::lines_only_for_a_screening_exam() {
    // Not a screening CT: no lines, the other steps' lines as usual, and the lines keep their
    // room.
    app->on_calc();
    QVERIFY(messages.isEmpty());
    for (int index : {0, 1}) {
        check_no_lines(index);
        for (QLabel* line : lines_of(index, &kLungRadsStep)) {
            QVERIFY2(line->isVisibleTo(page(index)), qPrintable(line->objectName()));
        }
        QVERIFY(!form(index).result_line(&kFleischnerStep)->text().isEmpty());
    }
    // A baseline screen picked on the English page: lines on both pages.
    form(1).choice(lungrads::exam, code::baseline)->click();
    form(1).calculate(&kLungRadsStep)->click();
    QVERIFY(messages.isEmpty());
    for (int index : {0, 1}) {
        compare_lines(index, baseline_8_mm_solid(kLanguages[index]));
    }
    // Back to "not a screening CT" on the Chinese page: the lines go again.
    form(0).choice(lungrads::exam, code::none)->click();
    form(0).calculate(&kLungRadsStep)->click();
    QVERIFY(messages.isEmpty());
    for (int index : {0, 1}) {
        check_no_lines(index);
        QVERIFY(!form(index).result_line(&kFleischnerStep)->text().isEmpty());
    }
}

void TestLungRadsWindow::error_takes_the_keyboard_to_its_field_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");
    // The field at fault: the radio group of the change, or the solid component's entry.
    QTest::addColumn<bool>("at_change");
    const TextOf change_label = text_of<lungrads_texts, &LungRadsTexts::change_label>;
    const TextOf solid = text_of<lungrads_texts, &LungRadsTexts::solid_field>;
    const auto joined = [](std::initializer_list<std::string> lines) {
        QStringList all;
        for (const std::string& line : lines) {
            all.append(qstring(line));
        }
        return all.join(QLatin1Char('\n'));
    };
    const QString change_not_chosen =
        joined({bilingual_error(text_of<lungrads_texts, &LungRadsTexts::change_not_chosen>),
                bilingual_field_line(change_label)});
    const auto solid_out_of_range = [&](const char* max) {
        return joined({bilingual_error(text_of<lungrads_texts, &LungRadsTexts::solid_out_of_range>),
                       bilingual_field_line(solid, &ErrorTexts::range_diameter, "0", max)});
    };
    const QString part_solid = assignment(field::type, code::part_solid);
    const QString baseline = assignment(lungrads::exam, code::baseline);
    for (int page : {0, 1}) {
        QTest::addRow("%s page, change not chosen at a follow-up screen", page_name(page))
            << page << QStringList{assignment(lungrads::exam, code::follow_up)} << change_not_chosen
            << true;
        QTest::addRow("%s page, change not chosen for a subsegmental airway lesion",
                      page_name(page))
            << page
            << QStringList{assignment(lungrads::exam, code::follow_up),
                           assignment(lungrads::finding, code::airway_subsegmental)}
            << change_not_chosen << true;
        QTest::addRow("%s page, solid component no number", page_name(page))
            << page << QStringList{baseline, part_solid, assignment(lungrads::solid, "abc")}
            << joined(
                   {bilingual_error(&ErrorTexts::not_a_number, "abc"), bilingual_field_line(solid)})
            << false;
        QTest::addRow("%s page, solid component blank", page_name(page))
            << page << QStringList{baseline, part_solid}
            << joined({bilingual_required_line(solid),
                       bilingual_error(&ErrorTexts::not_a_number, ""), bilingual_field_line(solid)})
            << false;
        // 8.1 mm rounds to more than the nodule's 8.0 mm, 0.04 mm to nothing.
        QTest::addRow("%s page, solid component above the nodule", page_name(page))
            << page << QStringList{baseline, part_solid, assignment(lungrads::solid, "8.1")}
            << solid_out_of_range("8.0") << false;
        QTest::addRow("%s page, solid component rounded to zero", page_name(page))
            << page << QStringList{baseline, part_solid, assignment(lungrads::solid, "0.04")}
            << solid_out_of_range("8.0") << false;
        // 268 mm³, a sphere of 7.999 mm: at most 8.0 mm, and 8.1 is more.
        QTest::addRow("%s page, solid component above a volume's diameter", page_name(page))
            << page
            << QStringList{assignment(field::size_mode, code::volume),
                           assignment(field::volume, "268"),
                           assignment(lungrads::exam, code::follow_up),
                           assignment(lungrads::change, code::new_nodule),
                           part_solid,
                           assignment(lungrads::solid, "8.1")}
            << solid_out_of_range("8.0") << false;
    }
}

void TestLungRadsWindow::error_takes_the_keyboard_to_its_field() {
    QFETCH(int, page);
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    QFETCH(bool, at_change);
    // A result first, which the error leaves as it was on every line of both pages.
    fill_every_step(app->state());
    app->on_calc();
    const QStringList zh_before = texts_of(0);
    const QStringList en_before = texts_of(1);
    apply(app->state(), inputs);
    app->_toggle_size_inputs_all();
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    show_page(page);
    QPushButton* calculate = form(page).calculate(&kLungRadsStep);
    calculate->setFocus();
    calculate->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::error);
    QCOMPARE(messages[0].title, qstring(bilingual_error_box_title()));
    QCOMPARE(messages[0].text, message);
    QCOMPARE(texts_of(0), zh_before);
    QCOMPARE(texts_of(1), en_before);
    // The box opens beside the field at fault and the keyboard goes there: of a radio group the
    // button selected, an entry with its text selected; in view either way.
    QWidget* field =
        at_change
            ? static_cast<QWidget*>(form(page).choice(lungrads::change, code::change_unspecified))
            : form(page).entry(lungrads::solid);
    QVERIFY(field);
    QCOMPARE(messages[0].beside, field);
    QCOMPARE(QApplication::focusWidget(), field);
    if (auto* entry = qobject_cast<QLineEdit*>(field)) {
        QCOMPARE(entry->selectedText(), entry->text());
    }
    QWidget* viewport = scroll(page)->viewport();
    QVERIFY(viewport->rect().contains(QRect(field->mapTo(viewport, QPoint()), field->size())));
}

void TestLungRadsWindow::copy_puts_its_lines_after_the_follow_up() {
    // Due: its three lines between the follow-up's and the disclaimer, on each page.
    fill_every_step(app->state());
    app->on_calc();
    for (int index : {0, 1}) {
        const LanguagePage& language_page = app->page(kLanguages[index]);
        language_page.copy_action()->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        const ExpectedLines lines = baseline_8_mm_solid(kLanguages[index]);
        const QString follow_up = form(index).detail_line(&kFleischnerStep)->text();
        QVERIFY(!follow_up.isEmpty());
        QVERIFY2(copied.endsWith(QStringList{follow_up, lines.result, lines.advice, lines.detail,
                                             qtext(language_page.texts().disclaimer)}
                                     .join(QLatin1Char('\n'))),
                 qPrintable(copied));
    }
    // Not due: nothing of it, the follow-up's lines right before the disclaimer.
    app->state().var(lungrads::exam).set(qtext(code::none));
    app->on_calc();
    for (int index : {0, 1}) {
        const LanguagePage& language_page = app->page(kLanguages[index]);
        language_page.copy_action()->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.endsWith(form(index).detail_line(&kFleischnerStep)->text() +
                                 QLatin1Char('\n') + qtext(language_page.texts().disclaimer)),
                 qPrintable(copied));
        QVERIFY(!copied.contains(QStringLiteral("Lung-RADS")));
    }
}

void TestLungRadsWindow::report_shows_it_when_due_data() {
    // The inputs, the lines (result, advice, detail) and the section's recorded inputs on each
    // page, worked out by hand for the form's own solid 8 mm nodule and its changes.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("zh");  // result, advice, detail, then label and value pairs
    QTest::addColumn<QStringList>("en");
    const auto expected = [](Language language, int row) {
        const LungRadsTexts& t = lungrads_texts(language);
        const std::string screening = std::string("\n") + std::string(t.note_screening);
        QStringList lines;
        switch (row) {
            case 0:  // baseline, solid 8.0 mm: 4A; the change and the prior are not read
                lines << qstring(t.result.fill("4A", t.descriptor_4a)) << qtext(t.advice_4a)
                      << qstring(t.detail.fill(t.read_baseline,
                                               t.nodule_by_diameter.fill(t.type_solid, "8.0")) +
                                 screening)
                      << qtext(t.exam_label) << qtext(t.exam_baseline) << qtext(t.finding_label)
                      << qtext(t.finding_nodule) << qtext(t.x_label) << qtext(t.no)
                      << qtext(t.s_label) << qtext(t.no);
                break;
            case 1:  // follow-up, stable after a 4A: one step down, 3
                lines << qstring(t.result.fill("3", t.descriptor_3)) << qtext(t.advice_3)
                      << qstring(t.detail.fill(t.read_follow_up_change.fill(t.read_stable) +
                                                   t.read_prior.fill(t.read_prior_4a),
                                               t.nodule_by_diameter.fill(t.type_solid, "8.0")) +
                                 screening)
                      << qtext(t.exam_label) << qtext(t.exam_follow_up) << qtext(t.finding_label)
                      << qtext(t.finding_nodule) << qtext(t.change_label) << qtext(t.change_stable)
                      << qtext(t.prior_label) << qtext(t.prior_4a) << qtext(t.x_label)
                      << qtext(t.no) << qtext(t.s_label) << qtext(t.no);
                break;
            default:  // baseline part-solid 8 mm, solid component 5 mm: 3, then 4X, then S
                lines << qstring(t.result.fill("4XS", t.descriptor_4x))
                      << qtext(t.advice_4b) + QLatin1Char('\n') + qtext(t.advice_s)
                      << qstring(t.detail.fill(t.read_baseline,
                                               t.nodule_by_diameter.fill(t.type_part_solid, "8.0") +
                                                   t.solid_component.fill("5.0")) +
                                 screening)
                      << qtext(t.exam_label) << qtext(t.exam_baseline) << qtext(t.finding_label)
                      << qtext(t.finding_nodule) << qtext(t.solid_label) << QStringLiteral("5")
                      << qtext(t.x_label) << qtext(t.yes) << qtext(t.s_label) << qtext(t.yes);
                break;
        }
        return lines;
    };
    QTest::newRow("baseline screen") << QStringList{assignment(lungrads::exam, code::baseline)}
                                     << expected(Language::zh, 0) << expected(Language::en, 0);
    QTest::newRow("follow-up screen, stable after 4A")
        << QStringList{assignment(lungrads::exam, code::follow_up),
                       assignment(lungrads::change, code::stable),
                       assignment(lungrads::prior, code::prior_4a)}
        << expected(Language::zh, 1) << expected(Language::en, 1);
    QTest::newRow("part-solid with 4X and S")
        << QStringList{assignment(lungrads::exam, code::baseline),
                       assignment(field::type, code::part_solid),
                       assignment(lungrads::solid, " 5 "), ticked(lungrads::x_features),
                       ticked(lungrads::s_finding)}
        << expected(Language::zh, 2) << expected(Language::en, 2);
    QTest::newRow("not a screening CT") << QStringList{} << QStringList{} << QStringList{};
}

void TestLungRadsWindow::report_shows_it_when_due() {
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, zh);
    QFETCH(QStringList, en);
    apply(app->state(), inputs);
    app->on_calc();
    QVERIFY(messages.isEmpty());
    for (int index : {0, 1}) {
        const Language language = kLanguages[index];
        const QStringList& expected = index == 0 ? zh : en;
        const LungRadsTexts& t = lungrads_texts(language);
        const ResultReport report = app->page(language).report();
        const QString heading = qtext(t.page.heading);
        const QString source = qtext(t.page.sources[0]);
        const QStringList labels{qtext(t.exam_label),   qtext(t.finding_label),
                                 qtext(t.change_label), qtext(t.prior_label),
                                 qtext(t.solid_label),  qtext(t.x_label),
                                 qtext(t.s_label)};
        QVERIFY(!report.steps.isEmpty());
        if (expected.isEmpty()) {
            // Nothing of it: no heading, no line, no input, no source; the follow-up last.
            QCOMPARE(report.steps.back().heading, qtext(fleischner_texts(language).page.heading));
            for (const ReportStep& step : report.steps) {
                QVERIFY(step.heading != heading);
            }
            for (const auto& [label, value] : report.inputs) {
                QVERIFY2(!labels.contains(label), qPrintable(label));
            }
            QVERIFY(!report.step_sources.contains(source));
            continue;
        }
        // Its heading and lines after the follow-up's, last.
        QVERIFY(report.steps.size() >= 2);
        QCOMPARE(report.steps[report.steps.size() - 2].heading,
                 qtext(fleischner_texts(language).page.heading));
        const ReportStep& step = report.steps.back();
        QCOMPARE(step.heading, heading);
        QCOMPARE(step.headline, expected[0]);
        QCOMPARE(step.lines, expected.mid(1, 2));
        QVERIFY(report.step_sources.contains(source));
        // The fields it read, last among the inputs, under the section's labels.
        RecordedPairs recorded;
        for (qsizetype i = 3; i + 1 < expected.size(); i += 2) {
            recorded.append({expected[i], expected[i + 1]});
        }
        QVERIFY(report.inputs.size() > recorded.size());
        QCOMPARE(report.inputs.mid(report.inputs.size() - recorded.size()), recorded);
        for (qsizetype i = 0; i < report.inputs.size() - recorded.size(); ++i) {
            QVERIFY2(!labels.contains(report.inputs[i].first), qPrintable(report.inputs[i].first));
        }
    }
}

void TestLungRadsWindow::screen_readers_hear_its_result_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("due");
    for (int page : {0, 1}) {
        QTest::addRow("%s page, baseline screen", page_name(page)) << page << true;
        QTest::addRow("%s page, not a screening CT", page_name(page)) << page << false;
    }
}

void TestLungRadsWindow::screen_readers_hear_its_result() {
    // Its button has its result line spoken, in its page's language; while it has none, the
    // Brock estimate. The line itself is named by its text and reachable by keyboard.
    QFETCH(int, page);
    QFETCH(bool, due);
    if (due) {
        app->state().var(lungrads::exam).set(qtext(code::baseline));
    }
    show_page(page);
    form(page).calculate(&kLungRadsStep)->click();
    QVERIFY(messages.isEmpty());
    const Language language = kLanguages[page];
    const QString expected = due ? baseline_8_mm_solid(language).result
                                 : qstring(brock_texts(language).result.fill("1.62"));
    QCOMPARE(app->page(language).announcer()->text(), expected);
    // Not on the other page, which is not in front.
    QVERIFY(app->page(kLanguages[1 - page]).announcer()->text().isEmpty());
    QLabel* line = form(page).result_line(&kLungRadsStep);
    QCOMPARE(line->text(), due ? expected : QString());
    QVERIFY(line->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    if (due) {
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), expected);
    }
}

void TestLungRadsWindow::section_fits_the_page_width_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Chinese page") << 0;
    QTest::newRow("English page") << 1;
}

void TestLungRadsWindow::section_fits_the_page_width() {
    // On the screen the test runs on (a 1024×600 laptop's too), with every line filled in at its
    // longest, the window fits the screen's width, the page scrolls only up and down, and the
    // section's widest widget ends inside the page, no widget squeezed below its width; its open
    // list shows every finding whole, on the screen.
    QFETCH(int, page);
    apply(app->state(),
          {assignment(lungrads::exam, code::follow_up), assignment(lungrads::change, code::growing),
           assignment(field::type, code::part_solid), assignment(lungrads::solid, "5"),
           ticked(lungrads::s_finding)});
    app->on_calc();
    QVERIFY(messages.isEmpty());
    show_page(page);
    QVERIFY(app->screen()->availableGeometry().width() >= app->frameGeometry().width());
    ScrollPage* scroll = this->scroll(page);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    const int visible_width = scroll->viewport()->width();
    QWidget* widest = nullptr;
    int widest_end = 0;
    for (QWidget* widget : section_widgets(page)) {
        QVERIFY(widget);
        QVERIFY2(widget->isVisibleTo(scroll), qPrintable(widget->objectName()));
        const int end = widget->mapTo(scroll->viewport(), QPoint(widget->width(), 0)).x();
        if (end > widest_end) {
            widest = widget;
            widest_end = end;
        }
        const QString name = widget->objectName().isEmpty() ? widget->property("text").toString()
                                                            : widget->objectName();
        // A label that breaks its own lines may be as narrow as its longest word; the other
        // labels, the buttons and the list get the width their texts ask for. An entry and a
        // group have the widths the form gives them.
        auto* label = qobject_cast<QLabel*>(widget);
        const bool breaks_lines = label && label->wordWrap() && !qobject_cast<WrapLabel*>(label);
        if (label || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
            QVERIFY2(widget->width() >= (breaks_lines ? widget->minimumSizeHint().width()
                                                      : widget->sizeHint().width()),
                     qPrintable(name));
        }
    }
    QVERIFY(widest);
    QVERIFY2(widest_end <= visible_width,
             qPrintable(QStringLiteral("%1 ends at %2 of %3")
                            .arg(widest->objectName(), QString::number(widest_end),
                                 QString::number(visible_width))));

    QComboBox* finding = form(page).list(lungrads::finding);
    finding->showPopup();
    QAbstractItemView* view = finding->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QRect screen = app->screen()->availableGeometry();
    QVERIFY(screen.contains(view->window()->frameGeometry()));
    // Each item in a row of its own within the list's view, as wide as its text at least.
    const int view_width = view->viewport()->width();
    for (int i = 0; i < finding->count(); ++i) {
        const QRect item = view->visualRect(finding->model()->index(i, 0));
        const int text_width = view->fontMetrics().horizontalAdvance(finding->itemText(i));
        QVERIFY2(text_width < view_width && item.top() >= 0 &&
                     item.bottom() < view->viewport()->height(),
                 qPrintable(finding->itemText(i)));
    }
    finding->hidePopup();
}

QTEST_MAIN(TestLungRadsWindow)
#include "test_lungrads_window.moc"
