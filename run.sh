#!/usr/bin/env bash
# Installs what is missing, builds the calculator (Release) and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"

build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELMIRA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target pelmira
exec "$build/pelmira"
