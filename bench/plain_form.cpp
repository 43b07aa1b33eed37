// The floor of the program's start: the same two-tab window, each page a scrolled form with the
// same texts, widgets and sections as the calculator's, built with plain Qt widgets. It has no
// logic, no pictures, no icon and no network: what the calculator's start costs beyond this is
// its own. It quits as soon as its first frame is painted, as first_paint.cpp does, and
// bench/run.sh times the two as whole processes in alternating pairs.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <string>
#include <string_view>

#include "first_paint_watcher.h"
#include "steps/fleischner/fleischner_texts.h"
#include "steps/growth/growth_texts.h"
#include "steps/herder/herder_texts.h"
#include "steps/lungrads/lungrads_texts.h"
#include "text/language.h"
#include "text/texts.h"

namespace {

using pelmira::FleischnerTexts;
using pelmira::GrowthTexts;
using pelmira::HerderTexts;
using pelmira::Language;
using pelmira::LungRadsTexts;
using pelmira::PageTexts;

// The program's initial window size (window/app.cpp), so both paint the same area.
constexpr int kWidth = 900;
constexpr int kHeight = 720;

// The length is passed along because a string_view need not end in a null character; the bytes are
// taken as UTF-8.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The calculator's fonts: the Chinese page's text, headings and result lines in a font with
// Traditional Chinese glyphs, as a form showing these texts has to.
QStringList chinese_families() {
    // The order is kept, since Qt tries the families of a font from first to last.
    QStringList families;
    for (const std::string_view family : pelmira::kTraditionalChineseFontFamilies) {
        families.append(q(family));
    }
    return families;
}

// Headings, page titles and result lines use this on both pages, so the English page also asks for
// the Chinese families.
QFont bold_font(int point_size) {
    QFont font;
    font.setFamilies(chinese_families());
    font.setPointSize(point_size);
    font.setBold(true);
    return font;
}

// Rows of the form, the way the calculator's grid lays them out: a label, the field, its note.
class Form {
public:
    // Constructing the layout on the widget installs it there, so the widget owns the grid and
    // becomes the parent of whatever is added. The Form object itself owns nothing and may go away
    // once the rows are in place.
    explicit Form(QWidget* form) : grid_(new QGridLayout(form)) {}

