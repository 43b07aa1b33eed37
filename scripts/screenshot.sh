#!/usr/bin/env bash
# Makes the README's picture, docs/pelmira-zh.png: the calculator's window with its Chinese page
# after a Calculate of the form as it starts. The picture is made by this script, never by hand,
# so that it can be made again the same way whenever the window changes.
#
# Installs what is missing, builds the program as run.sh does (Release, in build/release), starts
# it on a virtual X display of its own (1280×900) with a fresh home folder and no counter address
# (offline: nothing is sent, and nothing of the user's is read or written), waits for its window,
# presses Return (the keyboard focus starts in the age field, where Return runs Calculate) and
# saves the window, without its frame, as a 256-colour PNG stripped of dates and comments: the
# same program gives the same picture, byte for byte. The program and the virtual display end
# however the script ends.
# Usage: scripts/screenshot.sh [PICTURE]   (default: docs/pelmira-zh.png in this repository)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
picture="$(realpath -m "${1:-$here/docs/pelmira-zh.png}")"
screen_size=1280x900

source "$here/scripts/packages.sh"
# A virtual display, xdotool to find the window and press the key, and ImageMagick's import and
# convert to take and write the picture.
"$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" \
    xvfb xdotool imagemagick

fail() {
    echo "screenshot: $*" >&2
    exit 1
}

build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELMIRA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target pelmira

work="$(mktemp -d)"
xvfb=""
program=""
cleanup() {
    if [[ -n "$program" ]] && kill -TERM "$program" 2>/dev/null; then
        for _ in $(seq 50); do
            kill -0 "$program" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$program" 2>/dev/null || true
    fi
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# A virtual display on the first free display number, reachable only from this machine.
Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "the virtual display did not start"
display=":$(cat "$work/display")"

# The program in an environment of its own, the same on every machine: a fresh home and runtime
# folder, UTF-8, Qt's X11 platform at 100 %, and a session bus address that leads nowhere (where
# no session bus runs, libdbus would otherwise start one of its own through X11, which would
# outlive the program).
mkdir -m 700 "$work/home" "$work/runtime"
env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    DISPLAY="$display" QT_QPA_PLATFORM=xcb PELMIRA_COUNTER_URL= \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" \
    "$build/pelmira" &
program=$!

# Found by its class, as the menu entry's StartupWMClass names it: the title is printed only in
# a UTF-8 locale.
window="$(DISPLAY="$display" timeout 60 \
    xdotool search --sync --onlyvisible --limit 1 --class '^Pelmira$' 2>/dev/null || true)"
[[ -n "$window" ]] || fail "no window appeared within 60 s"
kill -0 "$program" 2>/dev/null || fail "the program ended by itself"
export DISPLAY="$display"
sleep 2  # the first frames, and the offline line of the counter
import -window "$window" "$work/before.png"

# No window manager gives the window the keyboard focus: this does, and Return goes to the
# field that has it.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Return
sleep 2  # Calculate, the results on the page and the page scrolled to them
# The text cursor blinks in the focused field, and would be in one picture and not in the next:
# the focus goes to the screen's root window, and the window is taken as an inactive one.
root="$(xdotool search --maxdepth 0 --name '')"
xdotool windowfocus --sync "$root"
sleep 0.5
import -window "$window" "$work/after.png"

# A picture without results would look like one at first sight: make sure Return calculated
# (more pixels changed than a text cursor's).
changed="$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)"
[[ "$changed" =~ ^[0-9]+$ && "$changed" -gt 1000 ]] ||
    fail "the window barely changed after Return (pixels changed: $changed)"

mkdir -p "$(dirname "$picture")"
# 256 colours without dithering keep the text as sharp and the file a third of the size.
convert "$work/after.png" +dither -colors 256 -strip -define png:exclude-chunks=date,time \
    -define png:compression-level=9 "png8:$work/picture.png"
mv -f "$work/picture.png" "$picture"
echo "$(identify -format '%wx%h' "$picture"), $(stat -c %s "$picture") bytes: $picture"
