#!/usr/bin/env bash
# Installs what is missing, builds the whole test suite and runs it headless (offscreen): as
# shipped, under AddressSanitizer and UndefinedBehaviorSanitizer, the counter tests under
# ThreadSanitizer, and a short run of every fuzz target; builds and checks the Debian package.
# Exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/packages.sh"
# The packages the program runs with too: the printed report needs the Chinese font.
"$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" \
    "${IMAGING_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${SCREEN_READER_PACKAGES[@]}" \
    "${DEB_PACKAGES[@]}" "${DEB_CHECK_PACKAGES[@]}"

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# 0. Every C++ file follows the project's .clang-format.
echo "== format"
(cd "$here" && scripts/source-files.sh '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)

# build_and_test NAME TARGETS TEST_REGEX CMAKE_ARGS...
# Builds TARGETS (all when empty) in build/NAME and runs the tests whose names match TEST_REGEX.
build_and_test() {
    local name="$1" targets="$2" tests="$3"
    shift 3
    local build="$here/build/$name"
    echo "== $name: build"
    cmake -S "$here" -B "$build" -DPELMIRA_BUILD_TESTS=ON "$@" >/dev/null
    # shellcheck disable=SC2086
    cmake --build "$build" -j"$jobs" ${targets:+--target $targets}
    echo "== $name: test"
    ctest --test-dir "$build" --output-on-failure -j"$jobs" -R "$tests"
}

# 1. The suite as shipped (optimised), with the benchmarks built so that they keep compiling.
#    Built as shipped: no credit address, so the credit is plain text, and no imaging module, so
#    the pictures come from Qt's own loader.
build_and_test tests "" "." -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMIRA_BUILD_BENCH=ON \
    -DPELMIRA_CREDIT_URL=

# What a blind user hears: Orca speaks the result after Enter, the out-of-date notice once, the
# name of a radio group and of the form's Calculate button.
echo "== screen reader"
"$here/tests/screen_reader/speaks_results.sh" "$here/build/tests/pelmira"

# The install layout under a prefix other than /usr: the program, its network module and the
# pictures in one folder, a relative launcher link in bin, the desktop entry, metadata and icons.
echo "== install"
prefix="$(mktemp -d)"
cmake --install "$here/build/tests" --prefix "$prefix" >/dev/null
for file in lib/pelmira/pelmira lib/pelmira/modules/pelmira-network.so \
    lib/pelmira/logo.png lib/pelmira/face.png lib/pelmira/logo@2x.png lib/pelmira/face@2x.png \
    share/applications/org.pelmira.Pelmira.desktop share/metainfo/org.pelmira.Pelmira.metainfo.xml \
    share/icons/hicolor/16x16/apps/org.pelmira.Pelmira.png \
    share/icons/hicolor/256x256/apps/org.pelmira.Pelmira.png; do
    [[ -f "$prefix/$file" ]] || { echo "the install lacks $file" >&2; exit 1; }
done
[[ "$(readlink "$prefix/bin/pelmira")" == ../lib/pelmira/pelmira ]] ||
    { echo "the install has no relative launcher link in bin" >&2; exit 1; }
rm -rf "$prefix"

# The Debian package, built with Debian's flags and checked as an installing system sees it.
echo "== package: build"
deb="$("$here/packaging/linux/build-deb.sh" "$here/build/deb-out" | tail -n1)"
"$here/packaging/linux/check-deb.sh" "$deb"
# A tree that lacks one icon size makes no package at all.
echo "== package: a missing icon stops the build"
tree="$(mktemp -d)"
(cd "$here" && scripts/source-files.sh | tar --null -T - -cf - | tar -xf - -C "$tree")
rm "$tree/assets/icons/pelmira-48.png"
if "$tree/packaging/linux/build-deb.sh" "$tree/out" >"$tree/build.log" 2>&1; then
    echo "a package was built without the 48 px icon" >&2
    exit 1
fi
grep -q "pelmira-48.png is missing" "$tree/build.log" ||
    { cat "$tree/build.log" >&2; echo "the failed build does not name the icon" >&2; exit 1; }
[[ -z "$(find "$tree/out" -name '*.deb' 2>/dev/null)" ]] ||
    { echo "a package was left behind" >&2; exit 1; }
rm -rf "$tree"

# 1b. A build with the imaging module, which the program loads at start from its own folder: the
#     pictures come from GraphicsMagick++, and look as they do without it.
build_and_test imaging "pelmira test_resources test_page_header_footer" "resources|header_footer" \
    -DCMAKE_BUILD_TYPE=Debug -DPELMIRA_WITH_IMAGING=ON
[[ -f "$here/build/imaging/modules/pelmira-imaging.so" ]] ||
    { echo "the imaging build made no module beside the program" >&2; exit 1; }
# The program itself never links the library: it starts without it.
if ldd "$here/build/imaging/pelmira" | grep -qi magick; then
    echo "the program links GraphicsMagick" >&2
    exit 1
fi

# 2. The same suite under AddressSanitizer and UndefinedBehaviorSanitizer: any memory error,
#    leak or undefined behaviour ends the test that met it.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
#    This build names a credit address, so the credit is a link here.
build_and_test asan "" "." -DCMAKE_BUILD_TYPE=Debug -DPELMIRA_SANITIZE=address,undefined \
    -DPELMIRA_CREDIT_URL=https://example.org/credit

# 3. The counter tests once more under ThreadSanitizer, for races between the counter worker and
#    the UI thread. Qt and the libraries below it are not instrumented, so the sanitizer cannot
#    see the ordering their own futex-based locks give; ignore_noninstrumented_modules leaves out
#    exactly the accesses made inside them (their calls of malloc, free, memcpy and the like),
#    while every access of our own code is still checked. No suppression list is needed.
#    The tests start helper processes, hence die_after_fork=0. A process that ends with a thread
#    still running would otherwise wait a second at its end (atexit_sleep_ms), which the timed
#    end of the shutdown helper must not count.
export TSAN_OPTIONS="ignore_noninstrumented_modules=1:die_after_fork=0:halt_on_error=1:second_deadlock_stack=1:atexit_sleep_ms=0"
build_and_test tsan "test_counter_client test_counter_reply counter_shutdown_helper" "counter" \
    -DCMAKE_BUILD_TYPE=Debug -DPELMIRA_SANITIZE=thread

# 4. A short run of every fuzz target (clang, with the same sanitizers) on its seed corpus, so
#    that a broken invariant of the readers, the calculation, the device file or the counter
#    reply fails the suite. Longer runs: fuzz/run.sh SECONDS.
echo "== fuzz: build and run"
"$here/fuzz/run.sh" 15
