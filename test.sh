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

build_and_test tests -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMIRA_BUILD_BENCH=ON
