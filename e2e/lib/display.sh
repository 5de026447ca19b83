# The private X display of a scenario: Xvfb on a free display number, and screenshots of it. Sourced by lib.sh.
# shellcheck shell=bash

# Starts Xvfb on a free display number and exports DISPLAY; geometry defaults to 1280x800x24. Xvfb writes the number
# once it accepts clients.
zv_start_display() {
  local geometry=${1:-1280x800x24} numberFile errors deadline=$((SECONDS + 30))
  numberFile=$(mktemp) errors=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$numberFile" 2>"$errors" &
  ZV_XVFB_PID=$!
  until [[ -s $numberFile ]]; do
    kill -0 "$ZV_XVFB_PID" 2>/dev/null || break
    ((SECONDS < deadline)) || break
    sleep 0.1
  done
  if [[ ! -s $numberFile ]]; then
    {
      echo "Xvfb did not start: $(kill -0 "$ZV_XVFB_PID" 2>/dev/null && echo "no display number after 30 s" ||
        echo "it ended")"
      zv_tail_of "its stderr" "$errors"
    } >&2
    rm -f "$numberFile" "$errors"
    return 1
  fi
  DISPLAY=":$(tr -d '[:space:]' <"$numberFile")"
  export DISPLAY
  rm -f "$numberFile" "$errors"
  zv_log "[$(zv_seconds "$(zv_clock_us)") s] Xvfb pid $ZV_XVFB_PID on $DISPLAY"
}

zv_stop_display() {
  [[ -n $ZV_XVFB_PID ]] || return 0
  kill "$ZV_XVFB_PID" 2>/dev/null || true
  wait "$ZV_XVFB_PID" 2>/dev/null || true
  ZV_XVFB_PID=""
}

zv_screenshot() {
  import -window root "$1"
}
