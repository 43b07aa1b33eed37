// A line that screen readers speak as soon as it is given, wherever the keyboard focus is: the
// way a result, a notice or a confirmation reaches a user who does not see the page.
//
// Screen readers speak a change of a label's text only while it has the focus, and the focus
// must stay where the user typed. They do speak a notification the moment it is shown: Orca
// (AT-SPI) speaks an object of the notification role that turns "showing", and NVDA speaks the
// notification event (UI Automation) that Qt raises for a text value change. The announcer is
// such an object, without a size of its own: each announcement tells of it anew.
#pragma once

#include <QString>
#include <QWidget>

namespace pelmira {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Speaks `text`, also when it is what was spoken last; an empty text is not spoken.
    void announce(const QString& text);
    // What was given last: the announcer's name for screen readers.
    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace pelmira
