#!/usr/bin/env bash
# Checks the portable zip and the installer the way users meet them, in a fresh Wine prefix on the
# X display it is given (build.sh runs it under xvfb-run):
# - the zip unpacked into a folder with a Chinese name: the program starts and closes cleanly;
# - an install that lost a library never loads a copy of it planted in the current folder or on
#   PATH;
# - silent install: every file of the zip, the uninstaller, the Start-menu shortcut and the
#   uninstall entry are there; the installed program starts on Qt's windows platform, shows its
#   window with the exact title (a screenshot is saved) and closes cleanly;
# - silent uninstall removes the program and its entries and leaves the user's device.json, also
#   one kept in the program folder.
# Usage: check-under-wine.sh ZIP SETUP_EXE WINE_PREFIX SCREENSHOT_PNG
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
zip="$(realpath "$1")"
setup="$(realpath "$2")"
screenshot="$(realpath "$4")"
source "$here/wine-env.sh"
export WINEPREFIX="$(realpath "$3")"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelmira'

fail() {
    echo "check under Wine: $*" >&2
    exit 1
}
# A value of the installer's uninstall entry.
registry_value() { reg_value "$uninstall_key" "$1"; }
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver --wait
program_dir="$(windows_folder LOCALAPPDATA)/Programs/Pelmira"
device_file="$(windows_folder APPDATA)/Pelmira/device.json"
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Pelmira.lnk"
# Every file of the program folder, as the zip holds it.
expected_files="$(zip_files "$zip")"

echo "-- the portable folder, unpacked into a folder with a Chinese name"
portable="$WINEPREFIX/drive_c/可攜式 Pelmira"
mkdir -p "$portable"
(cd "$portable" && cmake -E tar xf "$zip")
check_window 'C:\可攜式 Pelmira\Pelmira\pelmira.exe'
[[ -f "$device_file" ]] || fail "the program made no device.json"
echo "it made $(wc -c <"$device_file")-byte device.json"
rm -rf "$portable"

# An install that lost Qt's network library, with a copy of it planted in the current folder and
# on PATH, where Windows would look by default: the program loads its libraries only from its own
# folder and the system folder, so the network module stays unloaded (the usage line offline)
# and the planted copy is never loaded. Wine's loader tells each library it loads.
echo "-- a library planted beside one an install lost"
portable="$WINEPREFIX/drive_c/lost"
planted="$WINEPREFIX/drive_c/planted"
mkdir -p "$portable" "$planted"
(cd "$portable" && cmake -E tar xf "$zip")
mv "$portable/Pelmira/Qt6Network.dll" "$planted/"
loads="$WINEPREFIX/loaddll.log"
(cd "$planted" && unset QT_QPA_PLATFORM &&
    WINEPATH='C:\planted' WINEDEBUG=+loaddll PELMIRA_COUNTER_URL=http://127.0.0.1:9/ \
        exec wine 'C:\lost\Pelmira\pelmira.exe' 2>"$loads") &
program=$!
window="$(timeout 120 xdotool search --sync --limit 1 --name '^Brock \(PanCan\) ' || true)"
[[ -n "$window" ]] || fail "no window appeared in the install without Qt's network library"
sleep 3  # the counter's worker has tried to load the network module by now
close_pelmira "$program" || fail "the install without Qt's network library did not close cleanly"
grep -qi 'Loaded L".*pelmira.exe' "$loads" || fail "Wine told no library it loaded"
if grep -i 'Qt6Network' "$loads" | grep -qi 'planted'; then
    fail "the planted Qt6Network.dll was loaded: $(grep -i 'Qt6Network' "$loads" | head -n1)"
fi
echo "the planted Qt6Network.dll was not loaded"
rm -rf "$portable" "$planted" "$loads"

echo "-- silent install"
wine "$(wine_path "$setup")" /S
wineserver --wait
installed_files="$(cd "$program_dir" && find . -type f -printf '%P\n' | LC_ALL=C sort)"
[[ "$installed_files" == "$(LC_ALL=C sort <<<"$expected_files"$'\n'uninstall.exe)" ]] ||
    fail "the install differs from the zip and the uninstaller: $(diff <(echo "$expected_files") <(echo "$installed_files"))"
[[ -f "$shortcut" ]] || fail "no Start-menu shortcut"
for value in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString \
    InstallLocation; do
    [[ -n "$(registry_value "$value")" ]] || fail "the uninstall entry has no $value"
done
[[ "$(registry_value DisplayVersion)" == "$(sed -n 's/^project(Pelmira VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")" ]] ||
    fail "the uninstall entry names version $(registry_value DisplayVersion)"
# The program's own Windows path, as the installer registered it.
install_location="$(registry_value InstallLocation)"
[[ "$(winepath -u "$install_location")" -ef "$program_dir" ]] ||
    fail "the uninstall entry names $install_location as the program folder"
echo "installed into $install_location ($(($(registry_value EstimatedSize))) KB as registered)"

echo "-- the installed program"
rm -f "$device_file"
check_window "$install_location\pelmira.exe" "$screenshot"
[[ -f "$device_file" ]] || fail "the program made no device.json"

echo "-- silent uninstall"
wine "$install_location\uninstall.exe" /S
wineserver --wait
[[ ! -e "$program_dir" ]] || fail "the program folder is still there: $(ls -A "$program_dir")"
[[ ! -e "$shortcut" ]] || fail "the Start-menu shortcut is still there"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
[[ -f "$device_file" ]] || fail "uninstalling removed the user's device.json"
echo "uninstalled; device.json kept"

# Where the configuration folder cannot be made, the program keeps device.json in its own
# folder: uninstalling leaves that file, and the folder with it.
echo "-- device.json in the program folder survives uninstalling"
wine "$(wine_path "$setup")" /S
wineserver --wait
cp "$device_file" "$program_dir/device.json"
wine "$install_location\uninstall.exe" /S
wineserver --wait
[[ "$(ls -A "$program_dir")" == "device.json" ]] ||
    fail "after uninstalling, the program folder holds: $(ls -A "$program_dir")"
echo "uninstalled; the program folder holds only device.json"
wineserver --kill || true
