#include "window/language_page.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "counter/usage_text.h"
#include "text/texts.h"
#include "window/page_palette.h"
#include "window/scroll_page.h"
#include "window/widget_style.h"

namespace pelmira {

LanguagePage::LanguagePage(Language language, InputState& state, PagePictures& pictures,
                           QWidget* parent)
    : QWidget(parent), language_(language) {
    setObjectName(QStringLiteral("page_") + QLatin1String(language_code(language)));
    brock_slots_.res.set(QString::fromUtf8(texts().result_initial));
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

    inner_layout->addWidget(_build_form(inner, state));

    _build_footer(inner, pictures);
    // The content stays at the top when the page is taller than it.
    inner_layout->addStretch(1);
    _add_copy_result_action();
}

const PageTexts& LanguagePage::texts() const {
    return texts_for(language_).page;
}

namespace {
void show_lines(ResultSlots& area, const ResultTexts& texts) {
    area.res.set(QString::fromStdString(texts.res));
    area.prompt.set(QString::fromStdString(texts.prompt));
    area.detail.set(QString::fromStdString(texts.detail));
}
}  // namespace

void LanguagePage::show_result(const PageResult& result) {
    show_lines(brock_slots_, result.brock);
    show_lines(herder_slots_, result.herder);
    show_lines(growth_slots_, result.growth);
}

void LanguagePage::clear_result() {
    PageResult initial;
    initial.brock.res = texts().result_initial;
    show_result(initial);
}

QString LanguagePage::result_text() const {
    QStringList lines;
    for (const ResultSlots* area : {&brock_slots_, &herder_slots_, &growth_slots_}) {
        for (const TextVar* line : {&area->res, &area->prompt, &area->detail}) {
            if (!line->get().isEmpty()) {
                lines.append(line->get());
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void LanguagePage::show_usage(std::optional<long long> total) {
    usage_->setText(QString::fromStdString(usage_text(language_, total)));
}

void LanguagePage::show_size_controls(bool diameter) {
    // Hiding keeps a control's cell in the grid, so it comes back where it was.
    for (QWidget* control : diameter ? volume_controls_ : diameter_controls_) {
        control->hide();
    }
    for (QWidget* control : diameter ? diameter_controls_ : volume_controls_) {
        control->show();
    }
}

void LanguagePage::_add_copy_result_action() {
    auto* copy = new QAction(QString::fromStdString(bilingual_copy_result()), this);
    // Ctrl+C stays with copying selected text; this copies the whole result.
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(result_text()); });
    scroll_->inner()->addAction(copy);
    scroll_->inner()->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace pelmira
