# The Debian 12 packages the project needs, by purpose; sourced by run.sh and test.sh.
# shellcheck disable=SC2034
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev nlohmann-json3-dev)
# A build with the optional imaging module (-DPELMIRA_WITH_IMAGING=ON).
IMAGING_PACKAGES=(libgraphicsmagick++1-dev)
# A font with Traditional Chinese glyphs; the window prefers "Microsoft JhengHei UI" where it is
# installed. The printed report's fonts, DejaVu Sans and WenQuanYi Micro Hei, whose every glyph
# stands for one character, so that a PDF of the report reads back as printed; and Qt's
# translations, for the print dialogs of the Chinese page.
RUN_PACKAGES=(fonts-noto-cjk fonts-dejavu-core fonts-wqy-microhei qt6-translations-l10n)
# openssl makes the test's self-signed certificate; clang and its runtime build the fuzz
# targets; clang-format checks the layout of the code; Google Benchmark builds the benchmarks;
# Qt's private headers let a test stand in for a listening screen reader; poppler-utils'
# pdftotext reads the printed report back from the PDF it is printed to, and pdfinfo its title;
# Qt's GTK platform theme, on a virtual display (xvfb-run, which needs xauth), shows the form as
# a GNOME desktop does. test.sh installs RUN_PACKAGES too: the tests print with the report's fonts
# and open the print dialogs in Chinese.
TEST_PACKAGES=(openssl clang clang-format libclang-rt-14-dev libbenchmark-dev qt6-base-private-dev
               poppler-utils qt6-gtk-platformtheme xvfb xauth)
# What a blind user hears (tests/screen_reader/speaks_results.sh): Orca with speech-dispatcher's
# dummy voice, on a virtual display with a window manager, the accessibility bus and a session
# bus, typed into with xdotool.
SCREEN_READER_PACKAGES=(orca speech-dispatcher at-spi2-core dbus openbox xvfb xauth xdotool)
# The Debian package (packaging/linux/build-deb.sh): Debian's compiler flags and dpkg-shlibdeps
# (dpkg-dev), and file, which CPack uses to find the programs whose libraries it lists.
DEB_PACKAGES=(dpkg-dev file)
# Its checks in test.sh: the desktop entry and metadata validators, lintian, strace to watch the
# unpacked program open its pictures, and a virtual display with xdotool to find its window and
# xprop to read the window's class.
DEB_CHECK_PACKAGES=(desktop-file-utils appstream lintian strace xvfb xdotool x11-utils)
# Qt for Windows (packaging/windows/build-qt.sh): the MinGW-w64 cross compiler with posix threads,
# Ninja, and dpkg-dev for Debian's Qt source. The Windows build (packaging/windows/build.sh) adds
# Wine to run the tests and the installers, NSIS to make the per-user installer, wixl to make the
# MSI and msitools' msiinfo to read its tables, and a virtual display with xdotool and
# ImageMagick's import to find the program's window and take its picture. openssl makes the
# tests' certificates; socat serves TLS for the tests under Wine, whose Schannel cannot serve it.
# The program folder gets the report's fonts and Qt's Chinese translation from these
# (packaging/windows/deploy.sh).
QT_WINDOWS_PACKAGES=(cmake g++-mingw-w64-x86-64-posix ninja-build dpkg-dev)
WINDOWS_PACKAGES=("${QT_WINDOWS_PACKAGES[@]}" wine wine64 nsis wixl msitools xvfb xauth xdotool
                  imagemagick openssl socat fonts-dejavu-core fonts-wqy-microhei qt6-translations-l10n)
