# The console driver in the program's prefix and display: windows, message boxes, the mouse. Sourced by lib.sh.
# shellcheck shell=bash

# The test driver (ZV_DRIVER) in the same prefix and display as the program.
zv_driver() {
  zv_wine "$ZV_DRIVER" "$@"
}

zv_wait_window() {
  zv_driver wait "$ZV_WINDOW_TITLE" "${1:-30000}"
}

zv_window_mapped() {
  xdotool search --onlyvisible --name "^$ZV_WINDOW_TITLE\$" >/dev/null 2>&1
}

zv_read_client() {
  local client
  client=$(zv_driver client "$ZV_WINDOW_TITLE") || zv_fail_explained "cannot read the client area"
  # shellcheck disable=SC2034 # the sizes are read by the scenarios
  read -r ZV_CLIENT_X ZV_CLIENT_Y ZV_CLIENT_W ZV_CLIENT_H <<<"$client"
}

# zv_field KEY: the value of KEY in a reply read from stdin (lines key=value).
zv_field() {
  local key=$1 line
  while IFS= read -r line; do
    [[ $line == "$key="* ]] && { printf '%s\n' "${line#*=}"; return 0; }
  done
  return 1
}

# No message box of the program is open.
zv_no_message_box() {
  ! zv_driver messagebox "$ZV_WINDOW_TITLE" 0 >/dev/null 2>&1
}

# Moves the pointer to a point of the main window's client area and clicks it.
zv_click() {
  xdotool mousemove --sync $((ZV_CLIENT_X + $1)) $((ZV_CLIENT_Y + $2))
  sleep 0.2
  xdotool click 1
}

# Press and release as two events at the same spot, with a pause between them.
zv_press_release() {
  xdotool mousemove --sync $((ZV_CLIENT_X + $1)) $((ZV_CLIENT_Y + $2))
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
}
