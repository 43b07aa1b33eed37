// The page footer: the provider's face picture, the credit link and the literature sources.
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "steps/step_list.h"
#include "text/texts.h"
#include "window/credit_address.h"
#include "window/language_page.h"
#include "window/link_label.h"
#include "window/page_pictures.h"
#include "window/qt_text.h"
#include "window/widget_style.h"
#include "window/wrap_label.h"

namespace pelmira {

namespace {

constexpr int kTopMargin = 8;
constexpr int kBottomMargin = 10;
constexpr int kFaceWidth = 100;
constexpr int kSourcesWrapLength = 840;
constexpr const char* kSourcesColour = "#666";

}  // namespace

void LanguagePage::_build_footer(QWidget* inner, PagePictures& pictures) {
    auto* block = new QWidget(inner);
    block->setObjectName(QStringLiteral("page_footer"));
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(kPageSideMargin, kTopMargin, kPageSideMargin, kBottomMargin);
    layout->setSpacing(0);
    const auto add = [layout](QWidget* item) { layout->addWidget(item, 0, Qt::AlignLeft); };

    // Loaded by the first page that succeeds and shared by every later page.
    if (pictures.face.isNull()) {
        pictures.face = load_page_picture(QStringLiteral("face.png"), kFaceWidth);
    }
    if (!pictures.face.isNull()) {
        add(picture_label(pictures.face, qtext(kCreditText), block));
    } else {
        QLabel* placeholder = plain_label(qtext(texts().face_missing), block);
        set_text_colour(placeholder, kMissingPictureColour);
        add(placeholder);
    }

    const QString credit_text = qtext(kCreditText);
    QLabel* credit = nullptr;
    if (credit_address().isEmpty()) {
        // No address is known for the provider: the same words, as text that opens nothing.
        credit = plain_label(credit_text, block);
        set_text_colour(credit, kLinkColour);
    } else {
        auto* link = new LinkLabel(credit_text, block);
        connect(link, &LinkLabel::pressed, this, &LanguagePage::open_credit_requested);
        credit = link;
    }
    credit->setContentsMargins(0, 4, 0, 2);
    add(credit);

    auto* sources = new WrapLabel(kSourcesWrapLength, block);
    sources->setText(QString::fromStdString(sources_line(language_)));
    set_text_colour(sources, kSourcesColour);
    sources->setContentsMargins(0, 2, 0, 0);
    add(sources);

    inner->layout()->addWidget(block);
}

}  // namespace pelmira
