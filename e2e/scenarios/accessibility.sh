#!/usr/bin/env bash
# The main window as a screen reader reads it through the platform's accessibility interface, from another
# process: every element's role and name, the live figures' values, the focus, the places on the screen,
# and default actions that switch the page and press the button.
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

zv_scenario accessibility "$@"
zv_launch
tree=$(zv_driver tree "$ZV_WINDOW_TITLE") || zv_fail_explained "the window answered with no tree"
printf '%s\n' "$tree" | tee "$ZV_ART/tree.txt"

# Every element has a name, and the live figures are read with their captions.
zv_expect "every element a reader sees has a name" eval '! grep -q "\"\"" <<<"$tree"'
zv_expect "the memory load is read with its caption" grep -qE '^    text "内存使用率 [0-9]+%"' <<<"$tree"
zv_expect "total and free memory are read with their captions" \
  eval 'grep -qE "^    text \"总内存 [0-9.]+ (MB|GB)\"" <<<"$tree" && grep -qE "^    text \"空闲内存 [0-9.]+ (MB|GB)\"" <<<"$tree"'
zv_expect "the chart tells its latest loads" grep -qE '^    chart "资源状态" \(CPU [0-9]+%，内存 [0-9]+%\)' <<<"$tree"
zv_expect_eq "the navigation, as page tabs in the column's order" '状态 selected, 设置, 记录, 关于' \
  "$(sed -n 's/^  page tab "\([^"]*\)"\( selected\)\{0,1\} @.*/\1\2/p' <<<"$tree" | paste -sd, | sed 's/,/, /g')"
zv_expect "the free-memory button has the focus" grep -qE '^    push button "释放内存" focused' <<<"$tree"

# Places on the screen: the button lies at (48, 224) of the status page, which lies at (216, 144).
button=$(zv_find "push button" 释放内存) || zv_fail "no free-memory button"
zv_expect_eq "the button's place" "$((ZV_CLIENT_X + 264)),$((ZV_CLIENT_Y + 368)) 113x33" \
  "$(zv_field left <<<"$button"),$(zv_field top <<<"$button") $(zv_field width <<<"$button")x$(zv_field height <<<"$button")"
zv_expect_eq "the button's default action" 按下 "$(zv_field action <<<"$button")"

echo "default actions: a page tab switches the page, a check box toggles, the button frees memory"
zv_press "page tab" 设置
zv_poll 5 zv_page_is 软件设置 || true
zv_expect_eq "page after pressing the settings tab" 软件设置 "$(zv_page)"
zv_expect_eq "the settings tab is the selected one" 1 "$(zv_fact "page tab" 设置 selected)"
zv_expect_eq "the interval list, named by its label" "5 分钟" "$(zv_fact "combo box" 释放频率 value)"
zv_press "check box" 显示迷你状态窗口
zv_poll 5 eval '[[ $(zv_fact "check box" 显示迷你状态窗口 checked) == 1 ]]' || true
zv_expect_eq "the mini-window box after pressing it" 1 "$(zv_fact "check box" 显示迷你状态窗口 checked)"
zv_save_screenshot settings_pressed
zv_press "page tab" 状态
zv_poll 5 zv_page_is 系统内存使用状态 || true
zv_press "push button" 释放内存
box=$(zv_driver messagebox "$ZV_WINDOW_TITLE" 60000) || zv_fail_explained "no message box after pressing the button"
text=$(zv_field text <<<"$box")
zv_expect "message '$text' after pressing the button" grep -qE '^释放内存成功， -?[0-9]+ MB 内存已释放。$' <<<"$text"
read -r okX okY <<<"$(zv_field ok <<<"$box")"
xdotool mousemove --sync "$okX" "$okY"
sleep 0.2
xdotool click 1
zv_poll 10 zv_no_message_box || zv_check_failed "the message box did not close"
zv_press "page tab" 记录
zv_poll 5 zv_page_is 内存释放记录 || true
zv_expect "the records box holds the release" grep -qF "$text" <<<"$(zv_fact "editable text" 内存释放记录 value)"
zv_driver tree "$ZV_WINDOW_TITLE" >"$ZV_ART/tree_records.txt" || zv_check_failed "no tree on the records page"
