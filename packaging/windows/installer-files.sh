#!/usr/bin/env bash
# Writes the NSIS lines that install every file of the program folder and, for the uninstaller,
# remove exactly those files and then their folders, deepest first, each only when empty.
# Usage: installer-files.sh STAGE_FOLDER > installed-files.nsh
set -euo pipefail
stage="$(cd "$1" && pwd)"
windows_name() { echo "${1//\//\\}"; }

echo '!ifdef INSTALL_FILES'
(cd "$stage" && find . -type d -printf '%P\n' | sort) | while read -r folder; do
    [[ -n "$folder" ]] && target="\$INSTDIR\\$(windows_name "$folder")" || target='$INSTDIR'
    echo "SetOutPath \"$target\""
    (cd "$stage" && find "./$folder" -maxdepth 1 -type f -printf '%P\n' | sort) | while read -r file; do
        echo "File \"$stage/${folder:+$folder/}$file\""
    done
done
echo '!endif'

echo '!ifdef UNINSTALL_FILES'
(cd "$stage" && find . -type f -printf '%P\n' | sort) | while read -r file; do
    echo "Delete \"\$INSTDIR\\$(windows_name "$file")\""
done
(cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort -r) | while read -r folder; do
    echo "RMDir \"\$INSTDIR\\$(windows_name "$folder")\""
done
echo '!endif'
