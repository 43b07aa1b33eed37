/*
 * Makes the fonts and labels the pages use; both fonts draw on one shared list of Traditional
 * Chinese families and differ in where that list stands.
 */
#include "window/widget_style.h"

#include <QPalette>

#include "text/language.h"
#include "window/qt_text.h"

namespace pelmira {

namespace {
const QStringList& traditional_chinese_families() {
    // Built on the first call and kept, so later calls return the same list.
    static const QStringList families = [] {
        QStringList names;
        for (const std::string_view family : kTraditionalChineseFontFamilies) {
            names.append(qtext(family));
        }
        return names;
    }();
    return families;
}
}  // namespace

QFont heading_font(int point_size) {
    QFont font;
    font.setFamilies(traditional_chinese_families());
    font.setPointSize(point_size);
    font.setBold(true);
    return font;
}

QFont page_font(const QFont& base) {
    QFont font = base;
    // The base family comes first, so the Chinese families serve only glyphs it lacks.
    QStringList families{base.family()};
    families += traditional_chinese_families();
    font.setFamilies(families);
    return font;
}

void set_text_colour(QWidget* widget, const char* colour) {
    // Changes a copy of the palette, so the widget's other colour roles stay as they are.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(QString::fromLatin1(colour)));
    widget->setPalette(palette);
}

QLabel* picture_label(const QPixmap& picture, const QString& accessible_name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    label->setAccessibleName(accessible_name);
    return label;
}

QLabel* plain_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Set before the text, so that no markup in it is ever interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

}  // namespace pelmira
