#include "window/app.h"

#include <QApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <utility>

#include "window/page_texts.h"
#include "window/scroll_page.h"

namespace pelmira {

namespace {
constexpr int kInitialWidth = 900;
constexpr int kInitialHeight = 720;
constexpr int kMinimumWidth = 880;
constexpr int kMinimumHeight = 700;
constexpr int kCounterStartDelayMs = 200;
}  // namespace

void show_message_box(QWidget* parent, MessageKind kind, const QString& title,
                      const QString& text) {
    QMessageBox box(kind == MessageKind::error ? QMessageBox::Critical : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent);
    // The reader's message repeats whatever was typed; it must never be taken as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

App::App() {
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    resize(kInitialWidth, kInitialHeight);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The picture fields and result page_slots start empty by construction.
    _init_shared_vars();
    _build_tabs();
    _keep_focus_across_pages();
    // The first field of the page in front takes the keyboard when the window is shown.
    if (QWidget* first = _page_fields.value(notebook->currentIndex()).value(0)) {
        first->setFocus(Qt::OtherFocusReason);
    }
    qApp->installEventFilter(this);
    QTimer::singleShot(kCounterStartDelayMs, this, &App::_init_usage_counter);
}

App::~App() {
    qApp->removeEventFilter(this);
    // The pages' widgets are deleted after this object's members; the focus moves that their
    // deletion makes must no longer reach the field lists.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void App::_init_shared_vars() {
    age_var = new TextVar(QStringLiteral("60"), this);
    sex_var = new TextVar(QStringLiteral("male"), this);
    fh_var = new BoolVar(false, this);
    emph_var = new BoolVar(false, this);
    size_mode = new TextVar(QStringLiteral("diameter"), this);
    size_var = new TextVar(QStringLiteral("8"), this);
    size_unit = new TextVar(QStringLiteral("mm"), this);
    vol_var = new TextVar(QString(), this);
    vol_unit = new TextVar(QStringLiteral("mm³"), this);
    type_var = new TextVar(QStringLiteral("solid"), this);
    upper_var = new BoolVar(false, this);
    count_var = new TextVar(QStringLiteral("1"), this);
    spic_var = new BoolVar(false, this);
}

void App::_build_tabs() {
    notebook = new QTabWidget(this);
    setCentralWidget(notebook);
    auto* zh_page = new QWidget;
    auto* en_page = new QWidget;
    notebook->addTab(zh_page, QString::fromUtf8(kTabChinese));
    notebook->addTab(en_page, QString::fromUtf8(kTabEnglish));
    notebook->setCurrentIndex(0);
    _build_tab(zh_page, QStringLiteral("zh"));
    _build_tab(en_page, QStringLiteral("en"));
}

void App::on_reset() {
    age_var->set(QStringLiteral("60"));
    sex_var->set(QStringLiteral("male"));
    fh_var->set(false);
    emph_var->set(false);
    size_mode->set(QStringLiteral("diameter"));
    size_var->set(QStringLiteral("8"));
    size_unit->set(QStringLiteral("mm"));
    vol_var->set(QString());
    vol_unit->set(QStringLiteral("mm³"));
    type_var->set(QStringLiteral("solid"));
    upper_var->set(false);
    count_var->set(QStringLiteral("1"));
    spic_var->set(false);

    const auto clear = [](const ResultSlots& page_slots, const char* initial) {
        if (page_slots.isEmpty()) {
            return;
        }
        page_slots.value(QStringLiteral("res"))->set(QString::fromUtf8(initial));
        page_slots.value(QStringLiteral("prompt"))->set(QString());
        page_slots.value(QStringLiteral("detail"))->set(QString());
    };
    clear(_zh_vars, kChineseTexts.result_initial);
    clear(_en_vars, kEnglishTexts.result_initial);

    _toggle_size_inputs_all();
}

int App::_field_index(const QWidget* widget) const {
    for (const QList<QWidget*>& fields : _page_fields) {
        if (const qsizetype index = fields.indexOf(widget); index >= 0) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

int App::_page_of(const QWidget* widget) const {
    for (int page = 0; page < notebook->count(); ++page) {
        if (notebook->widget(page)->isAncestorOf(widget)) {
            return page;
        }
    }
    return -1;
}

void App::_keep_focus_across_pages() {
    // A page switch hides the page going out, which passes its focus on (to the tab bar), then
    // gives the page coming in the widget it had last, and only then tells of the switch. So
    // the field to follow is the last one that lost the focus to something off its page.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const int from = old != nullptr ? _page_of(old) : -1;
        const int to = now != nullptr ? _page_of(now) : -1;
        const int field = from >= 0 && to != from ? _field_index(old) : -1;
        if (field >= 0) {
            _followed_field = {from, field};
        } else if (to >= 0 && to == _followed_field.first) {
            _followed_field = {-1, -1};  // back on the same page: nothing to follow
        }
    });
    connect(notebook, &QTabWidget::currentChanged, this, [this](int page) {
        const auto [from, index] = std::exchange(_followed_field, {-1, -1});
        // Only when the switch brought the focus into the new page; focus left on the tab bar
        // stays there for the user to go on choosing tabs.
        if (from < 0 || from == page || _page_of(QApplication::focusWidget()) != page) {
            return;
        }
        QWidget* twin = _page_fields.value(page).value(index);
        if (twin != nullptr && twin->isVisibleTo(notebook->widget(page)) && twin->isEnabled()) {
            twin->setFocus(Qt::OtherFocusReason);
        }
    });
}

void App::on_about(const QString& lang) {
    const bool zh = language_from_code(lang.toStdString()) == Language::zh;
    show_message(this, MessageKind::information,
                 QString::fromUtf8(zh ? kAboutTitleZh : kAboutTitleEn),
                 QString::fromUtf8(zh ? kAboutMessageZh : kAboutMessageEn));
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only wheel events inside this window; an open drop-down list is a window of its own and
    // keeps its wheel.
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    const int index = notebook->currentIndex();
    if (index < 0 || index >= _scroll_pages.size()) {
        return false;
    }
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta != 0) {
        _scroll_pages[index]->take_wheel_delta(delta);
    }
    // Taken here, so the wheel never changes a drop-down list or scrolls a hidden page.
    return true;
}

}  // namespace pelmira
