#!/usr/bin/env bash
# Puts the program, its pictures and modules, the Qt libraries and plugins it loads and the MinGW
# runtime into one folder that runs from anywhere, then checks that every DLL any file there
# imports is either in the folder or part of Windows.
# Usage: deploy.sh PELMIRA_EXE QT_FOLDER STAGE_FOLDER
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="$1"
qt="$2"
stage="$3"
objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip

rm -rf "$stage"
mkdir -p "$stage"
cp "$program" "$stage/pelmira.exe"
# The counter's network module, which the program loads from its own folder.
cp "$(dirname "$program")/pelmira-network.dll" "$stage/"
cp "$root"/assets/{logo,logo@2x,face,face@2x}.png "$stage/"
# The fonts the printed report is set in, whose every glyph stands for one character, so that a
# PDF of it reads back as printed (window/result_report.cpp), each with its licence; and Qt's
# Traditional Chinese translation, which gives the print dialogs the Chinese page's language.
# From Debian's fonts-dejavu-core, fonts-wqy-microhei and qt6-translations-l10n.
mkdir -p "$stage/fonts" "$stage/translations"
cp /usr/share/fonts/truetype/dejavu/{DejaVuSans,DejaVuSans-Bold}.ttf \
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$stage/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$stage/fonts/DejaVu-copyright.txt"
cp /usr/share/doc/fonts-wqy-microhei/copyright "$stage/fonts/wqy-microhei-copyright.txt"
cp /usr/share/qt6/translations/qtbase_zh_TW.qm "$stage/translations/"
for module in Core Gui Widgets Network PrintSupport; do
    cp "$qt/bin/Qt6$module.dll" "$stage/"
done
# The window system, the native widget look, TLS through Windows' own Schannel, and the picture
# formats that the picture lookup accepts besides PNG, which is built into Qt's Gui library.
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll tls/qschannelbackend.dll
    imageformats/qjpeg.dll imageformats/qico.dll)
# Printing on Windows lives in Qt6PrintSupport.dll itself; a print support plugin that this Qt
# build has (none, unless it was built with CUPS) goes too.
while IFS= read -r -d '' plugin; do
    plugins+=("${plugin#"$qt/plugins/"}")
done < <(find "$qt/plugins/printsupport" -name '*.dll' -print0 2>/dev/null)
for plugin in "${plugins[@]}"; do
    mkdir -p "$stage/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$stage/$plugin"
done
for runtime in /usr/lib/gcc/x86_64-w64-mingw32/12-posix/{libstdc++-6,libgcc_s_seh-1}.dll \
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
    cp "$runtime" "$stage/"
done
find "$stage" -name '*.dll' -o -name '*.exe' | xargs "$strip" --strip-unneeded

# Windows' own libraries, which every Windows 10 and 11 machine has: the system DLLs and the
# API sets that stand for them.
system_dll() {
    case "${1,,}" in
    api-ms-win-*.dll | advapi32.dll | bcrypt.dll | comdlg32.dll | crypt32.dll | d2d1.dll | \
        d3d11.dll | d3d12.dll | d3d9.dll | dwmapi.dll | dwrite.dll | dxgi.dll | gdi32.dll | \
        imm32.dll | iphlpapi.dll | kernel32.dll | msvcrt.dll | mpr.dll | netapi32.dll | \
        ntdll.dll | ole32.dll | oleaut32.dll | secur32.dll | setupapi.dll | shell32.dll | \
        shlwapi.dll | user32.dll | userenv.dll | uxtheme.dll | version.dll | winmm.dll | \
        ws2_32.dll | wtsapi32.dll | authz.dll | dnsapi.dll | ncrypt.dll | winhttp.dll | \
        shcore.dll | comctl32.dll | cfgmgr32.dll | wininet.dll | winspool.drv)
        return 0 ;;
    esac
    return 1
}
missing=0
while IFS= read -r -d '' file; do
    while read -r dll; do
        if [[ ! -f "$stage/$dll" ]] && ! system_dll "$dll"; then
            echo "deploy: $(basename "$file") needs $dll, which is neither in the folder nor part of Windows" >&2
            missing=1
        fi
    done < <("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done < <(find "$stage" \( -name '*.dll' -o -name '*.exe' \) -print0)
[[ $missing -eq 0 ]] || exit 1
echo "deployed $(find "$stage" -type f | wc -l) files, $(du -sh "$stage" | cut -f1), into $stage"
