// Small helpers for the look the pages give their widgets: fonts and text colours.
#pragma once

#include <QFont>
#include <QLabel>

class QWidget;

namespace pelmira {

// The left and right margin of every block of a page: header, usage line, form and footer.
inline constexpr int kPageSideMargin = 14;

// "Microsoft JhengHei UI" where installed; otherwise an installed font with Traditional Chinese
// glyphs takes its place.
QFont heading_font(int point_size);

// A font for a whole page that prefers Traditional Chinese glyph shapes where the default font
// has no glyph.
QFont page_font(const QFont& base);

// The colour of the words that act as links.
inline constexpr const char* kLinkColour = "#1a73e8";
// The grey of the texts that stand in for a missing picture.
inline constexpr const char* kMissingPictureColour = "#888";

void set_text_colour(QWidget* widget, const char* colour);

// A label that shows a picture and names it for screen readers, which would otherwise announce
// only "image".
QLabel* picture_label(const QPixmap& picture, const QString& accessible_name,
                      QWidget* parent = nullptr);

// A plain-text label (never read as markup).
QLabel* plain_label(const QString& text, QWidget* parent = nullptr);

}  // namespace pelmira
