#!/usr/bin/env bash
# A DLL planted beside the exe: uxtheme.dll, which the program's windows load by name once they are drawn, is
# taken from the system folder, not from the folder the exe was started from. Wine's loader log tells where
# every library came from.
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# shellcheck disable=SC2034 # read by zv_wine_setup
ZV_WINEDEBUG=fixme-all,+loaddll
zv_scenario library_planting "$@"

zv_stage_copy "$ZV_EXE" "$ZV_ART/bin"
planted=$ZV_PREFIX/drive_c/windows/system32/uxtheme.dll
[[ -f $planted ]] || zv_fail "the prefix has no uxtheme.dll to plant"
cp "$planted" "$ZV_ART/bin/uxtheme.dll"
zv_start_program "$ZV_STAGED_EXE" "$ZV_ART/program.log" || zv_fail "the program did not start"
zv_wait_window 30000 >/dev/null || zv_fail_explained "no visible window titled $ZV_WINDOW_TITLE"
zv_poll 30 zv_window_mapped || zv_fail_explained "the window titled $ZV_WINDOW_TITLE is not mapped on $DISPLAY"

# loaded_from NAME: the folders (Windows paths, lower case) the program's process loaded NAME from.
loaded_from() {
  grep -a 'trace:loaddll:' "$ZV_ART/program.log" | grep -ai "\\\\$1\" at" |
    sed -E 's/.*Loaded L"(.*)\\\\[^\\]+" at .*/\1/' | tr '[:upper:]' '[:lower:]' | sed 's/\\\\/\\/g' | sort -u
}
folders=$(loaded_from uxtheme.dll)
zv_expect "uxtheme.dll was loaded at all (loaded from: ${folders:-nowhere})" test -n "$folders"
zv_expect_eq "the folder uxtheme.dll came from" 'c:\windows\system32' "$folders"
