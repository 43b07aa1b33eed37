#!/usr/bin/env bash
# Runs one Windows program of the build under Wine; the tests' cross-compiling emulator.
# Usage: wine-run.sh WINDOWS_BUILD_FOLDER QT_FOLDER PROGRAM [ARGUMENT...]
# The Wine prefix lives in the build folder, so the tests never touch the user's own ~/.wine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
windows_build="$1"
qt_windows="$2"
shift 2
source "$here/wine-env.sh"
export WINEPREFIX="$windows_build/wine-tests"
export WINEPATH="$wine_dll_path"
exec wine "$@"
