#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) in a build
# folder of their own and runs each for a bounded time, on a working copy of its seed corpus in
# that folder; the committed corpus never grows. Fails when any target finds something.
#
#   fuzz/run.sh [seconds per target, default 60] [target...]   (default: every target)
#
# FUZZ_JOBS=2 runs two targets side by side (never more); FUZZ_BUILD_DIR moves the build folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
seconds="${1:-60}"
jobs="${FUZZ_JOBS:-1}"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
targets=(fuzz_number_reading fuzz_calculation fuzz_device_file fuzz_counter_reply fuzz_http_reply)
if [[ $# -gt 1 ]]; then
    targets=("${@:2}")
fi

if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: fuzz/run.sh [seconds per target] [target...]" >&2
    exit 2
fi
if [[ "$jobs" != 1 && "$jobs" != 2 ]]; then
    echo "FUZZ_JOBS must be 1 or 2" >&2
    exit 2
fi

# Only the widget-free libraries and the targets are built: no widget code is compiled with clang.
nice -n 10 cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMIRA_BUILD_FUZZ=ON -DPELMIRA_BUILD_TESTS=OFF \
    -DPELMIRA_WITH_IMAGING=OFF -DPELMIRA_SANITIZE=address,undefined >/dev/null
nice -n 10 cmake --build "$build" -j2 --target "${targets[@]}"

# One target: working corpus = the seeds plus what earlier runs in this folder found; crashes,
# leaks and time-outs land in artifacts/<target>/.
run_target() {
    local target="$1"
    local corpus="$build/fuzz-corpus/$target"
    local artifacts="$build/fuzz-artifacts/$target"
    local log="$build/fuzz-logs/$target.log"
    mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
    local seed
    for seed in "$here/corpus/$target"/*; do
        [[ -e "$corpus/${seed##*/}" ]] || cp "$seed" "$corpus/"
    done
    local status=0
    nice -n 10 "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?
    local runs
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    if [[ $status -eq 0 ]]; then
        printf '%-22s ok       %s executions in %s s\n' "$target" "${runs:-?}" "$seconds"
    else
        printf '%-22s FINDING  exit %s, see %s and %s\n' "$target" "$status" "$log" "$artifacts"
        grep -m 5 -E 'ERROR|broken invariant|SUMMARY' "$log" | sed 's/^/    /' || true
    fi
    return "$status"
}

failed=0
if [[ "$jobs" == 1 ]]; then
    for target in "${targets[@]}"; do
        run_target "$target" || failed=1
    done
else
    for ((i = 0; i < ${#targets[@]}; i += 2)); do
        pids=()
        for target in "${targets[@]:i:2}"; do
            run_target "$target" &
            pids+=($!)
        done
        for pid in "${pids[@]}"; do
            wait "$pid" || failed=1
        done
    done
fi
exit "$failed"
