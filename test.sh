#!/usr/bin/env bash
# Installs what is missing, builds the whole test suite and runs it headless (offscreen).
# Exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# build_and_test NAME CTEST_ARGS... -- CMAKE_ARGS...
build_and_test() {
    local name="$1"
    shift
    local ctest_args=()
    while [[ $# -gt 0 && "$1" != "--" ]]; do
        ctest_args+=("$1")
        shift
    done
    [[ $# -gt 0 ]] && shift
    local build="$here/build/$name"
    echo "== $name: build"
    cmake -S "$here" -B "$build" -DPELMIRA_BUILD_TESTS=ON "$@" >/dev/null
    cmake --build "$build" -j"$jobs"
    echo "== $name: test"
    ctest --test-dir "$build" --output-on-failure -j"$jobs" "${ctest_args[@]}"
}

# 1. The suite as shipped (optimised), with the benchmarks built so that they keep compiling.
build_and_test tests -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMIRA_BUILD_BENCH=ON

# 2. The same suite under AddressSanitizer and UndefinedBehaviorSanitizer: any memory error or
#    undefined behaviour ends the test that met it.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
build_and_test asan -- -DCMAKE_BUILD_TYPE=Debug -DPELMIRA_SANITIZE=address,undefined

# 3. The counter tests once more under ThreadSanitizer, for races between the counter worker and
#    the UI thread. Qt and the libraries below it are not instrumented, so the sanitizer cannot
#    see the ordering their own futex-based locks give; ignore_noninstrumented_modules leaves out
#    exactly the accesses made inside them (their calls of malloc, free, memcpy and the like),
#    while every access of our own code is still checked. No suppression list is needed.
#    The tests start helper processes, hence die_after_fork=0.
export TSAN_OPTIONS="ignore_noninstrumented_modules=1:die_after_fork=0:halt_on_error=1:second_deadlock_stack=1"
build_and_test tsan -R "counter" -- -DCMAKE_BUILD_TYPE=Debug -DPELMIRA_SANITIZE=thread
