#!/usr/bin/env bash
# Every way a desktop closes the game ends it: 100 close-box requests on X11 (Xvfb and openbox,
# a WM_DELETE_WINDOW client message), 100 closes from a Wayland compositor (sway's headless back
# end, swaymsg kill), and 20 windows destroyed and 20 withdrawn by another X client
# (XDestroyWindow, XUnmapWindow), each at a random moment in the first 2 s after the window
# appears, with every core kept busy by this script's own loops, as on a laptop that is building
# something. Each game must be gone 1 s after its close, with status 0 and its settings written.
# Needs root (it creates a user, as sway refuses root) and the test tools; without them it says
# so and exits with status 77 (skipped).
# Usage: tests/system/close-test.sh [BUILD_DIR]   (default build/release, as ./test.sh builds it)
source "$(dirname "$0")/../../scripts/lib.sh"

readonly player=zunoria-close
readonly closes=100 destroys=20 unmaps=20 parallel=5

need_root "it runs sway as a user of its own that it creates"
need_tools Xvfb openbox sway swaymsg setpriv useradd userdel timeout "$python"
need_python_module Xlib python3-xlib
[[ -n $(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit) ]] ||
  fail "Qt's Wayland platform plugin is missing (qt6-wayland; scripts/install-deps.sh --test)"
build_dir=$(realpath -m "${1:-build/release}")
[[ -x "$build_dir/app/zunoria" ]] ||
  fail "no game at $build_dir/app/zunoria; build it first (./test.sh)"

work_dir
chmod 755 "$work"
busy_pids=() xvfb_pid="" openbox_pid="" sway_pid=""
# Last in, first out: the desktop goes before the player's leftovers are looked for.
test_user "$player" /usr/sbin/nologin
stop_desktop() {
  ((${#busy_pids[@]})) && kill "${busy_pids[@]}" 2>/dev/null
  for pid in $sway_pid $openbox_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
}
on_exit stop_desktop
runtime=$work/runtime
install -d -m 700 -o "$player" -g "$(id -g "$player")" "$runtime" "$work/games" "$work/home"
install -m 755 "$build_dir/app/zunoria" "$work/zunoria"
copy_helpers "$work" tests/system/close_probe.py
as_player=(
  setpriv --reuid="$player" --regid="$player" --init-groups --reset-env
  env HOME="$work/home" PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime"
  XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache"
)

# One busy loop more than there are cores, each its own process, so the game and the desktop
# compete for every core.
for _ in $(seq $(($(nproc) + 1))); do
  bash -c 'while :; do :; done' &
  busy_pids+=($!)
done
say "$((${#busy_pids[@]})) busy loops on $(nproc) cores; $parallel games at a time"

# probe MODE COUNT ENV...: one close loop as the player; its result line is kept in results.
results=()
probe() {
  local mode=$1 count=$2 output status=0
  shift 2
  rm -rf "$work/games/$mode"
  output=$(timeout 600 "${as_player[@]}" "$@" "$python" "$work/tests/system/close_probe.py" "$mode" \
    "$work/zunoria" "$work/games/$mode" "$count" "$parallel" 2>&1) || status=$?
  echo "$output"
  # "X11 WM_DELETE_WINDOW: 100 closes, 99 ended … 98 wrote the settings …" becomes
  # "X11 WM_DELETE_WINDOW 99/100 ended, 98 wrote".
  local counts='^close-probe: ([^:]+): ([0-9]+) closes, ([0-9]+) ended'
  counts+='.*, ([0-9]+) wrote the settings'
  if [[ $(tail -n 1 <<<"$output") =~ $counts ]]; then
    local -a m=("${BASH_REMATCH[@]}")
    results+=("${m[1]} ${m[3]}/${m[2]} ended, ${m[4]} wrote")
  else
    results+=("$mode: no result")
  fi
  return "$status"
}

# --- X11 ---------------------------------------------------------------------------------
# The player's X server puts its socket here, which only root may create on a fresh machine.
[[ -d /tmp/.X11-unix ]] || install -d -m 1777 /tmp/.X11-unix
"${as_player[@]}" Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until 20 "Xvfb to start" test -s "$work/display"
display=:$(head -n 1 "$work/display")
"${as_player[@]}" DISPLAY="$display" openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
# openbox is up once it has named itself on the root window.
openbox_up() {
  "${as_player[@]}" DISPLAY="$display" "$python" -c 'import sys
from Xlib import display
d = display.Display()
sys.exit(d.screen().root.get_full_property(d.intern_atom("_NET_SUPPORTING_WM_CHECK"), 0) is None)' \
    2>/dev/null
}
wait_until 20 "openbox to start" openbox_up
say "X11: Xvfb $display with openbox"
status=0
probe x11 "$closes" DISPLAY="$display" || status=1
probe destroy "$destroys" DISPLAY="$display" || status=1
probe unmap "$unmaps" DISPLAY="$display" || status=1
kill "$openbox_pid" "$xvfb_pid" 2>/dev/null
openbox_pid="" xvfb_pid=""

# --- Wayland -----------------------------------------------------------------------------
cat >"$work/sway.conf" <<'EOF'
xwayland disable
output * resolution 1280x1024 position 0 0 scale 1
EOF
chmod 644 "$work/sway.conf"
sway_env=(WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$runtime/sway.sock")
"${as_player[@]}" "${sway_env[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman sway --config "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
sway_up() {
  kill -0 "$sway_pid" 2>/dev/null || { cat "$work/sway.log" >&2; fail "sway ended at its start"; }
  [[ -S "$runtime/wayland-1" ]] &&
    timeout 10 "${as_player[@]}" "${sway_env[@]}" swaymsg -t get_version >/dev/null 2>&1
}
wait_until 20 "sway to start" sway_up
say "Wayland: sway headless"
probe wayland "$closes" "${sway_env[@]}" || status=1

say "closes that ended the game within 1 s, and wrote the settings:" \
  "$(printf '%s; ' "${results[@]}" | sed 's/; $//')"
((status == 0)) || fail "a close did not end the game within 1 s with its settings written"
say "PASSED in $((SECONDS - lib_started)) s"
