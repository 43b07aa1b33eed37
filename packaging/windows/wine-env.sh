# Sourced by the Windows build scripts: the Wine settings shared by the tests and the checks, and
# the helpers the checks share. With qt_windows (the cross-built Qt) set, also the DLL search path
# for the build's programs.
export WINEARCH=win64
# Wine turns Unix file names into Windows ones through the locale: under the C locale of a fresh
# machine or CI, a Chinese folder name would not survive. C.UTF-8 is on every Debian system.
export LC_ALL=C.UTF-8
export WINEDEBUG=-all
# No Mono or Gecko download prompts: the programs under test need neither.
export WINEDLLOVERRIDES="mscoree=;mshtml="

# A Unix path as Wine's Z: drive sees it.
wine_path() {
    local path="$1"
    echo "Z:${path//\//\\}"
}

# The Qt libraries and the MinGW runtime (C++, GCC and posix threads), for programs that run from
# the build folder rather than from a deployed folder.
if [[ -n "${qt_windows:-}" ]]; then
    wine_dll_path=$(wine_path "$qt_windows/bin")
    for folder in /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib; do
        wine_dll_path+=";$(wine_path "$folder")"
    done
fi

# The Unix path of a Windows folder that cmd names by its variable, e.g. APPDATA.
windows_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"
}

# reg_value KEY NAME: the data of the registry value NAME of KEY, as reg query prints it. Fails,
# as reg does, where the key or the value is missing.
reg_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^[[:space:]]*$2[[:space:]]\+REG_[A-Z_]*[[:space:]]*//p"
}

# zip_files ZIP: every file of the program folder as the zip holds it, one a line, in byte order.
zip_files() {
    cmake -E tar tf "$1" | grep -v '/$' | sed 's|^Pelmira/||' | LC_ALL=C sort
}

# wait_for_exit PID: waits up to 20 s for the process PID to end; returns 1 if it is still running.
wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.2
    done
    ! kill -0 "$1" 2>/dev/null
}

# close_pelmira PID: asks the running pelmira.exe to close as its window's close button does
# (taskkill without /f), and waits up to 20 s for the process PID, a child of this shell, to end
# with status 0. Otherwise says why and returns 1.
close_pelmira() {
    local program="$1" status=0
    wine taskkill /im pelmira.exe >/dev/null
    wait_for_exit "$program" || { echo "it did not close within 20 s" >&2; return 1; }
    wait "$program" || status=$?
    [[ $status -eq 0 ]] || { echo "it ended with status $status" >&2; return 1; }
}

# The exact title of the program's window.
window_title='Brock (PanCan) 肺結節惡性風險計算器  /  Pulmonary Nodule Malignancy Risk (Brock)'
# Starts the program at the given Windows path on Qt's windows platform, offline; checks that its
# window appears with the exact title; saves a screenshot when a file is given; closes it as the
# window's close button does (taskkill without /f asks the windows to close) and checks that it
# ends with status 0. The caller defines fail MESSAGE, which stops its checks.
check_window() {
    local program_path="$1" picture="${2:-}" program window
    (unset QT_QPA_PLATFORM; PELMIRA_COUNTER_URL= exec wine "$program_path") &
    program=$!
    window="$(timeout 120 xdotool search --sync --limit 1 --name '^Brock \(PanCan\) ' || true)"
    [[ -n "$window" ]] || fail "no window of $program_path appeared within 120 s"
    [[ "$(xdotool getwindowname "$window")" == "$window_title" ]] ||
        fail "the window is titled '$(xdotool getwindowname "$window")'"
    sleep 3  # the first frames, and the usage line once the offline answer is in
    [[ -z "$picture" ]] || import -window "$window" "$picture"
    close_pelmira "$program" || fail "$program_path did not close cleanly"
    echo "window '$window_title' shown${picture:+ (screenshot $picture)}; closed cleanly"
}
