// The page footer: the provider's face picture, the credit link and the literature sources.
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "build_config.h"
#include "text/language.h"
#include "window/app.h"
#include "window/link_label.h"
#include "window/page_pictures.h"
#include "window/page_texts.h"
#include "window/widget_style.h"

namespace pelmira {

namespace {

constexpr int kTopMargin = 8;
constexpr int kBottomMargin = 10;
constexpr int kFaceWidth = 100;
constexpr int kSourcesWrapLength = 840;
constexpr const char* kPlaceholderColour = "#888";
constexpr const char* kSourcesColour = "#666";

constexpr const char* kSourcesZh =
    "來源：McWilliams A, et al. NEJM 2013;369:910–919（Brock/ PanCan）；BTS "
    "肺結節指南（<10% 追蹤；10–70% PET-CT + Herder；>70% 考慮侵入性處置）。";
constexpr const char* kSourcesEn =
    "Sources: McWilliams A, et al. NEJM 2013;369:910–919 (Brock/PanCan); British Thoracic "
    "Society guideline (<10% follow-up; 10–70% PET-CT + Herder; >70% consider invasive "
    "management).";

// The address of the provider's page as the build names it; empty when it names none.
QString credit_address() {
    return QString::fromUtf8(build::credit_url.data(), build::credit_url.size());
}

}  // namespace

void App::_build_footer(QWidget* inner, const QString& lang) {
    auto* block = new QWidget(inner);
    block->setObjectName(QStringLiteral("page_footer"));
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(kPageSideMargin, kTopMargin, kPageSideMargin, kBottomMargin);
    layout->setSpacing(0);
    const auto add = [layout](QWidget* item) { layout->addWidget(item, 0, Qt::AlignLeft); };

    // Loaded by the first page that succeeds and shared by every later page.
    if (_face_img.isNull()) {
        _face_img = load_page_picture(page_picture_path(QStringLiteral("face.png")), kFaceWidth);
    }
    if (!_face_img.isNull()) {
        add(picture_label(_face_img, QString::fromUtf8(kCreditText), block));
    } else {
        QLabel* placeholder = plain_label(QStringLiteral("[face.png]"), block);
        set_text_colour(placeholder, kPlaceholderColour);
        add(placeholder);
    }

    const QString credit_text = QString::fromUtf8(kCreditText);
    QLabel* credit = nullptr;
    if (credit_address().isEmpty()) {
        // No address is known for the provider: the same words, as text that opens nothing.
        credit = plain_label(credit_text, block);
        set_text_colour(credit, kLinkColour);
    } else {
        auto* link = new LinkLabel(credit_text, block);
        connect(link, &LinkLabel::pressed, this, &App::_open_credit);
        credit = link;
    }
    credit->setContentsMargins(0, 4, 0, 2);
    add(credit);

    const bool zh = language_from_code(lang.toStdString()) == Language::zh;
    auto* sources = new WrapLabel(kSourcesWrapLength, block);
    sources->setText(QString::fromUtf8(zh ? kSourcesZh : kSourcesEn));
    set_text_colour(sources, kSourcesColour);
    sources->setContentsMargins(0, 2, 0, 0);
    add(sources);

    inner->layout()->addWidget(block);
}

void App::_open_credit() {
    if (credit_address().isEmpty()) {
        return;
    }
    // Ignored result: with no browser nothing changes and nothing is shown.
    open_url(QUrl(credit_address()));
}

}  // namespace pelmira
