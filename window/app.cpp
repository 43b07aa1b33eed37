#include "window/app.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "build_config.h"
#include "calculation/form_codes.h"
#include "resources/resource_folder.h"
#include "text/texts.h"
#include "window/credit_address.h"
#include "window/page_palette.h"
#include "window/qt_text.h"
#include "window/screen_fit.h"
#include "window/scroll_page.h"
#include "window/step_sections.h"

namespace pelmira {

namespace {
constexpr QSize kInitialSize(900, 720);
constexpr QSize kMinimumSize(880, 700);
constexpr int kCounterStartDelayMs = 200;
constexpr std::array kPageLanguages = {Language::zh, Language::en};
// What a title bar holds beside its title: the window's icon and its buttons, at their widest
// (three buttons of 46 px on Windows), with margins.
constexpr int kTitleBarControlsWidth = 200;
}  // namespace

namespace {
// A message box that opens beside a widget rather than over the middle of its window, once it
// has taken the size of its text.
class MessageBoxBeside : public QMessageBox {
public:
    MessageBoxBeside(Icon icon, const QString& title, const QString& text, QWidget* parent,
                     const QWidget* beside)
        : QMessageBox(icon, title, text, QMessageBox::Ok, parent), beside_(beside) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (beside_ == nullptr || !beside_->isVisible()) {
            return;
        }
        const QRect field(beside_->mapToGlobal(QPoint(0, 0)), beside_->size());
        const QScreen* screen = beside_->screen();
        const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
        const QMargins frame = kAssumedWindowFrame;
        const QPoint frame_at = place_beside(field, size().grownBy(frame), available);
        move(frame_at + QPoint(frame.left(), frame.top()) - (geometry().topLeft() - pos()));
    }

private:
    QPointer<const QWidget> beside_;
};
}  // namespace

