#!/usr/bin/env bash
# Checks the MSI the way hospital IT deploys it, in a fresh Wine prefix on the X display it is
# given (build.sh runs it under xvfb-run):
# - silent per-machine install (msiexec /i ... /qn): exactly the files of the zip in
#   Program Files\Pelmira, the Start-menu shortcut, the Add/Remove Programs entry (version,
#   publisher, home page, install folder, icon), registered for the machine;
# - the installed program, started where the shortcut leads, shows its window with the exact
#   title and closes cleanly, and makes the user's device.json;
# - an older version refuses to install over it, silently (exit code 1603, nothing changed) and
#   with its message where there is a user interface (msiexec /qb);
# - silent uninstall (msiexec /x ... /qn) removes the files, the folder, the shortcut and the
#   entries, and keeps the user's device.json;
# - an upgrade from the older version leaves this version alone in place, and device.json as it
#   was; uninstalling then leaves a device.json kept in the program folder, and the folder with it.
# Usage: check-msi-under-wine.sh MSI OLDER_MSI ZIP ICON WINE_PREFIX
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
msi="$(realpath "$1")"
older_msi="$(realpath "$2")"
zip="$(realpath "$3")"
icon="$(realpath "$4")"
source "$here/wine-env.sh"
export WINEPREFIX="$(realpath -m "$5")"
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Where Windows Installer registers a product installed for the whole machine.
machine_products='HKLM\Software\Classes\Installer\Products'

fail() {
    echo "check of the MSI under Wine: $*" >&2
    exit 1
}
msi_property() {
    msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name {print $2}'
}
version="$(msi_property "$msi" ProductVersion)"
product_code="$(msi_property "$msi" ProductCode)"
older_version="$(msi_property "$older_msi" ProductVersion)"
older_product_code="$(msi_property "$older_msi" ProductCode)"
[[ "$older_product_code" != "$product_code" ]] || fail "both packages have product code $product_code"

# The Unix path of a Windows folder that cmd names by its variable, e.g. APPDATA.
windows_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"
}
# Runs msiexec with the given arguments and prints its exit code, as cmd's start /wait leaves it
# in ERRORLEVEL: the exit status of the wine process itself is cut to its last 8 bits (1603 would
# read 67).
msiexec_status() {
    local output
    output="$(wine cmd /c start '""' /wait msiexec "$@" '&' call echo 'status=%^ERRORLEVEL%' ||
        true)"
    wineserver --wait
    tr -d '\r' <<<"$output" | sed -n 's/^status=//p'
}
# Installs or uninstalls silently with a verbose log and checks the exit code.
msiexec_quiet() {
    local expected="$1" log="$2" status
    shift 2
    status="$(msiexec_status "$@" /qn /l*v "$(wine_path "$log")" 2>"$log.stderr")"
    [[ "$status" == "$expected" ]] ||
        fail "msiexec $* ended with status '$status', not $expected (log: $log)"
}
# The value of an entry of the product's Add/Remove Programs key.
entry_value() {
    wine reg query "$uninstall_keys\\$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^[[:space:]]*$2[[:space:]]\+REG_[A-Z_]*[[:space:]]*//p"
}
# The product codes in Add/Remove Programs, one a line; a fresh prefix has only Pelmira's.
registered_products() {
    wine reg query "$uninstall_keys" 2>/dev/null | tr -d '\r' | grep -o '{[0-9A-F-]*}$' | sort || true
}
# A product code as Windows Installer writes it into its own keys: the first three groups
# reversed, then each byte's two hex digits swapped.
packed_code() {
    local hex="${1//[^0-9A-Fa-f]/}" packed="" i
    packed="$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")"
    for ((i = 16; i < 32; i += 2)); do
        packed+="${hex:i+1:1}${hex:i:1}"
    done
    echo "$packed"
}
# Reads the property of the install's verbose log, as msiexec resolved it.
logged_property() {
    tr -d '\r' <"$1" | sed -n "s/^Property(S): $2 = //p" | tail -n1
}
# Every file of the program folder, as the zip holds it.
expected_files="$(cmake -E tar tf "$zip" | grep -v '/$' | sed 's|^Pelmira/||' | LC_ALL=C sort)"
installed_files() { (cd "$program_dir" && find . -type f -printf '%P\n' | LC_ALL=C sort); }

