// The page header: the logo and the title, or, when the logo cannot be loaded, a fallback
// picture, a hint naming the path that was tried and a link that opens the resource folder.
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>

#include "text/texts.h"
#include "window/language_page.h"
#include "window/link_label.h"
#include "window/page_pictures.h"
#include "window/qt_text.h"
#include "window/widget_style.h"

namespace pelmira {

namespace {

constexpr int kTopMargin = 10;
constexpr int kLogoWidth = 100;
constexpr int kFallbackFaceWidth = 120;
constexpr int kHintSideMargin = 6;
constexpr int kTitleSideMargin = 12;
constexpr int kTitlePointSize = 14;

}  // namespace

void LanguagePage::_build_header(QWidget* inner, PagePictures& pictures) {
    auto* row = new QWidget(inner);
    row->setObjectName(QStringLiteral("page_header"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kPageSideMargin, kTopMargin, kPageSideMargin, 0);
    layout->setSpacing(0);
    const auto add = [layout](QWidget* item) { layout->addWidget(item, 0, Qt::AlignVCenter); };

    const QPixmap logo = load_page_picture(QStringLiteral("logo.png"), kLogoWidth);
    if (!logo.isNull()) {
        add(picture_label(logo, qtext(texts().logo_name), row));
        pictures.logos.append(logo);
    } else {
        // The first page is built before any footer has loaded the shared face picture, so it
        // loads its own, larger copy; later pages reuse the shared one.
        const QPixmap fallback =
            pictures.face.isNull()
                ? load_page_picture(QStringLiteral("face.png"), kFallbackFaceWidth)
                : pictures.face;
        if (!fallback.isNull()) {
            add(picture_label(fallback, qtext(kCreditText), row));
            pictures.fallbacks.append(fallback);
        }

        const QString logo_path = page_picture_path(QStringLiteral("logo.png"));
        QLabel* hint = plain_label(
            qtext(texts().logo_missing.fill(QDir::toNativeSeparators(logo_path).toStdString())),
            row);
        set_text_colour(hint, kMissingPictureColour);
        hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        hint->setContentsMargins(kHintSideMargin, 0, kHintSideMargin, 0);
        add(hint);

        auto* open_folder = new LinkLabel(qtext(texts().open_folder), row);
        connect(open_folder, &LinkLabel::pressed, this, &LanguagePage::open_folder_requested);
        add(open_folder);
    }

    QLabel* title = plain_label(qtext(texts().title), row);
    title->setFont(heading_font(kTitlePointSize));
    title->setContentsMargins(kTitleSideMargin, 0, kTitleSideMargin, 0);
    add(title);
    layout->addStretch(1);

    inner->layout()->addWidget(row);
}

}  // namespace pelmira
