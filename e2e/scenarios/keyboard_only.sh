#!/usr/bin/env bash
# The keyboard alone, no mouse: free memory and read the message box; go to the settings, tick the automatic
# release and press OK; read the new records entry; open the about page; hide the window with Esc; bring it
# back with the icon's keyboard selection and open the icon's menu from the keyboard.
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

zv_scenario keyboard_only "$@"
# shellcheck source=tray_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/tray_common.sh"

# key KEYS...: one keystroke, then time for the program to handle it.
key() {
  xdotool key "$@"
  sleep 0.4
}

tray_start 0 0 "$ZV_WINDOW_TITLE"
zv_poll 30 zv_window_mapped || zv_fail_explained "the main window is not mapped on $DISPLAY"
zv_expect "the free-memory button has the focus when the window opens" zv_poll 5 zv_focused_is "push button" 释放内存

echo "Space presses the free-memory button; Enter closes its message box"
key space
box=$(zv_driver messagebox "$ZV_WINDOW_TITLE" 60000) || zv_fail_explained "no message box after Space"
zv_save_screenshot message_box
text=$(zv_field text <<<"$box")
amount=$(sed -n 's/^释放内存成功， \(-\{0,1\}[0-9]\{1,\}\) MB 内存已释放。$/\1/p' <<<"$text")
zv_expect "message text '$text' has the release shape" test -n "$amount"
key Return
zv_poll 10 zv_no_message_box || zv_check_failed "Enter did not close the message box"

echo "Ctrl+Tab opens the settings; Tab reaches the automatic-release box; Space ticks it and presses OK"
key ctrl+Tab
zv_expect_eq "page shown" 软件设置 "$(zv_page)"
zv_expect "the settings entry has the focus after Ctrl+Tab" zv_focused_is "page tab" 设置
for _ in 1 2 3 4 5 6 7 8 9 10; do
  zv_focused_is "check box" 自动释放内存 && break
  key Tab
done
zv_expect "Tab reaches the automatic-release box" zv_focused_is "check box" 自动释放内存
key space
zv_expect_eq "automatic-release box checked" 1 "$(zv_fact "check box" 自动释放内存 checked)"
for _ in 1 2 3 4; do
  zv_focused_is "push button" 确定 && break
  key Tab
done
zv_expect "Tab reaches OK" zv_focused_is "push button" 确定
zv_save_screenshot settings_focus
key space
box=$(zv_driver messagebox "$ZV_WINDOW_TITLE" 10000) || zv_fail_explained "no message box after OK"
zv_expect_eq "message after OK" 设置已保存。 "$(zv_field text <<<"$box")"
key Return
zv_poll 10 zv_no_message_box || zv_check_failed "Enter did not close the message box"
zv_expect_eq "automatic release on the status page after OK" 已启用 "$(zv_figure 自动释放内存)"
zv_expect "config.ini saved the automatic release" \
  grep -q 'AuroFreeMemory=1' <(iconv -f UTF-16 -t UTF-8 "$ZV_ART/bin/config.ini" 2>/dev/null || cat "$ZV_ART/bin/config.ini")
zv_expect "OK has the focus again after the message box" zv_poll 5 zv_focused_is "push button" 确定

echo "Ctrl+Tab opens the records, which hold the release; again, the about page"
key ctrl+Tab
zv_expect_eq "page shown" 内存释放记录 "$(zv_page)"
zv_expect "the records hold the release of $amount MB" \
  grep -qF "释放内存成功， $amount MB 内存已释放。" <<<"$(zv_fact "editable text" 内存释放记录 value)"
key ctrl+Tab
zv_expect_eq "page shown" 关于软件 "$(zv_page)"
echo "Shift+Tab and the arrows move along the navigation column"
key shift+Tab
zv_expect "Shift+Tab from the about entry reaches the records entry" zv_focused_is "page tab" 记录
key Up
zv_expect_eq "page shown after Up" 软件设置 "$(zv_page)"
key Down
key Down
zv_expect_eq "page shown after Down, Down" 关于软件 "$(zv_page)"
zv_save_screenshot about_focus

echo "Esc hides the window"
key Escape
zv_poll 5 main_hidden || true
zv_expect "the window is hidden after Esc" main_hidden

# Wine's notification area takes no keyboard focus, so the messages the shell sends for the icon's keyboard
# selection (Enter or Space: NIN_KEYSELECT) and its context-menu key (WM_CONTEXTMENU) are sent as the shell
# would send them.
echo "The icon's keyboard selection brings the window back"
zv_tray post "$TRAY_MAIN" 2025 0 $((0x401)) >/dev/null
zv_poll 5 main_visible || true
zv_expect "the window is shown after the icon's keyboard selection" main_visible
zv_expect "the focus comes back to the about entry" zv_poll 5 zv_focused_is "page tab" 关于
key ctrl+Tab
zv_expect_eq "page shown after Ctrl+Tab" 系统内存使用状态 "$(zv_page)"

echo "The icon's context-menu key opens the tray menu"
zv_tray post "$TRAY_MAIN" 2025 0 $((0x7B)) >/dev/null
zv_poll 5 eval 'zv_tray menu-rect >/dev/null 2>&1' || true
zv_expect "the tray menu is open" eval 'zv_tray menu-rect >/dev/null 2>&1'
zv_save_screenshot tray_menu
key Escape
zv_poll 5 eval '! zv_tray menu-rect >/dev/null 2>&1' || zv_check_failed "Esc did not close the tray menu"
