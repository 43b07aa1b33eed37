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
source "$here/msi-tables.sh"
export WINEPREFIX="$(realpath "$5")"
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Where Windows Installer registers a product installed for the whole machine.
machine_products='HKLM\Software\Classes\Installer\Products'

fail() {
    echo "check of the MSI under Wine: $*" >&2
    exit 1
}
properties="$(msi_table "$msi" Property)"
older_properties="$(msi_table "$older_msi" Property)"
version="$(row_field "$properties" ProductVersion)"
product_code="$(row_field "$properties" ProductCode)"
publisher="$(row_field "$properties" Manufacturer)"
homepage="$(row_field "$properties" ARPURLINFOABOUT)"
older_version="$(row_field "$older_properties" ProductVersion)"
older_product_code="$(row_field "$older_properties" ProductCode)"
[[ "$older_product_code" != "$product_code" ]] || fail "both packages have product code $product_code"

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
    status="$(msiexec_status "$@" /qn '/l*v' "$(wine_path "$log")" 2>"$log.stderr")"
    [[ "$status" == "$expected" ]] ||
        fail "msiexec $* ended with status '$status', not $expected (log: $log)"
}
# The product codes in Add/Remove Programs, one a line; a fresh prefix has only Pelmira's. No
# Uninstall key at all means none, but a query that fails otherwise stops the check rather than
# read as none. As it may call fail, callers assign its output first: the plain assignment stops.
registered_products() {
    local listing parent
    if listing="$(wine reg query "$uninstall_keys" 2>&1 | tr -d '\r')"; then
        { grep -o '{[0-9A-F-]*}$' <<<"$listing" || true; } | LC_ALL=C sort
    elif parent="$(wine reg query "${uninstall_keys%\\*}" 2>&1 | tr -d '\r')" &&
        ! grep -qx '.*\\Uninstall' <<<"$parent"; then
        :  # no Uninstall key: nothing is registered
    else
        fail "reg cannot read $uninstall_keys: $listing"
    fi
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
expected_files="$(zip_files "$zip")"
installed_files() { (cd "$program_dir" && find . -type f -printf '%P\n' | LC_ALL=C sort); }

# Checks what a silent install of the given version left: the files, the entry, the icon, the
# registration for the machine, and the shortcut leading to the program where the first install
# put them (installed_program, shortcut).
check_installed() {
    local expected_version="$1" code="$2" entry="$uninstall_keys\\$2"
    local products location product_icon
    [[ -d "$program_dir" ]] || fail "no $program_dir"
    [[ "$(installed_files)" == "$expected_files" ]] ||
        fail "the install differs from the zip: $(diff <(echo "$expected_files") <(installed_files))"
    products="$(registered_products)"
    [[ "$products" == "$code" ]] ||
        fail "registered products: $(tr '\n' ' ' <<<"$products"), not $code alone"
    [[ "$(reg_value "$entry" DisplayName)" == Pelmira ]] || fail "the entry's name is wrong"
    [[ "$(reg_value "$entry" DisplayVersion)" == "$expected_version" ]] ||
        fail "the entry names version '$(reg_value "$entry" DisplayVersion)'"
    [[ "$(reg_value "$entry" Publisher)" == "$publisher" ]] ||
        fail "the entry names publisher '$(reg_value "$entry" Publisher)'"
    [[ "$(reg_value "$entry" URLInfoAbout)" == "$homepage" ]] ||
        fail "the entry names home page '$(reg_value "$entry" URLInfoAbout)'"
    [[ -n "$(reg_value "$entry" UninstallString)" ]] || fail "the entry has no UninstallString"
    # A missing value is reported by the check that follows each read.
    location="$(reg_value "$entry" InstallLocation || true)"
    [[ -n "$location" && "$(winepath -u "$location")" -ef "$program_dir" ]] ||
        fail "the entry names '$location' as the program folder"
    # Add/Remove Programs shows the icon that Windows Installer keeps for the product.
    product_icon="$(reg_value "$machine_products\\$(packed_code "$code")" ProductIcon || true)"
    [[ -n "$product_icon" ]] || fail "the product is not registered for the machine (no $machine_products entry)"
    cmp -s "$(winepath -u "$product_icon")" "$icon" || fail "the product's icon $product_icon is not Pelmira's"
    [[ -f "$shortcut" ]] || fail "no Start-menu shortcut $shortcut"
    # The link keeps its target's path, as Windows' own ANSI string.
    grep -aqF "$installed_program" "$shortcut" ||
        fail "the shortcut does not lead to $installed_program"
}
# Checks that nothing of the install is left, but the user's device.json.
check_uninstalled() {
    [[ ! -e "$program_dir" ]] || fail "the program folder is still there: $(ls -A "$program_dir")"
    [[ ! -e "$shortcut" && ! -e "$all_users_menu/Pelmira.lnk" ]] || fail "a Start-menu shortcut is still there"
    local products code
    products="$(registered_products)"
    [[ -z "$products" ]] || fail "still registered: $(tr '\n' ' ' <<<"$products")"
    for code in "$product_code" "$older_product_code"; do
        ! wine reg query "$machine_products\\$(packed_code "$code")" >/dev/null 2>&1 ||
            fail "$code is still registered in $machine_products"
    done
    [[ -f "$device_file" ]] || fail "uninstalling removed the user's device.json"
}

rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver --wait
logs="$WINEPREFIX/msi-logs"
mkdir -p "$logs"
program_dir="$(windows_folder ProgramFiles)/Pelmira"
all_users_menu="$(windows_folder ProgramData)/Microsoft/Windows/Start Menu/Programs"
device_file="$(windows_folder APPDATA)/Pelmira/device.json"

echo "-- silent per-machine install of $version"
msiexec_quiet 0 "$logs/install.log" /i "$(wine_path "$msi")"
# Where this install put the program, as its entry names it, and the shortcut, in the folder its
# log names ProgramMenuFolder: every later install must put them there again.
install_location="$(reg_value "$uninstall_keys\\$product_code" InstallLocation || true)"
installed_program="${install_location%\\}\\pelmira.exe"
shortcut="$(winepath -u "$(logged_property "$logs/install.log" ProgramMenuFolder)")/Pelmira.lnk"
check_installed "$version" "$product_code"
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
check_window "$installed_program"
[[ -f "$device_file" ]] || fail "the program made no device.json"
program_sum="$(sha256sum <"$program_dir/pelmira.exe")"

echo "-- $older_version refused over $version"
msiexec_quiet 1603 "$logs/downgrade.log" /i "$(wine_path "$older_msi")"
check_installed "$version" "$product_code"
[[ "$(sha256sum <"$program_dir/pelmira.exe")" == "$program_sum" ]] || fail "the downgrade changed pelmira.exe"
echo "exit code 1603, $version still installed and unchanged"
# With a user interface, the refusal says why. Wine titles that box "Install Failed" and tells
# its text on the msgbox debug channel.
refusal="$(row_field "$(msi_table "$older_msi" LaunchCondition)" 'NOT WIX_DOWNGRADE_DETECTED')"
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
wait_for_exit "$installer" || fail "msiexec did not end within 20 s of OK in its message box"
wait "$installer"
[[ "$(cat "$logs/downgrade-ui.status")" == 1603 ]] ||
    fail "with the message box, msiexec ended with status '$(cat "$logs/downgrade-ui.status")'"
check_installed "$version" "$product_code"
echo "message box: \"$shown\"; exit code 1603"

echo "-- silent uninstall"
msiexec_quiet 0 "$logs/uninstall.log" /x "$(wine_path "$msi")"
check_uninstalled
echo "uninstalled: no program folder, shortcut or entry; device.json kept"

echo "-- upgrade from $older_version to $version"
device_sum="$(sha256sum <"$device_file")"
msiexec_quiet 0 "$logs/install-older.log" /i "$(wine_path "$older_msi")"
check_installed "$older_version" "$older_product_code"
msiexec_quiet 0 "$logs/upgrade.log" /i "$(wine_path "$msi")"
check_installed "$version" "$product_code"
check_window "$installed_program"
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
