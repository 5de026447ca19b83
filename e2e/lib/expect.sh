# Checks of a scenario: polling, passed and failed checks, and failures after which it cannot go on. Sourced
# by lib.sh.
# shellcheck shell=bash

# zv_poll TIMEOUT_S COMMAND...: retries the command until it succeeds or the time is up.
zv_poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

zv_pass() {
  ZV_PASSED=$((ZV_PASSED + 1))
  echo "ok: $1"
}

# A failed check is reported and counted; the scenario goes on and fails at the end.
zv_check_failed() {
  ZV_FAILED=$((ZV_FAILED + 1))
  echo "FAIL: $1" >&2
}

# zv_expect_eq WHAT EXPECTED ACTUAL
zv_expect_eq() {
  if [[ $2 == "$3" ]]; then
    zv_pass "$1 is '$3'"
  else
    zv_check_failed "$1: expected '$2', got '$3'"
  fi
}

# zv_expect WHAT COMMAND...: the check passes when the command succeeds.
zv_expect() {
  local what=$1
  shift
  if "$@"; then zv_pass "$what"; else zv_check_failed "$what"; fi
}

# A failure after which the scenario cannot go on.
zv_fail() {
  zv_check_failed "$1"
  exit 1
}

# zv_fail with the program's state and where the scenario's Wine log is.
zv_fail_explained() {
  {
    zv_program_state
    echo "  every Wine start of this scenario: $ZV_WINE_LOG"
  } >&2
  zv_fail "$1"
}

zv_save_screenshot() {
  zv_screenshot "$ZV_ART/$1.png" || zv_check_failed "screenshot $1"
}
