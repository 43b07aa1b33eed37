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
// Another density's file of the same picture, the stem followed by "@", digits and "x" (such as
// "logo@2x.png" for "logo.png"), is passed over: it has a name of its own to be found by.
// A folder that is missing, is no folder or cannot be read yields no path; nothing is reported.
std::optional<QString> _ci_find_resource(const QString& basename);

// The resource folder joined with `name`, whether or not anything exists there; for the empty
// name, the folder followed by one separator.
QString resource_path(const QString& name = QString());

// The name of the high-density file of the picture `name`: "@2x" before its last extension, so
// "logo.png" gives "logo@2x.png" and "logo" gives "logo@2x". It holds the picture with twice as
// many pixels each way, for screens whose device pixel ratio is above 1.
QString high_density_name(const QString& name);

// The name without its last extension: the text before its last dot. Leading dots do not start
// an extension, so ".png" is all stem.
QString name_stem(const QString& name);

}  // namespace pelmira
