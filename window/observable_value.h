// Observable values of the input state and the result slots: one value shared by every widget
// bound to it, on both pages. Setting a value notifies only when it changes, so a widget that
// writes its own edit back is not disturbed.
#pragma once

#include <QObject>
#include <QString>

namespace pelmira {

class TextVar : public QObject {
    Q_OBJECT
public:
    explicit TextVar(QString value = {}, QObject* parent = nullptr)
        : QObject(parent), value_(std::move(value)) {}

    const QString& get() const { return value_; }
    void set(const QString& value) {
        if (value == value_) {
            return;
        }
        value_ = value;
        emit changed(value_);
    }

signals:
    void changed(const QString& value);

private:
    QString value_;
};

class BoolVar : public QObject {
    Q_OBJECT
public:
    explicit BoolVar(bool value = false, QObject* parent = nullptr)
        : QObject(parent), value_(value) {}

    bool get() const { return value_; }
    void set(bool value) {
        if (value == value_) {
            return;
        }
        value_ = value;
        emit changed(value_);
    }

signals:
    void changed(bool value);

private:
    bool value_;
};

}  // namespace pelmira
