#include "window/language_page.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "build_config.h"
#include "steps/step_list.h"
#include "text/texts.h"
#include "window/announcer.h"
#include "window/form_grid.h"
#include "window/observable_value.h"
#include "window/page_palette.h"
#include "window/qt_text.h"
#include "window/scroll_page.h"
#include "window/widget_style.h"

namespace pelmira {

namespace {
// How long "Copied" stays beside Copy.
constexpr int kCopiedNoticeMs = 2000;
// The property of a result line that tells whether it is greyed as out of date.
constexpr const char* kMarkedOutOfDate = "marked_out_of_date";
}  // namespace

LanguagePage::LanguagePage(Language language, InputState& state, PagePictures& pictures,
                           QWidget* parent)
    : QWidget(parent), language_(language) {
    setObjectName(QStringLiteral("page_") + QLatin1String(language_code(language)));
    slots_.of(kSteps.front()).res.set(qtext(texts().result_initial));
    // Light under any system palette (and again whenever it changes: see App::eventFilter).
    keep_page_light(this);
    if (language == Language::zh) {
        // Chinese glyph shapes for every widget of the page where the default font has none.
        setFont(page_font(font()));
    }

    auto* page_layout = new QVBoxLayout(this);
    page_layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new ScrollPage(this);
    page_layout->addWidget(scroll_);
    QWidget* inner = scroll_->inner();
    auto* inner_layout = static_cast<QVBoxLayout*>(inner->layout());

    _build_header(inner, pictures);

    usage_ = plain_label(QString(), inner);
    usage_->setObjectName(QStringLiteral("usage_line"));
    usage_->setContentsMargins(kPageSideMargin, 0, kPageSideMargin, 0);
    inner_layout->addWidget(usage_, 0, Qt::AlignLeft);

    QWidget* form = _build_form(inner, state);
    inner_layout->addWidget(form);
    // No text of the form is ever cut: a window narrower than it scrolls sideways.
    scroll_->keep_whole(form);

    _build_footer(inner, pictures);
    announcer_ = new Announcer(this);
    // The content stays at the top when the page is taller than it.
    inner_layout->addStretch(1);
    enable_record(false);
}

const PageTexts& LanguagePage::texts() const {
    return texts_for(language_).page;
}

QStringList LanguagePage::result_lines() const {
    QStringList lines;
    for (const ResultSlots& area : slots_.steps) {
        for (const TextVar* line : {&area.res, &area.prompt, &area.detail}) {
            if (!line->get().isEmpty()) {
                lines.append(line->get());
            }
        }
    }
    return lines;
}

QString LanguagePage::result_text() const {
    return result_lines().join(QLatin1Char('\n'));
}

ResultReport LanguagePage::report(const QDateTime& when) const {
    const PageTexts& t = texts();
    ResultReport report;
    report.title = qtext(t.title);
    report.first_line = record_first_line(when);
    const std::pair<Text, const QString*> patient[] = {
        {t.chart_number_label, &print_details_.chart_number},
        {t.patient_name_label, &print_details_.patient_name}};
    for (const auto& [label, value] : patient) {
        if (!value->isEmpty()) {
            report.patient.append({qtext(label), *value});
        }
    }
    report.inputs_heading = qtext(t.inputs_heading);
    for (const RecordedInput& input : recorded_inputs_) {
        report.inputs.append(
            {QString::fromStdString(input.label), QString::fromStdString(input.value)});
    }
    for (const Step shown : kSteps) {
        const ResultSlots& area = slots_.of(shown);
        const StepPageTexts& step_texts = shown->texts(language_);
        ReportStep step;
        step.headline = area.res.get();
        for (const TextVar* line : {&area.prompt, &area.detail}) {
            if (!line->get().isEmpty()) {
                step.lines.append(line->get());
            }
        }
        if (step.headline.isEmpty() && step.lines.isEmpty()) {
            continue;
        }
        step.heading = qtext(step_texts.heading);
        report.steps.append(step);
        for (const Text& source : step_texts.sources) {
            if (!source.view().empty()) {
                report.step_sources.append(qtext(source));
            }
        }
    }
    report.disclaimer = qtext(t.disclaimer);
    report.sources = QString::fromStdString(sources_line(language_));
    return report;
}

QString LanguagePage::record_first_line() const {
    return record_first_line(QDateTime::currentDateTime());
}

QString LanguagePage::record_first_line(const QDateTime& when) const {
    const std::string date = when.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    const std::string time = when.toString(QStringLiteral("HH:mm")).toStdString();
    return QString::fromStdString(texts().record_first_line.fill(build::version, date, time));
}

QString LanguagePage::record_text() const {
    return QStringList{record_first_line(), result_text(), qtext(texts().disclaimer)}.join(
        QLatin1Char('\n'));
}

void LanguagePage::show_out_of_date(bool out_of_date) {
    // Only a line that shows text is greyed, and only a line whose mark changes is touched: an
    // empty line looks the same either way, and each new palette lays its label out again. A line
    // gets its text only from a Calculate, which takes the mark away first.
    for (const QList<QLabel*>& lines : step_lines_) {
        for (QLabel* line : lines) {
            const bool marked = out_of_date && !line->text().isEmpty();
            if (line->property(kMarkedOutOfDate).toBool() != marked) {
                line->setProperty(kMarkedOutOfDate, marked);
                show_line_out_of_date(line, marked, palette());
            }
        }
    }
    // Above every step's lines that are there: further down the page, grey lines without their
    // notice in view would be left unexplained.
    for (const Step step : kSteps) {
        const bool shown = out_of_date && !slots_.of(step).res.get().isEmpty();
        QLabel* notice = out_of_date_notice(step);
        if (notice->isVisibleTo(this) == shown) {
            continue;
        }
        notice->setVisible(shown);
        if (shown && step == kSteps.front()) {
            QAccessibleEvent appeared(notice, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&appeared);
        }
    }
}

void LanguagePage::announce(const QString& text) {
    announcer_->announce(text);
}

void LanguagePage::enable_record(bool enabled) {
    copy_action_->setEnabled(enabled);
    print_action_->setEnabled(enabled);
}

void LanguagePage::scroll_to_step(Step step) {
    const QList<QLabel*>& lines = step_lines(step);
    QWidget* inner = scroll_->inner();
    const int top = lines.first()->mapTo(inner, QPoint(0, 0)).y();
    const int bottom = lines.last()->mapTo(inner, QPoint(0, lines.last()->height())).y();
    QScrollBar* bar = scroll_->verticalScrollBar();
    const int visible = scroll_->viewport()->height();
    int value = bar->value();
    if (bottom - top > visible || top < value) {
        value = top;
    } else if (bottom > value + visible) {
        value = bottom - visible;
    }
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

QWidget* LanguagePage::widget_for(const TextVar& var) const {
    // An entry is named as its field, a radio button by its field and code (form_grid.h).
    if (auto* entry = findChild<QLineEdit*>(var.objectName())) {
        return entry;
    }
    // The button selected, or with none selected the group's first.
    if (auto* selected = findChild<QRadioButton*>(choice_name(var, var.get().toStdString()))) {
        return selected;
    }
    const QString group = choice_name(var, {});
    for (QRadioButton* button : findChildren<QRadioButton*>()) {
        if (button->objectName().startsWith(group)) {
            return button;
        }
    }
    return nullptr;
}

void LanguagePage::_add_record_actions(QPushButton* copy, QPushButton* print) {
    copy_action_ = new QAction(QString::fromStdString(bilingual_copy_result()), this);
    // Ctrl+C stays with copying selected text; this copies the whole result.
    copy_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    print_action_ = new QAction(qtext(texts().print_button), this);
    print_action_->setShortcut(QKeySequence::Print);
    connect(copy_action_, &QAction::triggered, this, &LanguagePage::_copy_record);
    connect(print_action_, &QAction::triggered, this, &LanguagePage::print_requested);
    const std::pair<QPushButton*, QAction*> pairs[] = {{copy, copy_action_},
                                                       {print, print_action_}};
    for (const auto& [button, action] : pairs) {
        // Only the page in front answers its shortcut; the result area's menu offers it too.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        scroll_->inner()->addAction(action);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    }
    scroll_->inner()->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Right after Copy, in room kept for it while hidden, so that no button moves when it shows.
    copied_notice_ = plain_label(qtext(texts().copied), copy->parentWidget());
    copied_notice_->setObjectName(QStringLiteral("copied_notice"));
    QSizePolicy keeps_room = copied_notice_->sizePolicy();
    keeps_room.setRetainSizeWhenHidden(true);
    copied_notice_->setSizePolicy(keeps_room);
    copied_notice_->hide();
    if (auto* row = qobject_cast<QBoxLayout*>(copy->parentWidget()->layout())) {
        row->insertWidget(row->indexOf(copy) + 1, copied_notice_);
    }
    copied_notice_timer_ = new QTimer(this);
    copied_notice_timer_->setObjectName(QStringLiteral("copied_notice_timer"));
    copied_notice_timer_->setSingleShot(true);
    copied_notice_timer_->setInterval(kCopiedNoticeMs);
    connect(copied_notice_timer_, &QTimer::timeout, copied_notice_, &QLabel::hide);
}

void LanguagePage::_copy_record() {
    QGuiApplication::clipboard()->setText(record_text());
    copied_notice_->show();
    // A second Copy gives the notice its whole time again.
    copied_notice_timer_->start();
    announce(qtext(texts().copied));
}

}  // namespace pelmira
