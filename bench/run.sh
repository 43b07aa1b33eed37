#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints one table: the model, both readings, the whole
# calculation and on_calc with its label updates (each for the Brock estimate alone and with the
# steps after it), building the window, and then the program's start to its first painted frame
# as a whole process against a bare Qt window of the same size, with the peak memory of that
# start. The table is a report: a missed goal is marked MISSED and the script still ends with
# status 0.
# Usage: bench/run.sh [paired start-up runs, default 15]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" libbenchmark-dev
# A virtual X display for the start-up rows, and GNU time for their peak memory; without them
# those rows fall back to the offscreen platform or go unmeasured.
"$here/scripts/ensure-packages.sh" xvfb time || echo "xvfb or time could not be installed"
runs="${1:-15}"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "Usage: bench/run.sh [paired start-up runs]" >&2; exit 2; }
build="$here/build/bench"
# The Google Benchmark rows run offscreen; the start-up rows choose their display below.
export QT_QPA_PLATFORM=offscreen

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELMIRA_BUILD_TESTS=OFF \
    -DPELMIRA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_core bench_window bench_first_paint \
    bench_bare_window >/dev/null 2>&1

row() { printf '%-52s %14s   %s\n' "$1" "$2" "$3"; }
goal_of() {
    case "$1" in
        BM_brock_probability*) echo "< 100 ns" ;;
        BM_calculate*) echo "< 20 us" ;;
        BM_on_calc*) echo "< 2 ms" ;;
        "BM_build_window/pictures:1/counter:0"*) echo "<= 1.2 x no pictures" ;;
        "BM_build_window/pictures:0/counter:1"*) echo "~ no counter" ;;
        *) echo "" ;;
    esac
}

row "Benchmark" "Time" "Goal"
row "---------" "----" "----"
for binary in bench_core bench_window; do
    # Console rows: name, time, unit, cpu, unit, iterations.
    "$build/bench/$binary" --benchmark_format=console --benchmark_min_time=0.2 2>/dev/null |
        awk '/^BM_/ { print $1, $2, $3 }' |
        while read -r name time unit; do
            row "$name" "$time $unit" "$(goal_of "$name")"
        done
done

# The start-up rows: the program's start to its first painted frame and a bare Qt window of the
# same size doing the same, each timed as a whole process, in alternating pairs so that whatever
# else the machine is doing weighs on both alike.
scratch="$(mktemp -d)"
xvfb_pid=""
stop_display() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap stop_display EXIT
trap 'exit 130' INT TERM HUP

# A virtual X display of our own, so that the start includes connecting to an X server and
# painting through it as on a desktop. Xvfb picks a free display itself and writes its number,
# once it accepts clients, to descriptor 3.
: >"$scratch/display"
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ $(wc -l <"$scratch/display") -ge 1 ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
fi
if [[ -s "$scratch/display" ]]; then
    export DISPLAY=":$(head -n 1 "$scratch/display")"
    export QT_QPA_PLATFORM=xcb
    echo
    echo "Start-up on a virtual X display (Xvfb $DISPLAY, xcb):"
else
    export QT_QPA_PLATFORM=offscreen
    echo
    if [[ -n "$xvfb_pid" ]]; then
        echo "Start-up on Qt's offscreen platform: Xvfb did not start, so no X server is involved."
    else
        echo "Start-up on Qt's offscreen platform: Xvfb is not installed, so no X server is involved."
    fi
fi

# No launch is counted, and nothing the runs write lands in the real home folder.
mkdir -p "$scratch/home"
export HOME="$scratch/home" PELMIRA_COUNTER_URL=
program="$build/bench/bench_first_paint"
bare="$build/bench/bench_bare_window"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
# The goal "<= limit", marked MISSED when the value is above it; awk compares the decimals.
goal_at_most() {
    awk -v value="$1" -v limit="$2" -v unit="$3" \
        'BEGIN { printf "≤ %s%s%s\n", limit, unit, (value > limit ? "   MISSED" : "") }'
}

# One untimed start of each first, so that neither pays alone for a cold file cache.
"$program" >/dev/null 2>&1 || true
"$bare" >/dev/null 2>&1 || true
program_times=()
bare_times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    program_times+=($(((end - start) / 1000)))
    start=$(date +%s%N)
    "$bare" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    bare_times+=($(((end - start) / 1000)))
done
program_us=$(printf '%s\n' "${program_times[@]}" | median)
bare_us=$(printf '%s\n' "${bare_times[@]}" | median)
ratio=$(awk -v p="$program_us" -v b="$bare_us" 'BEGIN { printf "%.2f", p / b }')
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
row "start to first painted frame (median of $runs)" "$(ms "$program_us")" ""
row "bare 900x720 window, same (median of $runs)" "$(ms "$bare_us")" ""
row "start, program / bare window" "$ratio x" "$(goal_at_most "$ratio" 1.35 "")"
# The start may take at most 5 % longer than that of version 1.1.0. The bare window is the
# yardstick measured in the same run, so the ratio above is compared with 1.1.0's ratio on the
# development machine (README), not the times themselves.
ratio_1_1_0=1.99
against_1_1_0=$(awk -v r="$ratio" -v before="$ratio_1_1_0" 'BEGIN { printf "%.3f", r / before }')
row "start ratio / 1.1.0's ($ratio_1_1_0 x)" "$against_1_1_0 x" \
    "$(goal_at_most "$against_1_1_0" 1.05 "")"

# Peak resident memory of the program's start to its first frame, from GNU time (KiB).
rss_runs=5
if [[ -x /usr/bin/time ]]; then
    peaks=()
    for _ in $(seq "$rss_runs"); do
        /usr/bin/time -f %M -o "$scratch/peak" "$program" >/dev/null 2>&1 || true
        peaks+=("$(tail -n 1 "$scratch/peak")")
    done
    peak_mib=$(printf '%s\n' "${peaks[@]}" | median | awk '{ printf "%.1f", $1 / 1024 }')
    row "peak RSS of the start (median of $rss_runs)" "$peak_mib MiB" \
        "$(goal_at_most "$peak_mib" 45 " MiB")"
else
    row "peak RSS of the start" "not measured" "≤ 45 MiB (GNU time is not installed)"
fi
