#!/usr/bin/env bash
# Cross-builds Qt's base module for 64-bit Windows (MinGW-w64) from Debian's own qt6-base source
# package, the same Qt version as the host's, and installs it into a cache folder.
# Usage: build-qt.sh WORK_FOLDER  -> prints the install folder on its last line.
# The cache is used again only when its marker, written last, names the same Qt version and
# configuration; a half-built or stale cache is removed and built afresh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$1"
mkdir -p "$work"
work="$(cd "$work" && pwd)"

step() { echo "== qt for windows: $*" >&2; }
fail() { echo "qt for windows: $*" >&2; exit 1; }

host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null)" ||
    fail "the host Qt (qt6-base-dev) is not installed"
qt_version="${host_version%%+*}"          # 6.4.2+dfsg-10 -> 6.4.2
qt_version="${qt_version#*:}"
prefix="$work/qt-$qt_version"
marker="$prefix/.pelmira-complete"

# What the program and its tests use, and nothing else. Changing this list builds Qt afresh.
# FreeType is there for the offscreen platform, which the tests run on; JPEG, ICO and GIF for
# pictures in the formats that the picture lookup accepts. Debian's source lacks the tablet
# header wintab.h (not free software), hence no tablet events; the calculator takes no pen input.
configure_options=(
    -release -shared -optimize-size -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-feature-vulkan -no-feature-sql -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
    -schannel -no-openssl -no-icu -no-fontconfig
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
)
configuration="$qt_version ${configure_options[*]} $(sha256sum "$here/mingw-w64-x86_64.cmake" | cut -c1-16)"

if [[ -f "$marker" && "$(cat "$marker")" == "$configuration" ]]; then
    step "reusing $prefix"
    echo "$prefix"
    exit 0
fi
rm -rf "$prefix"

# 1. Debian's source package, fetched once and checked by apt against the archive's signature.
source_root="$work/qt-source"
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
build_dir="$work/qt-build"
rm -rf "$build_dir"
mkdir -p "$build_dir"
step "configuring (a few minutes)"
(cd "$build_dir" && "$source_dir/configure" -prefix "$prefix" "${configure_options[@]}" -- \
    -GNinja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/qt-configure.log" 2>&1 ||
    { tail -n 40 "$work/qt-configure.log" >&2; fail "configure failed (log: $work/qt-configure.log)"; }

step "building (about an hour on two cores)"
started=$SECONDS
cmake --build "$build_dir" --parallel "$(nproc)" >"$work/qt-build.log" 2>&1 ||
    { tail -n 40 "$work/qt-build.log" >&2; fail "build failed (log: $work/qt-build.log)"; }
step "built in $(( (SECONDS - started) / 60 )) min"

step "installing into $prefix"
cmake --install "$build_dir" >"$work/qt-install.log" 2>&1 ||
    { tail -n 40 "$work/qt-install.log" >&2; fail "install failed (log: $work/qt-install.log)"; }
rm -rf "$build_dir"
echo "$configuration" >"$marker"
echo "$prefix"
