# Shared steps of the end-to-end scenarios: the Wine prefix, a private X display, the program and the driver.
# Sourced by the scenario scripts, by tools/run.sh and by the measuring scripts.
# shellcheck shell=bash

ZV_WINDOW_TITLE=Zorvane
ZV_WINE_ENV=()
ZV_XVFB_PID=""
ZV_PROGRAM_PID=""
# Where every Wine start is logged (its command, exit status, times and what it wrote on stderr); empty: not logged.
ZV_WINE_LOG=""
ZV_CLOCK_START=${EPOCHREALTIME//[!0-9]/}

# shellcheck source=lib/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/wine.sh"
# shellcheck source=lib/display.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/display.sh"
# shellcheck source=lib/memory_hog.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/memory_hog.sh"
# shellcheck source=lib/driver.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/driver.sh"
# shellcheck source=lib/reader.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/reader.sh"
# shellcheck source=lib/expect.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/expect.sh"

# Microseconds since this script began.
zv_clock_us() {
  echo $((${EPOCHREALTIME//[!0-9]/} - ZV_CLOCK_START))
}

# zv_seconds MICROSECONDS: "12.345".
zv_seconds() {
  printf '%d.%03d' $(($1 / 1000000)) $(($1 % 1000000 / 1000))
}

# Appends lines to the Wine log, if there is one.
zv_log() {
  [[ -n $ZV_WINE_LOG ]] || return 0
  printf '%s\n' "$@" >>"$ZV_WINE_LOG"
}

# zv_tail_of WHAT FILE: the last lines of a file, indented, or that it was empty.
zv_tail_of() {
  if [[ -s $2 ]]; then
    echo "  $1 (last lines):"
    tail -n 15 "$2" | sed 's/^/    /'
  else
    echo "  $1: empty"
  fi
}

# zv_measure_setup BUILD: the prefix of a build (of the arch its Zorvane.exe needs) and a private display
# for a measuring script, both ended when the script exits.
zv_measure_setup() {
  ZV_WINEARCH=$(zv_exe_arch "$1/app/Zorvane.exe") || exit 1
  zv_wine_setup "$1/wineprefix"
  if ! zv_can_run_arch "$ZV_ARCH"; then
    echo "cannot measure $1: $ZV_NO_EXEC32_REASON; measure build/win64 instead" >&2
    exit 1
  fi
  zv_ensure_prefix
  trap 'zv_stop_wine; zv_stop_display' EXIT
  zv_stop_wine
  zv_start_display 1280x800x24
}

# zv_stage_copy EXE DIR: copies the program (and any icon beside it) into DIR with a settings file that has
# every option off, so that start-up finds its settings and shows no error and nothing is written next to the
# build's executable. Sets ZV_STAGED_EXE.
zv_stage_copy() {
  local exe=$1 dir=$2
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$exe" "$dir/"
  find "$(dirname "$exe")" -maxdepth 1 -iname '*.ico' -exec cp {} "$dir/" \;
  printf '[VK]\r\nAutorun=0\r\nAutomin=0\r\nShowMiniWindow=0\r\nAuroFreeMemory=0\r\nInterval=5 分钟\r\n' |
    iconv -f UTF-8 -t GBK >"$dir/config.ini"
  ZV_STAGED_EXE="$dir/$(basename "$exe")"
}

# ---- Scenarios: arguments, launch and the cleanup trap ----

ZV_PASSED=0
ZV_FAILED=0

# zv_scenario NAME EXE DRIVER PREFIX ARTIFACTS: prepares everything and arms the cleanup trap.
# A scenario that needs a larger screen sets ZV_GEOMETRY (e.g. 1920x1080x24) before calling it.
zv_scenario() {
  if (($# != 5)); then
    echo "usage: $0 <program.exe> <zvdriver.exe> <wine prefix> <artefact dir>" >&2
    exit 2
  fi
  ZV_NAME=$1
  ZV_EXE=$(realpath -m "$2")
  ZV_DRIVER=$(realpath -m "$3")
  zv_wine_setup "$4"
  zv_skip_unless_runnable
  ZV_ART=$(realpath -m "$5")/$ZV_NAME
  rm -rf "$ZV_ART"
  mkdir -p "$ZV_ART"
  ZV_WINE_LOG=$ZV_ART/wine.log
  zv_log "scenario $ZV_NAME, ${ZV_WINEARCH:-win32} prefix $ZV_PREFIX, $(date '+%F %T')" "at the start: $(zv_wineserver_state)"
  # A signal (the test's time limit) ends the script through its EXIT trap, so the cleanup still runs.
  trap 'exit 143' TERM INT HUP
  trap zv_cleanup EXIT
  [[ -f $ZV_EXE ]] || zv_fail "program not found: $ZV_EXE"
  [[ -f $ZV_DRIVER ]] || zv_fail "driver not found: $ZV_DRIVER"
  zv_ensure_prefix
  zv_stop_wine # whatever an interrupted earlier run left in the prefix
  zv_start_wineserver || zv_fail "no wineserver"
  zv_start_display "${ZV_GEOMETRY:-1280x800x24}" || zv_fail "no X display"
  echo "scenario $ZV_NAME: $ZV_EXE on $DISPLAY, artefacts in $ZV_ART"
}

# Starts the staged program and waits for its main window; sets ZV_CLIENT_X/Y/W/H.
zv_launch() {
  zv_stage_copy "$ZV_EXE" "$ZV_ART/bin"
  zv_start_program "$ZV_STAGED_EXE" "$ZV_ART/program.log" || zv_fail "the program did not start"
  zv_wait_window 30000 >/dev/null || zv_fail_explained "no visible window titled $ZV_WINDOW_TITLE"
  # Visible to Windows first, then mapped on the X display; a click before that reaches the root window.
  zv_poll 30 zv_window_mapped || zv_fail_explained "the window titled $ZV_WINDOW_TITLE is not mapped on $DISPLAY"
  zv_read_client
}

# Ends the program, the prefix's other processes and the display; a process left behind fails the scenario.
zv_cleanup() {
  local status=$? leftover
  trap - EXIT TERM INT HUP
  zv_release_memory
  zv_stop_wine
  zv_stop_display
  mapfile -t leftover < <(zv_prefix_pids)
  if ((${#leftover[@]} > 0)); then
    zv_check_failed "Wine processes of $ZV_PREFIX left running: ${leftover[*]}"
    kill -9 "${leftover[@]}" 2>/dev/null || true
  fi
  echo "$ZV_NAME: $ZV_PASSED passed, $ZV_FAILED failed"
  if ((status == 0 && ZV_FAILED > 0)); then status=1; fi
  exit "$status"
}
