#!/usr/bin/env bash
# Builds Pelmira for 64-bit Windows on Debian 12 and checks the result under Wine:
#   1. Qt's base module cross-built from Debian's own source, by build-qt.sh, which caches it
#      outside the work tree (${XDG_CACHE_HOME:-~/.cache}/pelmira, or $PELMIRA_WINDOWS_QT_CACHE);
#   2. the program and the whole test suite cross-built with MinGW-w64 (posix threads);
#   3. the C math functions the model calls checked to be linked in, not taken from a DLL;
#   4. the test suite run under Wine;
#   5. dist/Pelmira-<version>-windows-x64.zip, a folder that runs from anywhere,
#      dist/Pelmira-<version>-setup.exe, a per-user NSIS installer, and
#      dist/Pelmira-<version>-x64.msi, a per-machine Windows Installer package made with wixl,
#      whose tables are checked with msiinfo and whose files are exactly the zip's;
#   6. all three checked under Wine on a virtual display: the zip unpacked anywhere starts; silent
#      install, the program's window and a screenshot, silent uninstall; one more screenshot at
#      150 % scaling on a 1280×720 screen, where the whole window must fit; the MSI installed,
#      started, refused as an older version, uninstalled and upgraded from an older version.
# Installs the Debian packages it needs. Exits non-zero, naming the step, on any failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
started=$SECONDS

current_step="start"
step() {
    current_step="$*"
    echo "== windows: $*"
}
trap 'status=$?; [[ $status -eq 0 ]] || echo "windows build FAILED at step: $current_step" >&2' EXIT

source "$root/scripts/packages.sh"
step "installing what is missing"
"$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"

windows_build="$root/build/windows"
dist="$root/dist"
mkdir -p "$windows_build" "$dist"
version="$(sed -n 's/^project(Pelmira VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[[ -n "$version" ]] || { echo "no version in CMakeLists.txt" >&2; exit 1; }

# 1. Qt for Windows, built once and cached.
step "Qt for Windows"
qt_started=$SECONDS
qt_windows="$("$here/build-qt.sh" | tail -n1)"
qt_minutes=$(((SECONDS - qt_started) / 60))
source "$here/wine-env.sh"

# nlohmann/json is header-only; the cross build gets only its headers and CMake files, never the
# rest of the host's /usr/include.
deps="$windows_build/deps"
rm -rf "$deps"
mkdir -p "$deps/include" "$deps/share/cmake"
cp -r /usr/include/nlohmann "$deps/include/"
cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/"

# 2. The program and the tests.
step "configuring the program"
build="$windows_build/pelmira"
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh;$windows_build;$qt_windows" \
    -Dnlohmann_json_DIR="$deps/share/cmake/nlohmann_json" \
    -DPELMIRA_WITH_IMAGING=OFF -DPELMIRA_BUILD_TESTS=ON >/dev/null
step "building the program and the tests"
cmake --build "$build" --parallel "$(nproc)"

# 3. The band borders depend on the last bit of the C math functions the models call (exp, pow,
#    log, ...): they must come from MinGW's own math library, linked into the program, never
#    from the C runtime DLL of the machine.
step "checking that the C math functions are linked in"
# CMake writes where it put each of these programs; a moved output is still found, and a missing
# one is named.
program_list="$build/programs-with-math.txt"
[[ -s "$program_list" ]] || { echo "the build wrote no $program_list" >&2; exit 1; }
declare -A program_of
while read -r target path; do
    [[ -f "$path" ]] || { echo "$target was not built: no $path" >&2; exit 1; }
    program_of[$target]="$path"
done <"$program_list"
for target in pelmira test_brock_model test_calculation; do
    [[ -n "${program_of[$target]:-}" ]] || { echo "$program_list does not name $target" >&2; exit 1; }
done
# The functions a MinGW header declares, one name a line: GCC's -aux-info writes a line
# "/* <folder>/<header>:<line>:<flags> */ <declaration>" for each declaration it reads.
declared_in() {
    local aux="$windows_build/declared-in-$1.txt"
    printf '#include <%s>\n' "$1" |
        x86_64-w64-mingw32-gcc-posix -x c -fsyntax-only -aux-info "$aux" -
    sed -n "s|^/\* [^ ]*/$1:[0-9]*:[A-Z]* \*/ ||p" "$aux" |
        grep -oE '^[^(]*[A-Za-z_][A-Za-z0-9_]* \(' | grep -oE '[A-Za-z_][A-Za-z0-9_]* \($' |
        tr -d ' (' | LC_ALL=C sort -u
}
# The C math functions: those of <math.h>, less the few it declares beside <stdlib.h> as MSVC's
# does (abs, atof).
math_functions="$(LC_ALL=C comm -23 <(declared_in math.h) <(declared_in stdlib.h))"
# Those the project's own code calls: the undefined symbols of the objects these programs are
# linked from, which CMake lists (a call through a DLL's import slot names it __imp_<name>).
object_list="$build/objects-with-math.txt"
[[ -s "$object_list" ]] || { echo "the build wrote no $object_list" >&2; exit 1; }
mapfile -t objects < <(LC_ALL=C sort -u "$object_list")
for object in "${objects[@]}"; do
    [[ -f "$object" ]] || { echo "$object_list names $object, which was not built" >&2; exit 1; }
