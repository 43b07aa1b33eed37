#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints one table: the model, both readings, the whole
# calculation and on_calc with its label updates (each for the Brock estimate alone and with the
# steps after it), building the window, and then the program's start to its first painted frame
# as a whole process against the floor of such a start, the same form with plain Qt widgets and
# the same texts but no logic, pictures, icon or network (bench_plain_form), with the peak memory
# of both, and the peak memory of a start whose launch count comes from a counter of its own on
# 127.0.0.1 that answers with a 1 GB chunked body, against one that answers "ok". The table is a
# report: a missed goal is marked MISSED and the script still ends with status 0.
# With a baseline commit, that commit's program is built from git beside this one and its start is
# timed in the same alternating runs, so the two starts are compared pair by pair.
# Usage: bench/run.sh [paired start-up runs, default 15] [baseline commit]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" libbenchmark-dev
# A virtual X display for the start-up rows, and GNU time for their peak memory; without them
# those rows fall back to the offscreen platform or go unmeasured.
"$here/scripts/ensure-packages.sh" xvfb time || echo "xvfb or time could not be installed"
# The Chinese page is drawn with the font a user's machine has for it, as ./run.sh installs.
"$here/scripts/ensure-packages.sh" "${RUN_PACKAGES[@]}" || echo "the page font could not be installed"
runs="${1:-15}"
baseline_ref="${2:-}"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] ||
    { echo "Usage: bench/run.sh [paired start-up runs] [baseline commit]" >&2; exit 2; }
build="$here/build/bench"
# The Google Benchmark rows run offscreen; the start-up rows choose their display below.
export QT_QPA_PLATFORM=offscreen

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELMIRA_BUILD_TESTS=OFF \
    -DPELMIRA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_core bench_window bench_first_paint \
    bench_plain_form bench_counter_start bench_counter_server >/dev/null 2>&1

# The baseline's program, from the commit's files alone (no work-tree changes), in a build folder
# of its own.
baseline=""
if [[ -n "$baseline_ref" ]]; then
    baseline_commit="$(git -C "$here" rev-parse --verify "$baseline_ref^{commit}")"
    baseline_root="$here/build/bench-baseline"
    # Unpacked again only for another commit, so that a second run reuses the build.
    if [[ "$(cat "$baseline_root/commit" 2>/dev/null)" != "$baseline_commit" ]]; then
        rm -rf "$baseline_root"
        mkdir -p "$baseline_root/src"
        git -C "$here" archive "$baseline_commit" | tar -x -C "$baseline_root/src"
        echo "$baseline_commit" >"$baseline_root/commit"
    fi
    cmake -S "$baseline_root/src" -B "$baseline_root/build" -DCMAKE_BUILD_TYPE=Release \
        -DPELMIRA_BUILD_TESTS=OFF -DPELMIRA_BUILD_BENCH=ON >/dev/null
    cmake --build "$baseline_root/build" -j"$(nproc)" --target bench_first_paint >/dev/null 2>&1
    baseline="$baseline_root/build/bench/bench_first_paint"
fi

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

