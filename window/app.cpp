#include "window/app.h"

#include <QApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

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
    qApp->installEventFilter(this);
    QTimer::singleShot(kCounterStartDelayMs, this, &App::_init_usage_counter);
}

App::~App() {
    qApp->removeEventFilter(this);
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