# Checks what a silent install of the given version left: the files, the entry, the icon, the
# registration for the machine and the shortcut, which the install put in the folder its log
# names ProgramMenuFolder.
check_installed() {
    local expected_version="$1" code="$2" log="$3" menu_folder
    [[ -d "$program_dir" ]] || fail "no $program_dir"
    [[ "$(installed_files)" == "$expected_files" ]] ||
        fail "the install differs from the zip: $(diff <(echo "$expected_files") <(installed_files))"
    [[ "$(registered_products)" == "$code" ]] ||
        fail "registered products: $(registered_products | tr '\n' ' '), not $code alone"
    [[ "$(entry_value "$code" DisplayName)" == Pelmira ]] || fail "the entry's name is wrong"
    [[ "$(entry_value "$code" DisplayVersion)" == "$expected_version" ]] ||
        fail "the entry names version '$(entry_value "$code" DisplayVersion)'"
    [[ "$(entry_value "$code" Publisher)" == "$(msi_property "$msi" Manufacturer)" ]] ||
        fail "the entry names publisher '$(entry_value "$code" Publisher)'"
    [[ "$(entry_value "$code" URLInfoAbout)" == "$(msi_property "$msi" ARPURLINFOABOUT)" ]] ||
        fail "the entry names home page '$(entry_value "$code" URLInfoAbout)'"
    [[ -n "$(entry_value "$code" UninstallString)" ]] || fail "the entry has no UninstallString"
    install_location="$(entry_value "$code" InstallLocation)"
    [[ -n "$install_location" && "$(winepath -u "$install_location")" -ef "$program_dir" ]] ||
        fail "the entry names '$install_location' as the program folder"
    # Add/Remove Programs shows the icon that Windows Installer keeps for the product.
    local product_icon
    product_icon="$(wine reg query "$machine_products\\$(packed_code "$code")" /v ProductIcon \
        2>/dev/null | tr -d '\r' | sed -n 's/^[[:space:]]*ProductIcon[[:space:]]\+REG_SZ[[:space:]]*//p')"
    [[ -n "$product_icon" ]] || fail "the product is not registered for the machine (no $machine_products entry)"
    cmp -s "$(winepath -u "$product_icon")" "$icon" || fail "the product's icon $product_icon is not Pelmira's"
    menu_folder="$(winepath -u "$(logged_property "$log" ProgramMenuFolder)")"
    shortcut="$menu_folder/Pelmira.lnk"
    [[ -f "$shortcut" ]] || fail "no Start-menu shortcut $shortcut"
    # The link keeps its target's path, as Windows' own ANSI string.
    grep -aqF "${install_location%\\}\\pelmira.exe" "$shortcut" ||
        fail "the shortcut does not lead to ${install_location%\\}\\pelmira.exe"
}
# Checks that nothing of the install is left, but the user's device.json.
check_uninstalled() {
    [[ ! -e "$program_dir" ]] || fail "the program folder is still there: $(ls -A "$program_dir")"
    [[ ! -e "$shortcut" && ! -e "$all_users_menu/Pelmira.lnk" ]] || fail "a Start-menu shortcut is still there"
    [[ -z "$(registered_products)" ]] || fail "still registered: $(registered_products | tr '\n' ' ')"
    local code
    for code in "$product_code" "$older_product_code"; do
        ! wine reg query "$machine_products\\$(packed_code "$code")" >/dev/null 2>&1 ||
            fail "$code is still registered in $machine_products"
    done
    [[ -f "$device_file" ]] || fail "uninstalling removed the user's device.json"
}

rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
wineboot --init >/dev/null 2>&1
wineserver --wait
logs="$WINEPREFIX/msi-logs"
mkdir -p "$logs"
program_dir="$(windows_folder ProgramFiles)/Pelmira"
all_users_menu="$(windows_folder ProgramData)/Microsoft/Windows/Start Menu/Programs"
device_file="$(windows_folder APPDATA)/Pelmira/device.json"

echo "-- silent per-machine install of $version"
msiexec_quiet 0 "$logs/install.log" /i "$(wine_path "$msi")"
check_installed "$version" "$product_code" "$logs/install.log"
echo "installed into $install_location; shortcut $(winepath -w "$shortcut")"
if [[ "$(dirname "$shortcut")" != "$all_users_menu" ]]; then
    # Windows Installer puts ProgramMenuFolder in the all-users Start menu when ALLUSERS is 1;
    # Wine's always in the user's own.
    echo "(Wine put the shortcut in the user's Start menu: its msiexec ignores ALLUSERS there)"
