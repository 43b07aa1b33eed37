// What the window tests share: a resource folder without pictures, and a shown window whose
// message boxes are recorded rather than shown.
#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "resources/resource_folder.h"
#include "window/app.h"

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
};

// A new window, shown, whose message boxes are appended to `messages` instead of opening.
inline std::unique_ptr<pelmira::App> shown_app(QList<ShownMessage>& messages) {
    auto app = std::make_unique<pelmira::App>();
    messages.clear();
    app->show_message = [&messages](QWidget*, pelmira::MessageKind kind, const QString& title,
                                    const QString& text) {
        messages.append({kind, title, text});
    };
    app->show();
    return app;
}
