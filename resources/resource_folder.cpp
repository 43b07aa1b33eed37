#include "resources/resource_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace pelmira {

namespace {

std::optional<QString>& folder_override() {
    static std::optional<QString> override_folder;
    return override_folder;
}

}  // namespace

QString resource_folder() {
    if (const auto& forced = folder_override()) {
        return QDir(*forced).absolutePath();
    }
    // applicationDirPath() warns and answers an empty text when no application object exists;
    // the window never runs without one, but an empty folder would turn every lookup into a
    // lookup at the file-system root, so fall back to the current folder instead.
    if (QCoreApplication::instance() == nullptr) {
        return QDir::currentPath();
    }
    return QCoreApplication::applicationDirPath();
}

void set_resource_folder_override(std::optional<QString> folder) {
    folder_override() = std::move(folder);
}

QString join_folder(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator())) {
        return folder + name;
    }
    return folder + QLatin1Char('/') + name;
}

}  // namespace pelmira