fi

# Started at the path the shortcut leads to. Not through the shortcut itself: Wine's start /wait
# returns at once for a shortcut, so the program's end and its status could not be watched.
echo "-- the installed program, started as a user"
rm -f "$device_file"
check_window "${install_location%\\}\\pelmira.exe"
[[ -f "$device_file" ]] || fail "the program made no device.json"
program_sum="$(sha256sum <"$program_dir/pelmira.exe")"

echo "-- $older_version refused over $version"
msiexec_quiet 1603 "$logs/downgrade.log" /i "$(wine_path "$older_msi")"
check_installed "$version" "$product_code" "$logs/install.log"
[[ "$(sha256sum <"$program_dir/pelmira.exe")" == "$program_sum" ]] || fail "the downgrade changed pelmira.exe"
echo "exit code 1603, $version still installed and unchanged"
# With a user interface, the refusal says why. Wine titles that box "Install Failed" and tells
# its text on the msgbox debug channel.
refusal="$(msiinfo export "$older_msi" LaunchCondition | tr -d '\r' |
    awk -F '\t' '$1 == "NOT WIX_DOWNGRADE_DETECTED" {print $2}')"
refusal="${refusal//\[ProductVersion\]/$older_version}"
trace="$logs/downgrade-ui.trace"
(WINEDEBUG=-all,+msgbox msiexec_status /i "$(wine_path "$older_msi")" /qb \
    >"$logs/downgrade-ui.status" 2>"$trace") &
installer=$!
box="$(timeout 120 xdotool search --sync --limit 1 --name '^Install Failed$' || true)"
[[ -n "$box" ]] || fail "no message box appeared when $older_version was installed over $version"
shown="$(sed -n 's/.*MSGBOX_OnInit L"\(.*\)"$/\1/p' "$trace" | tail -n1)"
[[ "$shown" == "$refusal" ]] || fail "the message box says '$shown', not '$refusal'"
# OK, as a user presses it. Without a window manager xdotool may report a focus error though the
# key arrives: whether msiexec ends is what tells.
xdotool key --window "$box" Return 2>/dev/null || true
for _ in $(seq 100); do
    kill -0 "$installer" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$installer" 2>/dev/null && fail "msiexec did not end within 20 s of OK in its message box"
wait "$installer"
[[ "$(cat "$logs/downgrade-ui.status")" == 1603 ]] ||
    fail "with the message box, msiexec ended with status '$(cat "$logs/downgrade-ui.status")'"
check_installed "$version" "$product_code" "$logs/install.log"
echo "message box: \"$shown\"; exit code 1603"

echo "-- silent uninstall"
msiexec_quiet 0 "$logs/uninstall.log" /x "$(wine_path "$msi")"
check_uninstalled
echo "uninstalled: no program folder, shortcut or entry; device.json kept"

echo "-- upgrade from $older_version to $version"
device_sum="$(sha256sum <"$device_file")"
msiexec_quiet 0 "$logs/install-older.log" /i "$(wine_path "$older_msi")"
check_installed "$older_version" "$older_product_code" "$logs/install-older.log"
msiexec_quiet 0 "$logs/upgrade.log" /i "$(wine_path "$msi")"
check_installed "$version" "$product_code" "$logs/upgrade.log"
check_window "${install_location%\\}\\pelmira.exe"
[[ "$(sha256sum <"$device_file")" == "$device_sum" ]] || fail "the upgrade changed the user's device.json"
echo "$older_version replaced by $version in place; device.json as it was"

# Where the configuration folder cannot be made, the program keeps device.json in its own
# folder: uninstalling leaves that file, and the folder with it.
echo "-- device.json in the program folder survives uninstalling"
cp "$device_file" "$program_dir/device.json"
msiexec_quiet 0 "$logs/uninstall-kept.log" /x "$(wine_path "$msi")"
[[ "$(ls -A "$program_dir")" == "device.json" ]] ||
    fail "after uninstalling, the program folder holds: $(ls -A "$program_dir")"
rm -r "$program_dir"
check_uninstalled
echo "uninstalled; the program folder holds only device.json"
wineserver --kill || true
