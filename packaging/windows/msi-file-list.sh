#!/usr/bin/env bash
# Prints, one a line and sorted, the path below the install folder (INSTALLDIR) of every file an
# MSI installs, read from its own tables with msiinfo: each row of the File table, through its
# component, to the component's folder and that folder's parents. A file whose folder is not
# below INSTALLDIR is printed as "outside INSTALLDIR: <path>", and one whose component belongs to
# no feature (so that nothing installs it) as "in no feature: <path>", so that a comparison shows
# them.
# Usage: msi-file-list.sh MSI
set -euo pipefail
msi="$1"
source "$(dirname "${BASH_SOURCE[0]}")/msi-tables.sh"

# Directory: Directory, Directory_Parent, DefaultDir. File: File, Component_, FileName, ...
# Component: Component, ComponentId, Directory_, ... FeatureComponents: Feature_, Component_.
# A name may be "short|long" and a DefaultDir "target:source"; the long target name is the one on
# disk, and "." names the parent itself.
LC_ALL=C awk -F '\t' '
    function long_name(name) {
        sub(/:.*/, "", name)
        sub(/.*\|/, "", name)
        return name
    }
    function path_of(dir,    name) {
        if (dir == "INSTALLDIR") return ""
        if (!(dir in parent) || parent[dir] == "") return "outside INSTALLDIR: "
        name = long_name(default_dir[dir])
        return path_of(parent[dir]) (name == "." ? "" : name "/")
    }
    FILENAME == ARGV[1] { parent[$1] = $2; default_dir[$1] = $3; next }
    FILENAME == ARGV[2] { folder[$1] = $3; next }
    FILENAME == ARGV[3] { in_feature[$2] = 1; next }
    { print ($2 in in_feature ? "" : "in no feature: ") path_of(folder[$2]) long_name($3) }
' <(msi_table "$msi" Directory) <(msi_table "$msi" Component) \
    <(msi_table "$msi" FeatureComponents) <(msi_table "$msi" File) | LC_ALL=C sort
