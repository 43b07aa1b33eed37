// A plain-text label that acts as a link: link blue, the pointing-hand cursor, and a signal on a
// press of the primary mouse button, or on Enter or Space while it has the keyboard. It is a Tab
// stop, and screen readers announce it as a link named by its text.
#pragma once

#include <QLabel>

namespace pelmira {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pelmira
