// The resource folder: where the pictures shown by the window lie, flat, beside the program.
#pragma once

#include <QString>
#include <optional>

namespace pelmira {

// The absolute path of the resource folder, determined afresh on every call and never cached:
// the folder of the program's own executable. (The program is not shipped as a self-unpacking
// single file, so there is no unpack folder to prefer.)
QString resource_folder();

// Test seam: while an override is set, resource_folder() answers with it (made absolute)
// instead of the executable's folder. std::nullopt restores the normal rule. Only tests call it.
void set_resource_folder_override(std::optional<QString> folder);

// `folder` joined with `name` by one '/' (Qt's separator on every platform); a folder that
// already ends in a separator, such as a root folder, gets none added.
QString join_folder(const QString& folder, const QString& name);

}  // namespace pelmira
