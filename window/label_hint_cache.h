// A label's size hint, kept with what it was made from: the text, the font, the margins and the
// screen's resolution. A layout asks a label for its hints many times per pass, and laying a
// text out again each time (with font fallback and shaping) is most of what a Calculate costs.
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>
#include <optional>

namespace pelmira {

class LabelHintCache {
public:
    // The hint of `label`, from `make()` only when one of its sources has changed since.
    template <typename Make>
    QSize get(const QLabel& label, Make make) const {
        const QString text = label.text();
        const QMargins margins = label.contentsMargins();
        const int dpi = label.logicalDpiY();
        if (!hint_ || hint_->text != text || hint_->font != label.font() ||
            hint_->margins != margins || hint_->dpi != dpi) {
            hint_ = Hint{text, label.font(), margins, dpi, make()};
        }
        return hint_->size;
    }
    // For a change the sources do not show, such as the lines a label keeps room for.
    void reset() { hint_.reset(); }

private:
    struct Hint {
        QString text;
        QFont font;
        QMargins margins;
        int dpi;
        QSize size;
    };
    mutable std::optional<Hint> hint_;
};

}  // namespace pelmira