done
called="$(x86_64-w64-mingw32-nm -u "${objects[@]}" |
    awk '$1 == "U" {sub(/^__imp_/, "", $2); print $2}' | LC_ALL=C sort -u)"
math_called="$(LC_ALL=C comm -12 <(echo "$math_functions") <(echo "$called"))"
# None would be a check that passes whatever the programs import.
if [[ -z "$math_called" ]]; then
    echo "no C math function found among the calls of the objects in $object_list" >&2
    exit 1
fi
echo "C math functions called: $(tr '\n' ' ' <<<"$math_called")"
for program in "${program_of[@]}"; do
    # The import table: a "DLL Name:" line, then one line per function: address, hint, name.
    imports="$(x86_64-w64-mingw32-objdump -p "$program" |
        awk '/DLL Name:/ {dll = $3} /^\t[0-9a-f]+\t +[0-9]+ +[^ ]+$/ {print dll, $NF}')"
    grep -qw malloc <<<"$imports" || { echo "no import table read from $program" >&2; exit 1; }
    if awk 'NR == FNR {math[$1]; next} $2 in math' <(echo "$math_called") <(echo "$imports") |
        grep .; then
        echo "$(basename "$program") imports C math functions from a DLL (above)" >&2
        exit 1
    fi
done

# 4. The whole suite under Wine, on Qt's offscreen platform.
step "running the tests under Wine"
export WINEPREFIX="$windows_build/wine-tests"
if [[ ! -f "$WINEPREFIX/.pelmira-ready" ]]; then
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    # No display at all: the tests run on Qt's offscreen platform.
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
    wineserver --wait
    touch "$WINEPREFIX/.pelmira-ready"
fi
# The whole output goes to the log; shown here are each suite's line, every skipped case with
# its reason, and on failure the failing checks.
test_log="$windows_build/tests.log"
# Wine's server and its background services start with the first program and would hold that
# test's output open (and CTest waiting) until the last test ends; start them here instead. A
# server left by an earlier run that stopped halfway goes first, and this one goes however this
# run ends.
wineserver --kill >/dev/null 2>&1 || true
trap 'status=$?; WINEPREFIX="$windows_build/wine-tests" wineserver --kill >/dev/null 2>&1 || true
      [[ $status -eq 0 ]] || echo "windows build FAILED at step: $current_step" >&2' EXIT
wineserver --persistent
wine cmd /c exit >/dev/null 2>&1
tests_passed=true
# Each test runs once: a failure under Wine is a failure, never retried away.
ctest --test-dir "$build" --verbose --timeout 600 -j"$(nproc)" >"$test_log" 2>&1 ||
    tests_passed=false
grep -E '^ *[0-9]+/[0-9]+ Test +#|tests passed' "$test_log"
grep -E '^[0-9]+: SKIP' "$test_log" | sed 's/^[0-9]*: /  /' || true
if [[ $tests_passed != true ]]; then
    grep -E '^[0-9]+: (FAIL!|   |.*failure location)' "$test_log" | sed 's/^[0-9]*: /  /' >&2
    echo "the tests failed under Wine; whole output in $test_log" >&2
    exit 1
fi
wineserver --kill
unset WINEPREFIX

# 5. The portable folder and the installer.
step "deploying the program folder"
stage="$windows_build/stage/Pelmira"
"$here/deploy.sh" "${program_of[pelmira]}" "$qt_windows" "$stage"

step "making the zip"
zip="$dist/Pelmira-$version-windows-x64.zip"
rm -f "$zip"
(cd "$(dirname "$stage")" && cmake -E tar cf "$zip" --format=zip Pelmira)

# The publisher that both installers name in Add/Remove Programs: the company that the program's
# own version resource names.
publisher="$(sed -n 's/^ *VALUE "CompanyName", "\(.*\)"$/\1/p' "$here/pelmira.rc.in")"
[[ -n "$publisher" ]] || { echo "no CompanyName in $here/pelmira.rc.in" >&2; exit 1; }
icon="$root/assets/icons/pelmira.ico"

step "making the installer"
setup="$dist/Pelmira-$version-setup.exe"
files="$windows_build/installed-files.nsh"
"$here/installer-files.sh" "$stage" >"$files"
makensis -V2 -DVERSION="$version" -DPUBLISHER="$publisher" -DSTAGE="$stage" -DFILES="$files" \
    -DICON="$icon" -DOUTFILE="$setup" "$here/installer.nsi"