    // Headings, captions, separators, button rows and result lines span all five columns, 0 to 4,
    // so their width does not stretch the label column alone.
    void heading(std::string_view text) {
        auto* label = new QLabel(q(text));
        label->setFont(bold_font(11));
        grid_->addWidget(label, row_++, 0, 1, 5);
    }
    void caption(std::string_view text) {
        auto* label = new QLabel(q(text));
        label->setWordWrap(true);
        grid_->addWidget(label, row_++, 0, 1, 5);
    }
    // The cells of one row share row_, which therefore moves on only after the last of them. An
    // empty note adds no label; a given one spans columns 2 and 3.
    void entry(std::string_view label, std::string_view note = {}) {
        grid_->addWidget(new QLabel(q(label)), row_, 0);
        grid_->addWidget(new QLineEdit, row_, 1);
        if (!note.empty()) {
            grid_->addWidget(new QLabel(q(note)), row_, 2, 1, 2);
        }
        ++row_;
    }
    // The tick box carries no text of its own: the label stands before it and the note after it,
    // unlike in check_with_text.
    void check(std::string_view label, std::string_view note) {
        grid_->addWidget(new QLabel(q(label)), row_, 0);
        grid_->addWidget(new QCheckBox, row_, 1);
        grid_->addWidget(new QLabel(q(note)), row_, 2);
        ++row_;
    }
    // Column 0 stays empty, so the box lines up with the fields of the other rows and its text may
    // run on to column 4.
    void check_with_text(std::string_view text) {
        grid_->addWidget(new QCheckBox(q(text)), row_++, 1, 1, 4);
    }
    void radios(std::string_view label, std::initializer_list<std::string_view> choices) {
        grid_->addWidget(new QLabel(q(label)), row_, 0);
        // Qt makes radio buttons with the same parent exclude one another, and all buttons placed
        // directly in this grid share the form widget as parent. A group for each row keeps them
        // apart; without it, choosing a sex would clear the size mode and the nodule type.
        auto* group = new QButtonGroup(grid_);
        // Choices fill the columns after the label: two take columns 1 and 2, three take columns 1
        // to 3.
        int column = 1;
        for (const std::string_view choice : choices) {
            auto* button = new QRadioButton(q(choice));
            group->addButton(button);
            grid_->addWidget(button, row_, column++);
        }
        // At least one choice is required, since first() must not be called on an empty list.
        // Setting it here gives the row a selection from the start.
        group->buttons().first()->setChecked(true);
        ++row_;
    }
    // Suits longer lists of choices: they stand one below the other in a frame that takes a single
    // grid row, so row_ advances by one however many there are.
    void radio_column(std::string_view label, std::initializer_list<std::string_view> choices) {
        grid_->addWidget(new QLabel(q(label)), row_, 0);
        auto* frame = new QFrame;
        auto* column = new QVBoxLayout(frame);
        // A layout's default margins would indent the buttons against the fields above and below
        // them.
        column->setContentsMargins(0, 0, 0, 0);
        // The frame owns the group, so both disappear together with the form.
        auto* group = new QButtonGroup(frame);
        for (const std::string_view choice : choices) {
            auto* button = new QRadioButton(q(choice));
            group->addButton(button);
            column->addWidget(button);
        }
        group->buttons().first()->setChecked(true);
        grid_->addWidget(frame, row_++, 1, 1, 4);
    }
    // Uses four cells: label, entry, unit list and note. The unit list takes column 2, where entry
    // puts its note, which moves the note here to column 3.
    void size_row(std::string_view label, std::initializer_list<std::string_view> units,
                  std::string_view note) {
        grid_->addWidget(new QLabel(q(label)), row_, 0);
        grid_->addWidget(new QLineEdit, row_, 1);
        grid_->addWidget(units_list(units), row_, 2);
        grid_->addWidget(new QLabel(q(note)), row_, 3);
        ++row_;
    }
    // A unit list without an entry beside it, for a unit that applies to entries in rows of their
    // own.
    void unit_row(std::string_view label, std::initializer_list<std::string_view> units) {
        grid_->addWidget(new QLabel(q(label)), row_, 0);
        grid_->addWidget(units_list(units), row_++, 1);
    }
    // A list that runs from the fields' column to the end of the row.
    void list_across(std::string_view label, std::initializer_list<std::string_view> choices) {
        grid_->addWidget(new QLabel(q(label)), row_, 0);
        grid_->addWidget(units_list(choices), row_++, 1, 1, 4);
    }
    void buttons(std::initializer_list<std::string_view> texts) {
        // The buttons get a horizontal layout of their own, so that their widths do not depend on
        // the grid's columns.
        auto* row = new QHBoxLayout;
        for (const std::string_view text : texts) {
            row->addWidget(new QPushButton(q(text)));
        }
        // The stretch takes up the spare width, which keeps the buttons at their natural size on
        // the left.
        row->addStretch(1);
        grid_->addLayout(row, row_++, 0, 1, 5);
    }
    void separator() {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        grid_->addWidget(line, row_++, 0, 1, 5);
    }
    // The result, advice and detail lines of a section, the first with its initial text.
    void result_lines(std::string_view first = {}) {
        // Three labels are made even when there is no text for them, so each section carries the
        // same number of result widgets and uses three rows.
        for (const std::string_view text : {first, std::string_view(), std::string_view()}) {
            auto* line = new QLabel(q(text));
            if (text == first) {
                line->setFont(bold_font(14));
            }
            line->setWordWrap(true);
            line->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid_->addWidget(line, row_++, 0, 1, 5);
        }
    }

private:
    // The list is returned without a parent; the caller has to add it to the grid at once, which
    // passes its ownership to the form widget.
    static QComboBox* units_list(std::initializer_list<std::string_view> units) {
        auto* list = new QComboBox;
        for (const std::string_view unit : units) {
            list->addItem(q(unit));
        }
        return list;
    }

