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
# Wine keeps the Unix QT_ variables from Windows programs and hands WINEQT_<name> to them as
# QT_<name>. Without a console, Qt would send the tests' output to the debugger: send it to
# stdout and stderr instead.
export QT_FORCE_STDERR_LOGGING=1
for name in $(compgen -e); do
    [[ "$name" == QT_* ]] && export "WINE$name=${!name}"
done
exec wine "$@"