step "making the MSI"
# The home page, as the build was configured with it (PELMIRA_HOMEPAGE in CMakeLists.txt).
homepage="$(sed -n 's/^PELMIRA_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")"
[[ -n "$homepage" ]] || { echo "no PELMIRA_HOMEPAGE in $build/CMakeCache.txt" >&2; exit 1; }
upgrade_code="$(sed -n 's/^<?define UpgradeCode = "\([0-9A-F-]*\)" ?>$/\1/p' "$here/installer.wxs")"
[[ -n "$upgrade_code" ]] || { echo "no UpgradeCode in $here/installer.wxs" >&2; exit 1; }
# Windows Installer compares the first three fields of a version, each at most 255.255.65535.
msi_version() {
    local major minor patch
    IFS=. read -r major minor patch <<<"$1"
    [[ "$1" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] && ((major <= 255 && minor <= 255 && patch <= 65535))
}
msi_version "$version" || { echo "$version is not a Windows Installer version" >&2; exit 1; }
# Each version's product code is the name-based UUID of the upgrade code and the version: a new
# one for every version, as a major upgrade needs, and the same for every build of one version,
# so that Windows Installer takes a rebuild of the installed version for the installed product
# rather than installing a second copy beside it.
product_code_of() { "$here/name-uuid.sh" "$upgrade_code" "Pelmira $1"; }
msi_build="$windows_build/msi"
rm -rf "$msi_build"
mkdir -p "$msi_build"
"$here/msi-files.sh" "$stage" >"$msi_build/msi-files.wxs"
# make_msi VERSION OUTPUT: wixl runs in the program folder, where it finds the files' sources,
# and is given the icon's path from there (it refuses an absolute one).
make_msi() {
    (cd "$stage" && wixl --arch x64 -D Version="$1" -D ProductCode="$(product_code_of "$1")" \
        -D Publisher="$publisher" -D Homepage="$homepage" \
        -D Icon="$(realpath --relative-to="$stage" "$icon")" \
        -o "$2" "$here/installer.wxs" "$msi_build/msi-files.wxs")
}
msi="$dist/Pelmira-$version-x64.msi"
rm -f "$msi"
make_msi "$version" "$msi"
# For the upgrade check, the same build as an older version: its last non-zero field less one
# (1.4.2 gives 1.4.1, 1.4.0 gives 1.3.0, 2.0.0 gives 1.0.0).
older_version() {
    local fields i
    IFS=. read -r -a fields <<<"$1"
    for ((i = ${#fields[@]} - 1; i >= 0; i--)); do
        if ((fields[i] > 0)); then
            fields[i]=$((fields[i] - 1))
            local IFS=.
            echo "${fields[*]}"
            return
        fi
    done
    return 1
}
older="$(older_version "$version")" || { echo "no version is older than $version" >&2; exit 1; }
older_msi="$msi_build/Pelmira-$older-x64.msi"
make_msi "$older" "$older_msi"

step "checking the MSI's tables"
"$here/check-msi-tables.sh" "$msi" "$version" "$upgrade_code" "$(product_code_of "$version")" \
    "$publisher" "$homepage"
"$here/check-msi-tables.sh" "$older_msi" "$older" "$upgrade_code" "$(product_code_of "$older")" \
    "$publisher" "$homepage" >/dev/null
zip_list="$(zip_files "$zip")"
msi_list="$("$here/msi-file-list.sh" "$msi")"
if [[ "$msi_list" != "$zip_list" ]]; then
    echo "the MSI's File table differs from the zip (< zip, > MSI):" >&2
    diff <(echo "$zip_list") <(echo "$msi_list") >&2 || true
    exit 1
fi
echo "the MSI's File table names the zip's $(wc -l <<<"$zip_list") files, and no other"

# 6. The zip and the installers as users and IT meet them, each in a fresh Wine prefix on a
#    virtual display.
step "checking the zip and the installer under Wine"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    "$here/check-under-wine.sh" "$zip" "$setup" "$windows_build/wine-check" \
    "$dist/pelmira-windows-screenshot.png"
step "checking the MSI under Wine"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    "$here/check-msi-under-wine.sh" "$msi" "$older_msi" "$zip" "$icon" "$windows_build/wine-msi-check"
step "a screenshot at 150 % scaling"
"$here/screenshot-scaled.sh" "$zip" "$windows_build/wine-check" 1.5 1280x720 \
    "$dist/pelmira-windows-150.png"

step "done"
size() { du -h "$1" | cut -f1; }
passed="$(grep -Eo '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$test_log" || true)"
skipped="$(grep -cE '^[0-9]+: SKIP' "$test_log" || true)"
cat <<SUMMARY
== windows summary
Qt $(basename "$qt_windows") for Windows: $([[ $qt_minutes -gt 0 ]] && echo "built in $qt_minutes min" || echo "from the cache")
tests under Wine: $passed; $skipped cases skipped, each named above with its reason
zip:       $zip ($(size "$zip"))
installer: $setup ($(size "$setup"); goal at most 25 MB)
msi:       $msi ($(size "$msi"); goal at most 25 MB)
screenshots: $dist/pelmira-windows-screenshot.png, $dist/pelmira-windows-150.png (150 %)
total time: $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s
SUMMARY
