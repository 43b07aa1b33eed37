// What the window tests share: a resource folder without pictures, and a shown window whose
// message boxes are recorded rather than shown.
#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>

#include "resources/resource_folder.h"
#include "window/app.h"
#include "window/qt_text.h"

// For as long as it lives, the program looks for its pictures in an empty folder, so every
// header offers "(open folder)" and no test depends on the pictures beside it.
class FolderWithoutPictures {
public:
    FolderWithoutPictures() {
        if (folder_.isValid()) {
            pelmira::set_resource_folder_override(folder_.path());
        }
    }
    ~FolderWithoutPictures() { pelmira::set_resource_folder_override(std::nullopt); }
    FolderWithoutPictures(const FolderWithoutPictures&) = delete;
    FolderWithoutPictures& operator=(const FolderWithoutPictures&) = delete;

    bool valid() const { return folder_.isValid(); }

private:
    QTemporaryDir folder_;
};

struct ShownMessage {
    pelmira::MessageKind kind;
    QString title;
    QString text;
    // The field the box opens beside, or none.
    const QWidget* beside;
};

// A new window, not shown yet, whose message boxes are appended to `messages` instead of
// opening: a box would wait for a click that never comes.
inline std::unique_ptr<pelmira::App> recording_app(QList<ShownMessage>& messages) {
    auto app = std::make_unique<pelmira::App>();
    messages.clear();
    app->show_message = [&messages](QWidget*, pelmira::MessageKind kind, const QString& title,
                                    const QString& text, const QWidget* beside) {
        messages.append({kind, title, text, beside});
    };
    // So would the dialog before printing: here the user gives no patient field and presses OK.
    app->ask_print_details = [](pelmira::PrintDetails&, pelmira::Language, QWidget*) {
        return true;
    };
    return app;
}

// Inputs that give every step a result: after PET-CT, growth between two scans, besides the
// Brock estimate and the follow-up that the defaults give.
inline void fill_every_step(pelmira::InputState& state) {
    state.var(pelmira::herder::smoker).set(true);
    state.var(pelmira::herder::uptake).set(pelmira::qtext(pelmira::code::moderate));
    state.var(pelmira::growth::vdt_first).set("8");
    state.var(pelmira::growth::vdt_second).set("10");
    state.var(pelmira::growth::vdt_days).set("90");
    state.var(pelmira::lungrads::exam).set(pelmira::qtext(pelmira::code::baseline));
}

// Shows `window` and waits until it is on the screen, where its sizes and positions are final;
// false when it never gets there.
[[nodiscard]] inline bool show_exposed(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// The set-up of a test class on the window, which derives from it beside QObject: its
// initTestCase calls hide_pictures() (and cleanupTestCase show_pictures_again()) where the
// pictures must not matter, its init calls open_window(), and its tests read `app` and
// `messages`.
class WindowTestCase {
protected:
    [[nodiscard]] bool hide_pictures() { return no_pictures_.emplace().valid(); }
    void show_pictures_again() { no_pictures_.reset(); }

    // A new window in `app`, shown, whose message boxes go to `messages`.
    [[nodiscard]] bool open_window() {
        app = recording_app(messages);
        return show_exposed(*app);
    }

    std::unique_ptr<pelmira::App> app;
    QList<ShownMessage> messages;

private:
    std::optional<FolderWithoutPictures> no_pictures_;
};
