#include "window/widget_style.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>
#include <QTextOption>

namespace pelmira {

namespace {
const QStringList& traditional_chinese_families() {
    static const QStringList families{
        QStringLiteral("Microsoft JhengHei UI"), QStringLiteral("Microsoft JhengHei"),
        QStringLiteral("PingFang TC"),           QStringLiteral("Noto Sans CJK TC"),
        QStringLiteral("Noto Sans TC"),          QStringLiteral("Source Han Sans TC")};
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
    QStringList families{base.family()};
    families += traditional_chinese_families();
    font.setFamilies(families);
    return font;
}

void set_text_colour(QWidget* widget, const char* colour) {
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
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

WrapLabel::WrapLabel(int wrap_length, QWidget* parent) : QLabel(parent), wrap_length_(wrap_length) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QSizeF WrapLabel::lay_out(QTextLayout& layout) const {
    QString text = this->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal leading = fontMetrics().leading();
    qreal height = 0;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap_length_);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSizeF(width, std::max<qreal>(height, fontMetrics().height()));
}

QSize WrapLabel::sizeHint() const {
    QTextLayout layout;
    const QSize text_size = lay_out(layout).toSize() + QSize(1, 0);
    const QMargins margins = contentsMargins();
    return text_size.grownBy(margins);
}

QSize WrapLabel::minimumSizeHint() const {
    return sizeHint();
}

void WrapLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout;
    lay_out(layout);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    layout.draw(&painter, contentsRect().topLeft());
}

}  // namespace pelmira
