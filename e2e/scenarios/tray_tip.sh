#!/usr/bin/env bash
# Mini window on a 1920 x 1080 screen: it lands bottom right, stays above a window activated later, mirrors the
# load, has no taskbar button and no title bar, drags, brings the hidden main window back and opens the menu.
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

ZV_GEOMETRY=1920x1080x24
zv_scenario tray_tip "$@"
# shellcheck source=tray_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/tray_common.sh"

# near A B: within one pixel (twips round either way).
near() {
  (($1 - $2 <= 1 && $2 - $1 <= 1))
}

# Both percentages, the strip's first, read one right after the other: the load of a machine with
# much memory can sit at a whole percent, where it changes as programs start and end.
both_captions() {
  zv_driver names "$TIP_TITLE" text "内存使用率 *" "$ZV_WINDOW_TITLE" text "内存使用率 *" 2>/dev/null |
    sed 's/^内存使用率 //' | paste -sd' ' || true
}

mirrors_main() {
  local tip main
  read -r tip main <<<"$(both_captions)"
  [[ -n $tip && $tip == "$main" ]]
}

# within A B TOLERANCE: the two whole numbers differ by at most the tolerance.
within() {
  (($1 - $2 <= $3 && $2 - $1 <= $3))
}

cover_gone() {
  ! zv_tray handle Cover >/dev/null 2>&1
}

# A plain window over the strip's place, there before the strip.
zv_tray cover Cover 1717 960 240 110 120 &
zv_poll 10 eval '! cover_gone' || zv_check_failed "no cover window"

# Started in the tray with the mini window on: only the strip and the icon show.
tray_start 1 1 "$TIP_TITLE"
sleep 1
zv_expect "main window hidden at start" main_hidden
read -r x y w h <<<"$(zv_tray rect "$TIP_TITLE")"
zv_expect_eq "mini window size" "110x27" "${w}x$h"
zv_expect "top-left $x,$y at (1920 - 110 - 33.3, 1080 - 27 - 53.3)" eval "near $x 1777 && near $y 1000"
styles=$(zv_tray styles "$TIP_TITLE")
zv_expect_eq "topmost tool window without title bar" "topmost=1 toolwindow=1 caption=0 visible=1" "$styles"
zv_poll 5 mirrors_main || true
zv_expect "the strip mirrors the main window's percentage (strip, main: $(both_captions))" mirrors_main
zv_expect "the strip's figure is read with its caption" zv_find text "内存使用率 *" "$TIP_TITLE"

zv_save_screenshot start
convert "$ZV_ART/start.png" -crop "110x27+$x+$y" +repage "$ZV_ART/mini_window.png"
convert "$ZV_ART/mini_window.png" -scale 400% "$ZV_ART/mini_window_x4.png"
# The strip's blue bar, not the white window below, at its top centre.
strip_drawn() {
  local red blue
  read -r red blue <<<"$(convert "$ZV_ART/$1.png" -format \
    "%[fx:int(255*p{$((x + 55)),$((y + 2))}.r)] %[fx:int(255*p{$((x + 55)),$((y + 2))}.b)]" info:)"
  echo "pixel of the strip in $1: red $red, blue $blue"
  ((blue > red + 40))
}
zv_expect "strip drawn over the window that was there before it" strip_drawn start

echo "the window below is activated"
zv_tray activate Cover || zv_check_failed "could not activate the cover window"
sleep 1
zv_expect_eq "strip above the window activated later" 1 "$(zv_tray above "$TIP_TITLE" Cover)"
zv_save_screenshot activated
# Wine without a window manager raises the X window of whatever it activates, whatever the Windows z-order
# says; the picture is kept and the result reported, the z-order above is the check.
strip_drawn activated || echo "note: on this X server the activated window is drawn over the strip"
zv_tray post Cover 0x10 0 0 || true
zv_poll 10 cover_gone || zv_check_failed "cover window did not close"

# The move loop starts where the drag starts: on the background at the first move, on a label at the press.
echo "drag by the background"
xdotool mousemove --sync $((x + 100)) $((y + 3))
sleep 0.3
xdotool mousedown 1
sleep 0.2
xdotool mousemove --sync $((x + 50)) $((y - 300))
sleep 0.3
xdotool mousemove --sync $((x - 400)) $((y - 500))
sleep 0.3
xdotool mouseup 1
sleep 0.5
read -r dx dy _ _ <<<"$(zv_tray rect "$TIP_TITLE")"
zv_expect "dragged by the background to $dx,$dy ($((x - 450)),$((y - 200)) expected)" \
  eval "within $dx $((x - 450)) 3 && within $dy $((y - 200)) 3"

echo "drag by a label"
xdotool mousemove --sync $((dx + 20)) $((dy + 12))
sleep 0.3
xdotool mousedown 1
sleep 0.2
xdotool mousemove --sync $((dx + 120)) $((dy - 50))
sleep 0.3
xdotool mousemove --sync $((dx + 220)) $((dy - 100))
sleep 0.3
xdotool mouseup 1
sleep 0.5
read -r lx ly _ _ <<<"$(zv_tray rect "$TIP_TITLE")"
zv_expect "dragged by the label to $lx,$ly ($((dx + 200)),$((dy - 112)) expected)" \
  eval "within $lx $((dx + 200)) 3 && within $ly $((dy - 112)) 3"
zv_save_screenshot dragged

echo "double-click on the strip while the main window is hidden"
xdotool mousemove --sync $((lx + 100)) $((ly + 3))
sleep 0.3
xdotool click --repeat 2 --delay 80 1
zv_poll 5 main_visible || true
zv_expect "main window shown by the strip's double-click" main_visible
zv_save_screenshot main_shown

echo "the tray menu from the strip, then exit"
tray_menu_at $((lx + 100)) $((ly + 3))
zv_save_screenshot menu_from_strip
tray_choose m_Exit
zv_poll 10 program_ended || true
zv_expect "退出 from the strip's menu ends the program" program_ended
zv_expect "no icon left" icon_gone
