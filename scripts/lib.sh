# What every script of the project shares; each sources it first:
#   source "$(dirname "$0")/lib.sh"            (from scripts/)
#   source "$(dirname "$0")/../../scripts/lib.sh"   (from tests/system/)
# It sets strict mode, moves to the top of the repository and names the script for its messages.
# A system test's statuses: 0 passed, 1 failed, 77 skipped (ctest's and .ci/run's "skipped").
# shellcheck shell=bash
set -Eeuo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

lib_name=$(basename "$0" .sh)
lib_started=$SECONDS
lib_status=0
readonly python=/usr/bin/python3 # the system's, which has Debian's Python modules
readonly skipped=77

# Messages go to standard output unless say_fd names another descriptor (2 for a script whose
# standard output is its result).
say() { echo "$lib_name: $*" >&"${say_fd:-1}"; }
pass() { say "ok: $*"; }
fail() {
  echo "$lib_name: FAILED: $*" >&2
  lib_reported=1
  exit 1
}
skip() {
  say "SKIPPED: $*"
  exit "$skipped"
}

# need_root WHY: skips unless run as root.
need_root() {
  [[ $(id -u) -eq 0 ]] ||
    skip "needs root, as $* (run it as root: sudo flock /tmp/zunoria-system.lock $0)"
}

# need_tools TOOL...: fails when a tool the test packages bring is missing.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh --test)"
  done
}

# need_python_module MODULE PACKAGE: the same for a module of the system's Python.
need_python_module() {
  "$python" -c "import $1" 2>/dev/null || fail "$2 is missing (scripts/install-deps.sh --test)"
}

# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds or the time is up.
wait_until() {
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.2
  done
}

# stop_process PID: asks the process to end, then insists, and reaps it.
stop_process() {
  local pid=$1
  [[ -n $pid ]] || return 0
  kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null
  for _ in {1..25}; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

# on_exit COMMAND...: run when the script ends, whatever the reason, the last one given first,
# with errors let through (set +e). lib_status holds the script's exit status meanwhile.
lib_on_exit=()
on_exit() { lib_on_exit+=("$*"); }

lib_exit() {
  lib_status=$?
  set +e
  local i
  for ((i = ${#lib_on_exit[@]} - 1; i >= 0; i--)); do eval "${lib_on_exit[i]}"; done
  if ((lib_status == 130 || lib_status == 143)); then
    say "stopped by a signal after $((SECONDS - lib_started)) s" >&2
  elif ((lib_status != 0 && lib_status != skipped)); then
    # A command that strict mode ended the script on says nothing of its own.
    ((lib_reported)) || [[ -z $lib_failed_at ]] || say "FAILED: a command failed at $lib_failed_at" >&2
    say "failed after $((SECONDS - lib_started)) s" >&2
  fi
  exit "$lib_status"
}
lib_reported=0
lib_failed_at=""
trap 'lib_failed_at="${BASH_SOURCE[0]}:$LINENO: $BASH_COMMAND"' ERR
trap lib_exit EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# work_dir: a fresh folder in work, removed at the end.
work_dir() {
  work=$(mktemp -d "/tmp/zunoria-$lib_name.XXXXXX")
  on_exit 'rm -rf "$work"'
}

# start_xvfb DIR: an X server of its own (DISPLAY exported), stopped at the end.
start_xvfb() {
  local fifo=$1/xvfb.display
  mkfifo "$fifo"
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$fifo" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  on_exit 'stop_process "$xvfb_pid"'
  read -r -t 20 xvfb_display <"$fifo" || fail "Xvfb did not start: $(cat "$1/xvfb.log")"
  export DISPLAY=:$xvfb_display
}

# test_user NAME SHELL: the user a test runs the game as; reused when it exists (never root),
# else created and removed at the end. Its processes left at the end are stopped.
test_user() {
  test_user_name=$1
  if id -u "$1" >/dev/null 2>&1; then
    [[ $(id -u "$1") -ne 0 ]] || fail "user $1 exists and is root"
    say "reusing user $1"
  else
    useradd --create-home --user-group --shell "$2" "$1"
    on_exit 'userdel --remove "$test_user_name" 2>/dev/null'
    say "created user $1"
  fi
  on_exit 'stop_user_processes "$test_user_name"'
}

# The user's processes that still run (ended ones wait only to be reaped).
# ps fails when the user has no process at all, which is the usual case, not an error.
user_processes() { { ps -o pid=,stat= -u "$1" 2>/dev/null || true; } | awk '$2 !~ /^Z/ { print $1 }'; }

stop_user_processes() {
  local pid
  for _ in {1..10}; do
    [[ -z $(user_processes "$1") ]] && break
    sleep 0.2
  done
  for pid in $(user_processes "$1"); do
    say "stopping a leftover process of $1: $(ps -o args= -p "$pid")"
    stop_process "$pid"
  done
}

# ini_value FILE KEY: a value of the game's settings file (which may end its lines with CR LF).
ini_value() { tr -d '\r' <"$1" | sed -n "s/^$2=//p"; }

# fact KEY: one of the game's facts (info/facts.txt), as the code has it, read by the one reader
# the scripts and the tests share.
fact() {
  local value
  value=$("$python" tests/system/game_facts.py "$1") || fail "info/facts.txt gives no $1"
  echo "$value"
}

# menu_keys ITEM [keyboard|mouse [GREYED]]: the arrow keys that select ITEM in a freshly opened
# popup menu, one a word: Down from the top or Up from the bottom, whichever is fewer. Opened by
# the mouse, nothing is selected yet; opened from the keyboard (F10, the Menu key), the first item
# that can be chosen already is. The arrows pass over the separators and the greyed items, named
# in GREYED (a list with blanks between; by default 今日の5問の結果, greyed until today's five has
# been played; during a time attack also ﾀｲﾑｱﾀｯｸ開始, ヒント, 解答例, 今日の5問, 問題を入力 and 遊び方).
menu_keys() {
  local keys
  keys=$("$python" tests/system/game_facts.py --menu-keys "$@") || fail "the menu has no item $1"
  echo "$keys"
}

# copy_helpers DIR HELPER...: Python helpers copied to DIR/tests/system for another user to run,
# with the facts they read in DIR/info.
copy_helpers() {
  local dir=$1
  shift
  install -d -m 755 "$dir/tests" "$dir/tests/system" "$dir/info"
  install -m 644 "$@" tests/system/game_facts.py "$dir/tests/system/"
  install -m 644 info/facts.txt "$dir/info/"
}

# twips_to_pixels TWIPS: logical pixels, as the game converts them.
twips_to_pixels() { echo $(($1 / $(fact twips_per_pixel))); }
