#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints one table: the model, both readings, the whole
# calculation, on_calc with its label updates, building the window, and the program's start to
# its first painted frame as a whole process.
# Usage: bench/run.sh [start-up runs, default 20]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" libbenchmark-dev
runs="${1:-20}"
build="$here/build/bench"
export QT_QPA_PLATFORM=offscreen

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELMIRA_BUILD_TESTS=OFF \
    -DPELMIRA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_core bench_window bench_first_paint >/dev/null 2>&1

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

# Start to first paint: the median of several whole-process runs.
times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    PELMIRA_COUNTER_URL= "$build/bench/bench_first_paint" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
row "start to first painted frame (median of $runs)" "$((median / 1000)) ms" "fast start"