void show_message_box(QWidget* parent, MessageKind kind, const QString& title, const QString& text,
                      const QWidget* beside) {
    // The text is shown with its line breaks: an error's message is a few lines, and what it
    // repeats of an entry never holds one.
    MessageBoxBeside box(
        kind == MessageKind::error ? QMessageBox::Critical : QMessageBox::Information, title, text,
        parent, beside);
    // The reader's message repeats whatever was typed; it must never be taken as markup.
    box.setTextFormat(Qt::PlainText);
    box.setMinimumWidth(0);
    // The box sizes itself to its text; its title would be cut where it is wider. Room for the
    // title in the title bar's font, for the icon and the close button beside it, but never
    // more than the screen has.
    const QFontMetrics title_font(QApplication::font("QMdiSubWindowTitleBar"));
    const QFontMetrics box_font(box.font());
    const int title_room =
        std::max(title_font.horizontalAdvance(title), box_font.horizontalAdvance(title)) +
        kTitleBarControlsWidth;
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const int available = screen != nullptr ? screen->availableGeometry().width() : title_room;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(std::min(title_room, available), 0, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

bool choose_printer_in_dialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

App::App() {
    setWindowTitle(QString::fromStdString(bilingual_window_title()));
    fitted_minimum_ = kMinimumSize;
    setMinimumSize(kMinimumSize);
    resize(kInitialSize);
    // Until the window exists its frame is assumed; the first show fits it again with the real
    // frame.
    _fit_to_screen(false);
    _init_shared_vars();
    _build_tabs();
    connect(&state_, &InputState::edited, this, &App::_mark_out_of_date);
    // Whatever sets the size mode (a radio button of either page, Reset), both pages show its
    // controls.
    connect(&state_.size_mode, &TextVar::changed, this, &App::_toggle_size_inputs_all);
    _keep_focus_across_pages();
    // The first field of the page in front takes the keyboard when the window is shown.
    if (QWidget* first = _current_page()->fields().value(0)) {
        first->setFocus(Qt::OtherFocusReason);
    }
    qApp->installEventFilter(this);
    QTimer::singleShot(kCounterStartDelayMs, this, &App::_init_usage_counter);
}

App::~App() {
    qApp->removeEventFilter(this);
    // The pages' widgets are deleted after this object's members; the focus moves that their
    // deletion makes must no longer reach the followed field.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

QRect App::_available_area() const {
    const QScreen* screen = this->screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void App::_fit_to_screen(bool move_inside) {
    QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    // Some window systems tell the frame only once the window is decorated.
    if (frame.isNull()) {
        frame = kAssumedWindowFrame;
    }
    const QRect available = _available_area();
    // A minimum that someone else has set since is theirs to keep.
    if (minimumSize() == fitted_minimum_) {
        fitted_minimum_ = fit_within(kMinimumSize, available.size(), frame);
        setMinimumSize(fitted_minimum_);
    }
    resize(fit_within(size(), available.size(), frame));
    if (!move_inside) {
        return;
    }
    const QRect frame_rect = QRect(pos(), size()).marginsAdded(frame);
    // Moved only when it would stick out: otherwise the window system places it as it likes.
    if (!available.isEmpty() && !available.contains(frame_rect)) {
        move(start_inside(frame_rect, available));
    }
}

void App::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (fitted_to_frame_ || windowHandle() == nullptr) {
        return;
    }
    fitted_to_frame_ = true;
    _fit_to_screen(true);
    // A window moved to another screen may find less room there.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { _fit_to_screen(false); });
}

void App::_init_shared_vars() {
    state_.reset();
}

void App::_build_tabs() {
    notebook = new QTabWidget(this);
    setCentralWidget(notebook);
    for (const Language language : kPageLanguages) {
        LanguagePage* page = _build_tab(language);
        notebook->addTab(page, qtext(page->texts().tab));
    }
    notebook->setCurrentIndex(0);
}

LanguagePage* App::_build_tab(Language language) {
    auto* page = new LanguagePage(language, state_, pictures_);
    pages_[static_cast<int>(language)] = page;
    connect(page, &LanguagePage::calculate_requested, this, [this, page](Step step) {
        calculate_origin_ = {page, step};
        on_calc();
        calculate_origin_.reset();
    });
    connect(page, &LanguagePage::print_requested, this, [this, language] { on_print(language); });
    connect(page, &LanguagePage::reset_requested, this, &App::on_reset);
    connect(page, &LanguagePage::about_requested, this, [this, language] { on_about(language); });
    connect(page, &LanguagePage::open_folder_requested, this, &App::_open_dir);
    connect(page, &LanguagePage::open_credit_requested, this, &App::_open_credit);
    _toggle_size_inputs_all();
    return page;
}

void App::_toggle_size_inputs_all() {
    const bool diameter = !reads_volume(size_mode_from_code(state_.size_mode.get().toStdString()));
    for (const Language language : {Language::zh, Language::en}) {
        // A page that is not built yet is skipped.
        if (pages_[static_cast<int>(language)] == nullptr) {
            continue;
        }
        const QList<QWidget*>& volume =
            language == Language::zh ? _vol_widgets_zh() : _vol_widgets_en();
        const QList<QWidget*>& diameter_controls = page(language).diameter_controls();
        // Hiding keeps a control's cell in the grid, so it comes back where it was; the controls
        // going are hidden before those coming are shown.
        for (QWidget* control : diameter ? volume : diameter_controls) {
            control->hide();
        }
        for (QWidget* control : diameter ? diameter_controls : volume) {
            control->show();
        }
    }
}

void App::on_reset() {
    // No result stands any more, so the defaults coming in mark nothing out of date.
    _results_current(false);
    state_.reset();
    // The result areas as they were at start: the prompt line, and every other line empty.
    CalculationResult initial;
    initial.zh.of(kSteps.front()).result = texts_for(Language::zh).page.result_initial;
    initial.en.of(kSteps.front()).result = texts_for(Language::en).page.result_initial;
    _show_result(initial);
    for (LanguagePage* page : pages_) {
        page->set_print_details(PrintDetails());
    }
}

void App::_mark_out_of_date() {
    if (!results_shown_ || out_of_date_) {
        return;
    }
    out_of_date_ = true;
    for (LanguagePage* page : pages_) {
        page->show_out_of_date(true);
        page->enable_record(false);
    }
    // Spoken once, on the page the user is on, wherever the keyboard is.
    _current_page()->announce(qtext(_current_page()->texts().out_of_date_notice));
}

void App::_results_current(bool shown) {
    results_shown_ = shown;
    out_of_date_ = false;
    for (LanguagePage* page : pages_) {
        page->show_out_of_date(false);
        page->enable_record(shown);
    }
}

void App::on_about(Language language) {
    const PageTexts& texts = texts_for(language).page;
    // The version, then every step's sources, one bullet each, and the closing note.
    QStringList lines{QString::fromStdString(texts.about_version.fill(build::version)),
                      qtext(texts.about_heading)};
    for (const Step step : kSteps) {
        for (const Text& source : step->texts(language).sources) {
            if (!source.view().empty()) {
                lines.append(QStringLiteral("  • ") + qtext(source));
            }
        }
    }
    lines.append(qtext(texts.about_note));
    show_message(this, MessageKind::information, qtext(texts.about_title),
                 lines.join(QLatin1Char('\n')), nullptr);
}

void App::_open_dir() {
    // A file URL built from the local path, so that spaces and other reserved characters of the
    // folder name reach the file manager intact. The result is ignored: a missing handler
    // changes nothing and shows nothing.
    open_url(QUrl::fromLocalFile(resource_folder()));
}

void App::_open_credit() {
    const QString address = credit_address();
    if (address.isEmpty()) {
        return;
    }
    // Ignored result: with no browser nothing changes and nothing is shown.
    open_url(QUrl(address));
}

QList<QLabel*> App::_usage_labels() const {
    QList<QLabel*> labels;
    // In page build order; none for a page not built yet.
    for (const LanguagePage* page : pages_) {
        if (page != nullptr) {
            labels.append(page->usage_label());
        }
    }
    return labels;
}

LanguagePage* App::_current_page() const {
    return static_cast<LanguagePage*>(notebook->currentWidget());
}

std::optional<std::pair<LanguagePage*, int>> App::_field_of(const QWidget* widget) const {
    for (LanguagePage* page : pages_) {
        if (widget != nullptr && page->isAncestorOf(widget)) {
            const qsizetype index = page->fields().indexOf(widget);
            return std::pair{page, static_cast<int>(index)};
        }
    }
    return std::nullopt;
}

void App::_keep_focus_across_pages() {
    // A page switch hides the page going out, which passes its focus on (to the tab bar), then
    // gives the page coming in the widget it had last, and only then tells of the switch. So
    // the field to follow is the last one that lost the focus to something off its page.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto from = _field_of(old);
        const auto to = _field_of(now);
        const bool left_page = from && (!to || to->first != from->first);
        if (left_page && from->second >= 0) {
            followed_field_ = from;
        } else if (to && followed_field_ && to->first == followed_field_->first) {
            followed_field_.reset();  // back on the same page: nothing to follow
        }
    });
    connect(notebook, &QTabWidget::currentChanged, this, [this] {
        const auto followed = std::exchange(followed_field_, std::nullopt);
        LanguagePage* page = _current_page();
        // Only when the switch brought the focus into the new page; focus left on the tab bar
        // stays there for the user to go on choosing tabs.
        const auto focus = _field_of(QApplication::focusWidget());
        if (!followed || followed->first == page || !focus || focus->first != page) {
            return;
        }
        QWidget* twin = page->fields().value(followed->second);
        if (twin != nullptr && twin->isVisibleTo(page) && twin->isEnabled()) {
            twin->setFocus(Qt::OtherFocusReason);
        }
    });
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    // The application hears first of a new system palette, before its widgets take it.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        for (LanguagePage* page : pages_) {
            keep_page_light(page);
        }
        return false;
    }
    if (event->type() != QEvent::Wheel) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only wheel events inside this window; an open drop-down list is a window of its own and
    // keeps its wheel.
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta != 0) {
        _current_page()->scroll_page()->take_wheel_delta(delta);
    }
    // Taken here, so the wheel never changes a drop-down list or scrolls a hidden page.
    return true;
}

}  // namespace pelmira
