// A language page's scroll container: the page content takes the full width of the visible
// area and scrolls vertically; sideways too where the visible area is narrower than the content
// can be. Its scroll range follows every change of content or size.
#pragma once

#include <QScrollArea>

namespace pelmira {

class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPage(QWidget* parent = nullptr);

    // The frame that carries the page content.
    QWidget* inner() const { return widget(); }

    // The content is never narrower than `widget` can be: where the visible area is narrower,
    // the page scrolls sideways. The rest of the content keeps to the visible width.
    void keep_whole(QWidget* widget);

    // One scroll unit: a tenth of the visible height.
    int scroll_unit() const;

    // Takes a wheel delta in eighths of a degree (120 per notch). High-resolution wheels and
    // touchpads send small deltas, so they add up and every whole 120 in either direction scrolls
    // one unit: up for a positive delta, down for a negative one. A change of direction starts
    // the count afresh.
    void take_wheel_delta(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit_kept_widget();

    long long pending_delta_ = 0;
    QWidget* kept_whole_ = nullptr;
};

}  // namespace pelmira
