// Finding the window's pictures in the resource folder, forgiving differences of letter case
// and of picture format.
#pragma once

#include <QString>
#include <optional>

namespace pelmira {

// The full path of the entry for `basename` in the resource folder, or no path.
// An entry (file or folder) at exactly folder/basename wins without listing the folder.
// Otherwise the folder's entries are walked in the file system's own listing order (unsorted),
// and the first whose Unicode lower-case name begins with the lower-cased stem of `basename`
// and ends in ".png", ".jpg", ".jpeg" or ".ico" is returned, in the entry's own letter case.
// A folder that is missing, is no folder or cannot be read yields no path; nothing is reported.
std::optional<QString> _ci_find_resource(const QString& basename);

// The resource folder joined with `name`, whether or not anything exists there; for the empty
// name, the folder followed by one separator.
QString resource_path(const QString& name = QString());

// The name without its last extension: the text before its last dot. Leading dots do not start
// an extension, so ".png" is all stem.
QString name_stem(const QString& name);

}  // namespace pelmira
