#!/usr/bin/env bash
# What a blind user hears: runs the program under Orca, the screen reader of Debian's desktops, on
# a virtual screen with the accessibility bus and speech-dispatcher's dummy voice, types into the
# form with the keyboard as a user would, and looks for the texts among the strings that Orca's
# debug log says it spoke.
#
# Usage: speaks_results.sh PROGRAM
# Exits non-zero when Orca did not speak what a user must hear; its log is kept in the folder the
# last line names.
set -euo pipefail
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/pelmira-orca.XXXXXX")"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

display_file="$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [[ -s "$display_file" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$display_file")"

# Everything else runs inside one session bus, which the accessibility bus, Orca and the program
# share; speech goes to speech-dispatcher's dummy output, which needs no sound card.
# The session bus's complaints about its file limit in a container are left out.
dbus-run-session -- "$here/speaks_results_session.sh" "$program" "$work" \
    2> >(grep -v -E "dbus-daemon|fd limit" >&2)
