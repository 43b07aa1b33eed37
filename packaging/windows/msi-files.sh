#!/usr/bin/env bash
# Writes the WiX fragment that puts every file of the program folder into the MSI, with the
# folder's own layout below INSTALLDIR: one component per file, the file its key path, and the
# component group ProgramFiles that installer.wxs installs. Nothing is listed by hand, so the MSI
# holds exactly the files of the zip.
# Component GUIDs are "*": wixl derives each from the file's place in the install folder, so a
# file keeps its component from one version to the next, as Windows Installer's component rules
# ask.
# The files' sources are named relative to the program folder: wixl (msitools 0.101) looks for a
# relative Source in its current folder only and refuses an absolute one, so build.sh runs wixl
# in the program folder.
# Usage: msi-files.sh STAGE_FOLDER > msi-files.wxs
set -euo pipefail
stage="$(cd "$1" && pwd)"

xml_escape() {
    local text="${1//&/&amp;}"
    text="${text//</&lt;}"
    text="${text//>/&gt;}"
    echo "${text//\"/&quot;}"
}
# A Windows Installer identifier for a path in the folder, left in $identifier: letters, digits,
# underscores and periods only, at most 72 characters. Two paths that come out the same, or a path
# too long for one, stop the build rather than make a package that loses a file.
declare -A path_of_id
make_identifier() {
    local prefix="$1" path="$2"
    identifier="$prefix${path//[^A-Za-z0-9_.]/_}"
    if [[ ${#identifier} -gt 72 ]]; then
        echo "msi-files: '$path' is too long for a Windows Installer identifier" >&2
        exit 1
    fi
    if [[ -n "${path_of_id[$identifier]:-}" && "${path_of_id[$identifier]}" != "$path" ]]; then
        echo "msi-files: '$path' and '${path_of_id[$identifier]}' make one identifier" >&2
        exit 1
    fi
    path_of_id[$identifier]="$path"
}

components=()
# The files of one folder of the stage (its relative path, empty for the top), then each of its
# subfolders as a Directory element, indented by depth. Runs in this shell, never in a subshell,
# so that the identifiers and components it makes are seen by the checks above and the list below.
write_folder() {
    local folder="$1" indent="$2" path name subfolder
    while IFS= read -r -d '' name; do
        path="${folder:+$folder/}$name"
        make_identifier c_ "$path"
        components+=("$identifier")
        echo "$indent<Component Id=\"$identifier\" Guid=\"*\" Win64=\"yes\">"
        make_identifier f_ "$path"
        echo "$indent  <File Id=\"$identifier\" Name=\"$(xml_escape "$name")\"" \
            "Source=\"$(xml_escape "$path")\" KeyPath=\"yes\"/>"
        echo "$indent</Component>"
    done < <(find "$stage/${folder:-.}" -mindepth 1 -maxdepth 1 -type f -printf '%f\0' | LC_ALL=C sort -z)
    while IFS= read -r -d '' subfolder; do
        path="${folder:+$folder/}$subfolder"
        make_identifier d_ "$path"
        echo "$indent<Directory Id=\"$identifier\" Name=\"$(xml_escape "$subfolder")\">"
        write_folder "$path" "$indent  "
        echo "$indent</Directory>"
    done < <(find "$stage/${folder:-.}" -mindepth 1 -maxdepth 1 -type d -printf '%f\0' | LC_ALL=C sort -z)
}

# Anything but plain files and folders (a link, say) would be left out of the package.
others="$(find "$stage" -mindepth 1 ! -type f ! -type d)"
[[ -z "$others" ]] || { echo "msi-files: neither file nor folder: $others" >&2; exit 1; }

[[ -n "$(find "$stage" -type f -print -quit)" ]] || { echo "msi-files: $stage holds no file" >&2; exit 1; }

cat <<HEAD
<?xml version="1.0" encoding="utf-8"?>
<!-- Written by packaging/windows/msi-files.sh from $(xml_escape "$stage"); not to be edited. -->
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Fragment>
    <DirectoryRef Id="INSTALLDIR">
HEAD
write_folder "" "      "
echo "    </DirectoryRef>"
echo "    <ComponentGroup Id=\"ProgramFiles\">"
for id in "${components[@]}"; do
    echo "      <ComponentRef Id=\"$id\"/>"
done
cat <<TAIL
    </ComponentGroup>
  </Fragment>
</Wix>
TAIL
