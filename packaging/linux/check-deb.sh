#!/usr/bin/env bash
# Checks a built Pelmira package: its desktop entry and AppStream metadata validate, lintian
# finds no error or warning, the unpacked program starts offscreen, opens its pictures and ends
# cleanly when asked to, its window on a virtual X display carries the class the desktop entry
# names, it depends on no imaging library, and apt resolves the package's dependencies.
# Usage: packaging/linux/check-deb.sh PACKAGE.deb
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
deb="$(realpath "$1")"

source "$root/scripts/packages.sh"
"$root/scripts/ensure-packages.sh" "${DEB_CHECK_PACKAGES[@]}"

fail() {
    echo "package check: $*" >&2
    exit 1
}

work="$(mktemp -d)"
program=""
xvfb=""
waited=""
cleanup() {
    [[ -n "$program" ]] && kill -KILL "$program" 2>/dev/null
    [[ -n "$waited" ]] && kill -KILL "$waited" 2>/dev/null
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

unpacked="$work/root"
dpkg-deb -x "$deb" "$unpacked"
entries=("$unpacked"/usr/share/applications/*.desktop)
metainfo=("$unpacked"/usr/share/metainfo/*.metainfo.xml)
[[ ${#entries[@]} -eq 1 && -f "${entries[0]}" ]] || fail "no single desktop entry"
[[ ${#metainfo[@]} -eq 1 && -f "${metainfo[0]}" ]] || fail "no single metainfo file"

echo "== package: desktop entry and metadata"
desktop-file-validate "${entries[0]}"
appstreamcli validate --no-net "${metainfo[0]}"

echo "== package: lintian"
# Also shown: the informational, pedantic and experimental tags, which do not fail the check.
lintian_status=0
lintian --fail-on error,warning --display-info --display-experimental --pedantic "$deb" \
    >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[[ $lintian_status -eq 0 ]] || fail "lintian found errors or warnings"

# start_unpacked [TRACE]: starts the unpacked program through its launcher link, as a menu would,
# with a home folder of its own and no counter address. With TRACE, the files it opens, in any of
# its threads, are traced to that file. Sets `program` to the program's process and `waited` to
# the process to wait for when it stops (the tracer, or the program itself).
# The program gets a session bus address that leads nowhere: where no session bus runs, libdbus
# would otherwise start a bus daemon of its own through X11, which outlives the program and would
# keep the tracer waiting for good.
start_unpacked() {
    local trace="${1:-}"
    local home="$work/home-$RANDOM"
    mkdir -p "$home"
    local launch=(env HOME="$home" PELMIRA_COUNTER_URL=
                  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus")
    if [[ -z "$trace" ]]; then
        "${launch[@]}" "$unpacked/usr/bin/pelmira" &
        program=$!
        waited=$program
    else
        "${launch[@]}" strace -f -qq -e trace=openat -o "$trace" "$unpacked/usr/bin/pelmira" &
        waited=$!
        for _ in $(seq 50); do
            program="$(pgrep -P "$waited" || true)"
            [[ -n "$program" ]] && break
            sleep 0.1
        done
        [[ -n "$program" ]] || fail "the unpacked program did not start under strace within 5 s"
    fi
    home_of_program=$home
}

# stop_unpacked: asks the program to stop as a session end does and expects a clean end within
# ten seconds.
stop_unpacked() {
    if ! kill -TERM "$program" 2>/dev/null; then
        local early=0
        wait "$waited" || early=$?
        program=""
        waited=""
        fail "the unpacked program ended by itself before it was asked to (status $early)"
    fi
    for _ in $(seq 100); do
        kill -0 "$waited" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$waited" 2>/dev/null; then
        [[ "$waited" == "$program" ]] || fail "strace did not end within 10 s of the program's SIGTERM"
        fail "the unpacked program did not end within 10 s of SIGTERM"
    fi
    local status=0
    wait "$waited" || status=$?
    program=""
    waited=""
    [[ $status -eq 0 ]] || fail "the unpacked program ended with status $status"
}

echo "== package: the unpacked program, offscreen"
trace="$work/offscreen.trace"
QT_QPA_PLATFORM=offscreen start_unpacked "$trace"
folder="$unpacked/usr/lib/pelmira"
opened() { grep -q "\"$folder/$1\".* = [0-9]" "$trace"; }
# Started in full: both pictures opened and, once its launch request is on its way, the device
# file written.
device_file="$home_of_program/.config/Pelmira/device.json"
for _ in $(seq 200); do
    opened logo.png && opened face.png && [[ -f "$device_file" ]] && break
    sleep 0.1
done
opened logo.png || fail "the unpacked program did not open $folder/logo.png"
opened face.png || fail "the unpacked program did not open $folder/face.png"
[[ -f "$device_file" ]] || fail "the unpacked program made no device file"
stop_unpacked
echo "opened $folder/logo.png and face.png, wrote its device file, ended cleanly"

echo "== package: the window's class on an X display"
window_class="$(sed -n 's/^StartupWMClass=//p' "${entries[0]}")"
[[ -n "$window_class" ]] || fail "the desktop entry names no StartupWMClass"
# A virtual display of the check's own, on the first free display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "the virtual display did not start"
export DISPLAY=":$(cat "$work/display")"
# The window is found by its process, not by its title, which xwininfo and the like print only
# in a UTF-8 locale. No trace here: nothing to look for in it.
QT_QPA_PLATFORM=xcb start_unpacked
windows=""
for _ in $(seq 100); do
    windows="$(xdotool search --onlyvisible --pid "$program" 2>/dev/null || true)"
    [[ -n "$windows" ]] && break
    sleep 0.1
done
[[ -n "$windows" ]] || fail "no window of the unpacked program appeared within 10 s"
for window in $windows; do
    class="$(xprop -id "$window" WM_CLASS)"
    grep -qF "= \"pelmira\", \"$window_class\"" <<<"$class" ||
        fail "the window's class is not the desktop entry's StartupWMClass $window_class: $class"
done
stop_unpacked
echo "window class \"$window_class\", as StartupWMClass names it"

echo "== package: its dependencies"
# The pictures need no imaging library: the package depends on none.
depends="$(dpkg-deb --field "$deb" Depends)"
echo "Depends: $depends"
if grep -qiE 'magick|libheif|libjxl|libtiff|libwebp|libwmf' <<<"$depends"; then
    fail "the package depends on an imaging library"
fi
echo "== package: apt resolves its dependencies"
LC_ALL=C apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get cannot install the package"; }
grep -q '^Inst pelmira ' "$work/apt.log" || { cat "$work/apt.log" >&2; fail "apt-get would not install pelmira"; }
echo "apt-get install --simulate: $(grep -c '^Inst ' "$work/apt.log") package(s) to install"
