#!/usr/bin/env bash
# Cross-builds Qt's base module for 64-bit Windows (MinGW-w64) from Debian's own qt6-base source
# package, the same Qt version as the host's, and installs it into a cache folder outside the work
# tree, so that every checkout on the machine, CI's fresh clones among them, uses it again.
#
# Usage: build-qt.sh          builds Qt when the cache lacks it; prints its folder on the last line
#        build-qt.sh --check  builds nothing: prints the folder and exits 0 when a complete cache
#                             for the host's Qt version and these options exists, else exits 1
#
# The cache lives in $PELMIRA_WINDOWS_QT_CACHE, by default ${XDG_CACHE_HOME:-~/.cache}/pelmira.
# Each Qt version and set of configure options gets its own folder, used only when its marker,
# written last, names that same configuration; a half-built or stale folder is built afresh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"

step() { echo "== qt for windows: $*" >&2; }
fail() { echo "qt for windows: $*" >&2; exit 1; }

check_only=false
case "${1:-}" in
    --check) check_only=true ;;
    "") ;;
    *) fail "unknown argument $1 (usage: build-qt.sh [--check])" ;;
esac

cache="${PELMIRA_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pelmira}"

if ! $check_only; then
    source "$root/scripts/packages.sh"
    "$root/scripts/ensure-packages.sh" qt6-base-dev "${QT_WINDOWS_PACKAGES[@]}"
fi

host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null)" ||
    { $check_only && exit 1; fail "the host Qt (qt6-base-dev) is not installed"; }
qt_version="${host_version%%+*}"          # 6.4.2+dfsg-10 -> 6.4.2
qt_version="${qt_version#*:}"

# What the program and its tests use, and nothing else. Changing this list builds Qt afresh.
# FreeType is there for the offscreen platform, which the tests run on; JPEG, ICO and GIF for
# pictures in the formats that the picture lookup accepts; Print Support for the printed report
# and its print dialog. Debian's source lacks the tablet
# header wintab.h (not free software), hence no tablet events; the calculator takes no pen input.
configure_options=(
    -release -shared -optimize-size -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-feature-vulkan -no-feature-sql
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
    -schannel -no-openssl -no-icu -no-fontconfig
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
)
configuration="$qt_version ${configure_options[*]} $(sha256sum "$here/mingw-w64-x86_64.cmake" | cut -c1-16)"
key="$(sha256sum <<<"$configuration" | cut -c1-12)"
prefix="$cache/qt-$qt_version-windows-$key"
marker="$prefix/.pelmira-complete"

if [[ -f "$marker" && "$(cat "$marker")" == "$configuration" ]]; then
    $check_only || step "reusing $prefix"
    echo "$prefix"
    exit 0
fi
$check_only && exit 1
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
prefix="$cache/qt-$qt_version-windows-$key"
marker="$prefix/.pelmira-complete"
rm -rf "$prefix"

# 1. Debian's source package, fetched once and checked by apt against the archive's signature.
source_root="$cache/qt-source"
source_dir="$(find "$source_root" -maxdepth 1 -type d -name "qt6-base-$qt_version*" 2>/dev/null | head -n1 || true)"
if [[ -z "$source_dir" || ! -f "$source_root/.complete-$qt_version" ]]; then
    step "fetching Debian's qt6-base $host_version source"
    "$here/ensure-deb-src.sh"
    rm -rf "$source_root"
    mkdir -p "$source_root"
    (cd "$source_root" && apt-get source -qq "qt6-base=$host_version" >&2) ||
        fail "apt-get source qt6-base failed: is Debian's archive reachable (deb-src entry, network)?"
    source_dir="$(find "$source_root" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)"
    [[ -n "$source_dir" ]] || fail "apt-get source left no qt6-base-$qt_version folder"
    touch "$source_root/.complete-$qt_version"
fi

# 2. Configure and build out of the source tree.
build_dir="$cache/qt-build-$key"
logs="$cache/qt-$qt_version-windows-$key"
rm -rf "$build_dir"
mkdir -p "$build_dir"
step "configuring (a few minutes)"
(cd "$build_dir" && "$source_dir/configure" -prefix "$prefix" "${configure_options[@]}" -- \
    -GNinja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$logs-configure.log" 2>&1 ||
    { tail -n 40 "$logs-configure.log" >&2; fail "configure failed (log: $logs-configure.log)"; }

step "building (about 20 minutes on two cores)"
started=$SECONDS
cmake --build "$build_dir" --parallel "$(nproc)" >"$logs-build.log" 2>&1 ||
    { tail -n 40 "$logs-build.log" >&2; fail "build failed (log: $logs-build.log)"; }
step "built in $(( (SECONDS - started) / 60 )) min"

step "installing into $prefix"
cmake --install "$build_dir" >"$logs-install.log" 2>&1 ||
    { tail -n 40 "$logs-install.log" >&2; fail "install failed (log: $logs-install.log)"; }
rm -rf "$build_dir"
echo "$configuration" >"$marker"
echo "$prefix"
