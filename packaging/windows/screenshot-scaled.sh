#!/usr/bin/env bash
# Takes a picture of the program as a scaled Windows desktop shows it: the portable folder from
# the zip, run under Wine with Qt's scale factor on a small virtual screen of its own, and checks
# that the whole window, frame included, lies on that screen.
# Usage: screenshot-scaled.sh ZIP WINE_PREFIX SCALE SCREEN_SIZE PICTURE   e.g. ... 1.5 1280x720 out.png
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
zip="$(realpath "$1")"
export WINEPREFIX="$(realpath "$2")"
scale="$3"
screen_size="$4"
picture="$(realpath "$5")"
source "$here/wine-env.sh"

fail() {
    echo "scaled screenshot: $*" >&2
    exit 1
}

if [[ -z "${PELMIRA_SCALED_SCREEN:-}" ]]; then
    # Again on a virtual display of the asked size, with a Wine server of its own for it.
    wineserver --kill 2>/dev/null || true
    PELMIRA_SCALED_SCREEN=1 exec xvfb-run --auto-servernum \
        --server-args="-screen 0 ${screen_size}x24 -nolisten tcp" "$0" "$@"
fi

folder="$WINEPREFIX/drive_c/pelmira-scaled"
rm -rf "$folder"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
# Wine hands WINEQT_<name> to Windows programs as QT_<name>.
(unset QT_QPA_PLATFORM; WINEQT_SCALE_FACTOR="$scale" PELMIRA_COUNTER_URL= \
    exec wine 'C:\pelmira-scaled\Pelmira\pelmira.exe') &
program=$!
window="$(timeout 120 xdotool search --sync --limit 1 --name '^Brock \(PanCan\) ' || true)"
[[ -n "$window" ]] || fail "no window appeared within 120 s"
sleep 3  # the first frames, and the usage line once the offline answer is in
import -window root "$picture"
# The window on the screen: Wine draws no frame of its own here, but leaves the title bar's room
# above the window. At a fractional scale, the window's logical edges land between pixels and
# round outwards by up to one.
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r screen_width screen_height <<<"${screen_size/x/ }"
(( X >= 0 && Y >= 0 && X + WIDTH <= screen_width + 1 && Y + HEIGHT <= screen_height + 1 )) ||
    fail "the window (${WIDTH}x${HEIGHT} at $X,$Y) does not fit the ${screen_size} screen"
close_pelmira "$program" || fail "the program did not close cleanly"
wineserver --kill 2>/dev/null || true
rm -rf "$folder"
echo "at scale $scale on a $screen_size screen: window ${WIDTH}x${HEIGHT} at $X,$Y ($picture)"