    QGridLayout* grid_;
    // The next free row. Each method that adds to the form leaves it just past what it added: by
    // one in general, by three in result_lines. A new method that forgets to advance it would put
    // the next row on top of its own.
    int row_ = 0;
};

// The order of the calls is the order of the rows, as all sections go into one grid and share its
// column widths. Texts come from the given language only, and none of the buttons is connected to
// anything.
void build_form(QWidget* widget, const PageTexts& t, Language language) {
    Form f(widget);
    f.heading(t.heading_patient);
    f.entry(t.age_label, t.age_note);
    f.radios(t.sex_label, {t.male, t.female});
    f.check(t.family_history_label, t.family_history_note);
    f.check(t.emphysema_label, t.emphysema_note);
    f.heading(t.heading_nodule);
    f.radios(t.size_mode_label, {t.mode_diameter, t.mode_volume});
    f.size_row(t.diameter_label, {t.unit_mm, t.unit_cm}, t.size_term_note);
    f.radios(t.type_label, {t.type_solid, t.type_part_solid, t.type_nonsolid});
    f.check(t.upper_lobe_label, t.upper_lobe_note);
    f.entry(t.count_label, t.count_note);
    f.check(t.spiculation_label, t.spiculation_note);
    f.buttons({t.calculate, t.reset, t.about, t.copy_result, t.print_button});
    f.separator();
    f.result_lines(t.result_initial);

    // From here on each step's section follows one pattern: separator, heading, caption, its own
    // fields, a Calculate button and three result lines that start out empty.
    const HerderTexts& h = pelmira::herder_texts(language);
    f.separator();
    f.heading(h.page.heading);
    f.caption(h.page.caption);
    f.check_with_text(h.smoker_label);
    f.check_with_text(h.cancer_label);
    f.radio_column(h.uptake_label, {h.choice_not_done, h.choice_absent, h.choice_faint,
                                    h.choice_moderate, h.choice_intense});
    f.buttons({t.calculate});
    f.result_lines();

    const GrowthTexts& g = pelmira::growth_texts(language);
    f.separator();
    f.heading(g.page.heading);
    f.caption(g.page.caption);
    f.entry(g.earlier_size_label);
    f.entry(g.later_size_label);
    // One unit list serves both the earlier and the later size, and offers lengths and volumes
    // together.
    f.unit_row(g.unit_label, {t.unit_mm, t.unit_cm, t.unit_mm3, t.unit_cm3});
    f.entry(g.interval_label);
    f.buttons({t.calculate});
    f.result_lines();

    const FleischnerTexts& r = pelmira::fleischner_texts(language);
    f.separator();
    f.heading(r.page.heading);
    f.caption(r.page.caption);
    f.radio_column(r.risk_label, {r.risk_unspecified, r.risk_low, r.risk_high});
    f.buttons({t.calculate});
    f.result_lines();

    const LungRadsTexts& l = pelmira::lungrads_texts(language);
    f.separator();
    f.heading(l.page.heading);
    f.caption(l.page.caption);
    f.radio_column(l.exam_label, {l.exam_none, l.exam_baseline, l.exam_follow_up});
    // The findings go into a drop-down list, so eight choices add one row rather than eight lines
    // of radio buttons.
    f.list_across(l.finding_label,
                  {l.finding_nodule, l.finding_juxtapleural, l.finding_benign,
                   l.finding_airway_central, l.finding_airway_subsegmental, l.finding_not_evaluable,
                   l.finding_prior_pending, l.finding_infection});
    f.radio_column(l.change_label, {l.change_unspecified, l.change_new, l.change_growing,
                                    l.change_slow, l.change_stable});
    f.radio_column(l.prior_label, {l.prior_1_or_2, l.prior_3, l.prior_4a, l.prior_4b_benign,
                                   l.prior_4b_not_benign});
    f.caption(l.prior_note);
    f.entry(l.solid_label);
    f.check_with_text(l.x_label);
    f.check_with_text(l.s_label);
    f.buttons({t.calculate});
    f.result_lines();

    f.separator();
    f.caption(t.disclaimer);
}

// Builds one tab from the inside out. The returned scroll area has no parent yet; addTab in main
// takes it over, and with it the whole tree below.
QWidget* page(pelmira::Language language) {
    const pelmira::LanguageTexts& texts = pelmira::texts_for(language);
    const PageTexts& t = texts.page;
    auto* scroll = new QScrollArea;
    // Lets the inner widget follow the width of the visible area, which is what makes the
    // word-wrapped labels break their lines to fit the window.
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget;
    auto* layout = new QVBoxLayout(inner);

    // The page's own family stays first, and the Chinese families follow for glyphs it lacks.
    // Child widgets inherit this font, except for labels that were given bold_font, which name
    // their families themselves.
    if (language == pelmira::Language::zh) {
        QFont font = inner->font();
        font.setFamilies(QStringList{font.family()} + chinese_families());
        inner->setFont(font);
    }
    auto* title = new QLabel(q(t.title));
    title->setFont(bold_font(14));
    layout->addWidget(title);
    // The usage line shows the offline text as a fixed label, since no count is ever requested
    // here.
    layout->addWidget(new QLabel(q(texts.usage.offline)));

    auto* form = new QWidget;
    build_form(form, t, language);
    layout->addWidget(form);

    layout->addWidget(new QLabel(q(pelmira::kCreditText)));
    auto* sources = new QLabel(q(t.sources));
    sources->setWordWrap(true);
    layout->addWidget(sources);
    // Spare height collects below the last text instead of spreading the rows apart.
    layout->addStretch(1);
    // This comes after the layout is in place, because Qt requires a widget's layout to be set
    // before the widget is handed to the scroll area.
    scroll->setWidget(inner);
    return scroll;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTabWidget window;
    window.setWindowTitle(q(pelmira::bilingual_window_title()));
    // The Chinese page is added first and is therefore the tab shown at the start. The English
    // page is built in full as well, so its widgets count towards the measured time although it is
    // not in front.
    for (const pelmira::Language language : {pelmira::Language::zh, pelmira::Language::en}) {
        window.addTab(page(language), q(pelmira::texts_for(language).page.tab));
    }
    window.resize(kWidth, kHeight);
    window.show();
    // The watcher must outlive exec, which uses it as an event filter; as a local of main it does.
    FirstPaintWatcher watcher;
    qApp->installEventFilter(&watcher);
    return QApplication::exec();
}
