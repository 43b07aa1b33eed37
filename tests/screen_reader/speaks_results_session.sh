#!/usr/bin/env bash
# The part of speaks_results.sh inside the session bus. Usage: speaks_results_session.sh PROGRAM WORK
set -euo pipefail
program="$1" work="$2"
log="$work/orca.log"
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; }
trap cleanup EXIT

openbox >/dev/null 2>&1 & pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & pids+=($!)
mkdir -p "$HOME/.config/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n' \
    >"$HOME/.config/speech-dispatcher/speechd.conf"
orca --replace --debug-file="$log" >"$work/orca.out" 2>&1 &
orca=$!
pids+=($orca)

# Orca's log is written through a buffer, so it cannot tell when Orca is ready: give it time.
sleep 4
kill -0 "$orca" 2>/dev/null || { cat "$work/orca.out" >&2; echo "Orca did not start" >&2; exit 1; }

# On the virtual screen, whatever platform the caller's tests run on (test.sh runs them offscreen).
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PELMIRA_COUNTER_URL= "$program" \
    >"$work/program.out" 2>&1 &
pids+=($!)
window="$(timeout 60 xdotool search --sync --onlyvisible --class pelmira | head -n1 || true)"
[[ -n "$window" ]] || { cat "$work/program.out" >&2; echo "the program's window never appeared" >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 3

spoken() { grep -o "SPEECH OUTPUT: '.*'" "$log" | sed "s/^SPEECH OUTPUT: '//; s/'$//"; }
expect_spoken() {
    local text="$1" what="$2"
    if ! spoken | grep -qF -- "$text"; then
        echo "Orca did not speak $what: \"$text\"; it spoke:" >&2
        spoken | tail -n 30 >&2
        echo "log: $log" >&2
        exit 1
    fi
}
# Orca writes its log through a buffer, which only its ending flushes.
stop_orca() {
    kill -TERM "$orca" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$orca" 2>/dev/null || return 0; sleep 0.1; done
}

times_spoken() { spoken | grep -cF -- "$1" || true; }

# The walk of a user at the keyboard. The age entry has the keyboard at start: a new age and
# Enter; then a change that leaves the result out of date; into the sex group and its arrow
# keys; on to the form's Calculate button and Enter on it.
# Unhurried, as a user is: a screen reader skips what the focus has already left, and a busy
# machine makes it slower.
keys() { xdotool key --clearmodifiers --delay 300 "$@"; sleep 2; }
keys ctrl+a
xdotool type --delay 80 "63"
keys Return
xdotool type --delay 80 "1"
sleep 2
keys BackSpace Tab
keys Down Up
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
keys Return
sleep 2
stop_orca

result="惡性風險估計：1.76%"
expect_spoken "$result" "the result after Enter in the age entry"
notice="輸入已變更，請按「計算」更新結果。"
expect_spoken "$notice" "the out-of-date notice"
[[ "$(times_spoken "$notice")" == 1 ]] ||
    { echo "Orca spoke the out-of-date notice $(times_spoken "$notice") times, not once" >&2; exit 1; }
expect_spoken "性別" "the name of the sex group as the focus entered it"
expect_spoken "計算：Brock 惡性風險" "the name of the form's Calculate button"
[[ "$(times_spoken "$result")" -ge 2 ]] ||
    { echo "Orca did not speak the result again after Enter on the Calculate button" >&2; exit 1; }
echo "Orca spoke the result ($(times_spoken "$result") times), the notice once, the group and" \
    "the button names"