# The start-up rows: the program's start to its first painted frame and the plain form doing the
# same, each timed as a whole process, in alternating pairs so that whatever
# else the machine is doing weighs on both alike.
scratch="$(mktemp -d)"
xvfb_pid=""
server_pid=""
stop_display() {
    for pid in "$xvfb_pid" "$server_pid"; do
        if [[ -n "$pid" ]]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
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
floor="$build/bench/bench_plain_form"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
# The goal "<= limit", marked MISSED when the value is above it; awk compares the decimals.
goal_at_most() {
    awk -v value="$1" -v limit="$2" -v unit="$3" \
        'BEGIN { printf "≤ %s%s%s\n", limit, unit, (value > limit ? "   MISSED" : "") }'
}

# One untimed start of each first, so that neither pays alone for a cold file cache.
"$program" >/dev/null 2>&1 || true
"$floor" >/dev/null 2>&1 || true
[[ -z "$baseline" ]] || "$baseline" >/dev/null 2>&1 || true
# Microseconds that one start of the given program takes.
time_start() {
    local start end
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
program_times=()
floor_times=()
floor_ratios=()
baseline_ratios=()
for _ in $(seq "$runs"); do
    program_time=$(time_start "$program")
    program_times+=("$program_time")
    floor_time=$(time_start "$floor")
    floor_times+=("$floor_time")
    floor_ratios+=("$(awk -v p="$program_time" -v f="$floor_time" 'BEGIN { printf "%.4f", p / f }')")
    if [[ -n "$baseline" ]]; then
        baseline_time=$(time_start "$baseline")
        baseline_ratios+=("$(awk -v p="$program_time" -v b="$baseline_time" \
            'BEGIN { printf "%.4f", p / b }')")
    fi
done
program_us=$(printf '%s\n' "${program_times[@]}" | median)
floor_us=$(printf '%s\n' "${floor_times[@]}" | median)
# The median of the pairs' ratios, as for the baseline below.
ratio=$(printf '%s\n' "${floor_ratios[@]}" | median | awk '{ printf "%.3f", $1 }')
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
row "start to first painted frame (median of $runs)" "$(ms "$program_us")" ""
row "plain form, same texts and widgets (median of $runs)" "$(ms "$floor_us")" ""
row "start, program / plain form (median of $runs pairs)" "$ratio x" "$(goal_at_most "$ratio" 1.15 "")"
# The start may take at most 5 % longer than the baseline's: the median of the pairs' ratios.
if [[ -n "$baseline" ]]; then
    against=$(printf '%s\n' "${baseline_ratios[@]}" | median)
    row "start, program / ${baseline_ref} (median of $runs pairs)" "$against x" \
        "$(goal_at_most "$against" 1.05 "")"
else
    row "start, program / a baseline commit" "not measured" "≤ 1.05 (give a commit to compare)"
fi

# Peak resident memory of each start to its first frame, from GNU time (KiB), in alternating runs;
# the program may use at most 8 MiB more than the plain form.
rss_runs=5
# The peak of one run of the given command, in KiB.
peak_of() {
    /usr/bin/time -f %M -o "$scratch/peak" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$scratch/peak"
}
mib() { median | awk '{ printf "%.1f", $1 / 1024 }'; }
if [[ -x /usr/bin/time ]]; then
    program_peaks=()
    floor_peaks=()
    for _ in $(seq "$rss_runs"); do
        program_peaks+=("$(peak_of "$program")")
        floor_peaks+=("$(peak_of "$floor")")
    done
    program_mib=$(printf '%s\n' "${program_peaks[@]}" | mib)
    floor_mib=$(printf '%s\n' "${floor_peaks[@]}" | mib)
    limit=$(awk -v f="$floor_mib" 'BEGIN { printf "%.1f", f + 8 }')
    row "peak RSS of the start (median of $rss_runs)" "$program_mib MiB" \
        "$(goal_at_most "$program_mib" "$limit" " MiB") (plain form + 8 MiB)"
    row "peak RSS of the plain form (median of $rss_runs)" "$floor_mib MiB" ""
else
    row "peak RSS of the start" "not measured" "≤ plain form + 8 MiB (GNU time is not installed)"
fi

# Peak resident memory of a start that runs until its launch count has come in (the usage line
# filled), in alternating runs against two counters of bench_counter_server (the tests' own server)
# on 127.0.0.1: one answers "ok", the other a chunked body of 1 GB, which the counter gives up past
# 1 MiB. The second start may use at most 8 MiB more than the first.
counter_url=""
if [[ -x /usr/bin/time ]]; then
    "$build/bench/bench_counter_server" >"$scratch/counter" 2>/dev/null &
    server_pid=$!
    for _ in $(seq 100); do
        [[ -s "$scratch/counter" ]] && break
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.05
    done
    counter_url="$(head -n 1 "$scratch/counter")"
fi
if [[ -n "$counter_url" ]]; then
    counter_start="$build/bench/bench_counter_start"
    ok_peaks=()
    chunked_peaks=()
    for _ in $(seq "$rss_runs"); do
        ok_peaks+=("$(peak_of env PELMIRA_COUNTER_URL="$counter_url/ok" "$counter_start")")
        chunked_peaks+=("$(peak_of env PELMIRA_COUNTER_URL="$counter_url/chunked" "$counter_start")")
    done
    ok_mib=$(printf '%s\n' "${ok_peaks[@]}" | mib)
    chunked_mib=$(printf '%s\n' "${chunked_peaks[@]}" | mib)
    limit=$(awk -v f="$ok_mib" 'BEGIN { printf "%.1f", f + 8 }')
    row "peak RSS, counter sends 1 GB chunked (median of $rss_runs)" "$chunked_mib MiB" \
        "$(goal_at_most "$chunked_mib" "$limit" " MiB") (counter \"ok\" + 8 MiB)"
    row "peak RSS, counter answers \"ok\" (median of $rss_runs)" "$ok_mib MiB" ""
else
    row "peak RSS, counter sends 1 GB chunked" "not measured" \
        "≤ counter \"ok\" + 8 MiB (GNU time is not installed or the counter did not start)"
fi
