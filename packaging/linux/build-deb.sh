#!/usr/bin/env bash
# Builds the Debian package pelmira_<version>_<arch>.deb with Debian's own compiler and linker
# flags (optimised, hardened) and puts it in the given folder (default: dist/). The package holds
# the program, its pictures and its network module (in modules/) in /usr/lib/pelmira, the
# launcher link /usr/bin/pelmira, the menu entry, the icons, the AppStream metadata, a manual page
# and the package documents.
# Installs the Debian packages it needs. Prints the package's path last.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)"

source "$root/scripts/packages.sh"
"$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${DEB_PACKAGES[@]}"

build="$root/build/deb"
# Every hardening feature Debian offers, binding all symbols at start (read-only relocations).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The build type "None" leaves the optimisation to Debian's flags, as Debian's own packages do.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DPELMIRA_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package" >/dev/null)

packages=("$build"/package/pelmira_*.deb)
[[ ${#packages[@]} -eq 1 && -f "${packages[0]}" ]] || {
    echo "cpack made no single pelmira package" >&2
    exit 1
}
deb="${packages[0]}"

# A package that lacks a part of the desktop install is never handed on.
contents="$(dpkg-deb --contents "$deb" | awk '{print $6}')"
app_id="$(sed -n 's/^set(PELMIRA_APP_ID \(.*\))$/\1/p' "$root/CMakeLists.txt")"
expected=(./usr/lib/pelmira/pelmira ./usr/lib/pelmira/modules/pelmira-network.so
          ./usr/lib/pelmira/logo.png ./usr/lib/pelmira/logo@2x.png
          ./usr/lib/pelmira/face.png ./usr/lib/pelmira/face@2x.png
          ./usr/bin/pelmira "./usr/share/applications/$app_id.desktop"
          "./usr/share/metainfo/$app_id.metainfo.xml")
for size in 16 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$contents" || { echo "the package lacks $file" >&2; exit 1; }
done

cp "$deb" "$out/"
echo "$out/$(basename "$deb")"
