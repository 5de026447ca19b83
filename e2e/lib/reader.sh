# The scenarios read and drive the program as a screen reader does: elements of the main window found by their
# role and name through the platform's accessibility interface (zvdriver tree, find, press, focus, names),
# their places on the screen to click them. Sourced by lib.sh.
# shellcheck shell=bash

# zv_find ROLE NAME [TITLE]: the element's facts as lines key=value (zvdriver find); fails when there is none.
# A NAME ending in '*' matches every name that begins with the rest.
zv_find() {
  zv_driver find "${3:-$ZV_WINDOW_TITLE}" "$1" "$2"
}

# zv_fact ROLE NAME KEY: one fact of the element (name, value, checked, enabled, visible, selected, focused …),
# empty when there is no such element.
zv_fact() {
  zv_find "$1" "$2" 2>/dev/null | zv_field "$3" || true
}

# zv_figure CAPTION: what a figure read with its caption shows ("内存使用率" gives "2%" of "内存使用率 2%").
zv_figure() {
  local name
  name=$(zv_fact text "$1 *" name)
  printf '%s\n' "${name#"$1 "}"
}

# zv_press ROLE NAME: the element's default action, as a reader does it.
zv_press() {
  zv_driver press "$ZV_WINDOW_TITLE" "$1" "$2" >/dev/null
}

# zv_focused: the role and "name" of the element with the keyboard focus, or "none".
zv_focused() {
  zv_driver focus "$ZV_WINDOW_TITLE" 2>/dev/null || true
}

# zv_focused_is ROLE NAME: that element has the keyboard focus.
zv_focused_is() {
  [[ $(zv_focused) == "$1 \"$2\"" ]]
}

# zv_page_is TITLE: the page shown is the one titled so.
zv_page_is() {
  [[ $(zv_fact "property page" "$1" visible) == 1 ]]
}

# zv_page: the title of the page shown.
zv_page() {
  local title
  for title in 系统内存使用状态 软件设置 内存释放记录 关于软件; do
    zv_page_is "$title" && { echo "$title"; return 0; }
  done
  echo none
}

# zv_element_bounds ROLE NAME: sets ZV_CONTROL_LEFT, _TOP, _WIDTH and _HEIGHT to the element's place in the main
# window's client area (ZV_CLIENT_X and _Y, from zv_read_client).
zv_element_bounds() {
  local reply
  reply=$(zv_find "$1" "$2") || zv_fail "no $1 \"$2\""
  ZV_CONTROL_LEFT=$(($(zv_field left <<<"$reply") - ZV_CLIENT_X))
  ZV_CONTROL_TOP=$(($(zv_field top <<<"$reply") - ZV_CLIENT_Y))
  ZV_CONTROL_WIDTH=$(zv_field width <<<"$reply") ZV_CONTROL_HEIGHT=$(zv_field height <<<"$reply")
}

# zv_element_centre ROLE NAME: sets ZV_CENTRE_X and ZV_CENTRE_Y to the centre of zv_element_bounds.
zv_element_centre() {
  zv_element_bounds "$@"
  ZV_CENTRE_X=$((ZV_CONTROL_LEFT + ZV_CONTROL_WIDTH / 2)) ZV_CENTRE_Y=$((ZV_CONTROL_TOP + ZV_CONTROL_HEIGHT / 2))
}

# zv_click_element ROLE NAME: clicks the centre of the element with the mouse.
zv_click_element() {
  zv_element_centre "$@"
  zv_click "$ZV_CENTRE_X" "$ZV_CENTRE_Y"
}
