// A plain-text label that acts as a link: link blue, the pointing-hand cursor, and a signal on a
// press of the primary mouse button.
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
};

}  // namespace pelmira
