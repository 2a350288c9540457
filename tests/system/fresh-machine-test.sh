#!/usr/bin/env bash
# Both README commands on a fresh system: a minimal Debian 12 root file system (made once with
# debootstrap and kept in /var/cache/zunoria), a copy of it with a clone of the commit under
# test, and in there, as root with a clean environment, ./run.sh until the window opens and is
# closed as a window manager's close button closes it, then ./test.sh.
# Needs root and the Debian archive; without either it says so and exits with status 77, a skip.
# Usage: tests/system/fresh-machine-test.sh [COMMIT]   (default HEAD; uncommitted changes take no part)
source "$(dirname "$0")/../../scripts/lib.sh"

# The Debian archive this machine's own apt installs from, so the fresh system is made from the
# same place: the first deb822 stanza, or one-line entry, that serves bookworm itself.
host_mirror() {
  awk 'BEGIN { RS = "" }
       /(^|\n)Suites:([^\n]* )?bookworm([ \n]|$)/ && !/(^|\n)Enabled: *no/ {
         if (match($0, /(^|\n)URIs: *[^ \n]+/)) {
           uri = substr($0, RSTART, RLENGTH); sub(/^\n?URIs: */, "", uri); print uri; exit
         }
       }' /etc/apt/sources.list.d/*.sources 2>/dev/null ||
    true
  awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true
}
mirror=${ZUNORIA_DEBIAN_MIRROR:-$(host_mirror | head -n 1)}
readonly mirror
readonly cache=/var/cache/zunoria
readonly template=$cache/fresh-bookworm
readonly plain_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
# From ./run.sh to the window: package downloads and installs and the first build took 60-65 s
# here on 15 cores and 147-167 s on two; the limit only catches a hang, so it leaves room for a
# slower archive and a busier machine.
readonly window_limit=600
readonly close_limit=5
# ./test.sh installs the test tools, builds everything and runs the suite: 122-126 s here on 15
# cores and 423-467 s on two.
readonly test_limit=1800
readonly logs=$PWD/build/fresh-machine-test

game_name=$(fact name)
readonly game_name
now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }
show_log() {
  echo "--- last lines of $1:" >&2
  tail -n 40 "$1" >&2
}

need_root "it makes a Debian root file system and mounts into it"
need_tools debootstrap chroot mount umount setsid Xvfb xdotool git "$python"
need_python_module Xlib python3-xlib
[[ -n $mirror ]] || skip "no Debian 12 archive in this machine's apt sources (set ZUNORIA_DEBIAN_MIRROR)"
"$python" - "$mirror" 2>/dev/null <<'EOF' || skip "the Debian archive ($mirror) is out of reach"
import sys, urllib.request
urllib.request.urlopen(sys.argv[1] + "/dists/bookworm/Release", timeout=20).read(1)
EOF

commit=$(git rev-parse --verify "${1:-HEAD}^{commit}") || fail "no commit ${1:-HEAD}"
[[ -z $(git status --porcelain --untracked-files=no) ]] ||
  say "note: uncommitted changes are not part of the test, only ${commit:0:12}"
mkdir -p "$logs"

scratch=
root=
run_pid=
test_pid=
mounts=()

# Every process whose root is the scratch root was started by this test.
kill_inside_root() {
  local p
  for p in /proc/[0-9]*; do
    if [[ $(readlink "$p/root" 2>/dev/null) == "$root" ]]; then kill -KILL "${p#/proc/}" 2>/dev/null; fi
  done
  return 0
}
mounted_under() { awk -v d="$1/" 'index($5 "/", d) == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; }
cleanup() {
  local i
  if [[ -n $run_pid ]]; then
    kill -KILL -- "-$run_pid" 2>/dev/null
    wait "$run_pid" 2>/dev/null
  fi
  [[ -n $test_pid ]] && kill -TERM "$test_pid" 2>/dev/null
  [[ -n $root ]] && kill_inside_root
  [[ -n $test_pid ]] && wait "$test_pid" 2>/dev/null
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount --lazy "${mounts[i]}" 2>/dev/null || true; done
  if [[ -n $scratch ]]; then
    if mounted_under "$scratch"; then
      say "$scratch left in place: something is still mounted in it" >&2
    else
      rm -rf --one-file-system "$scratch"
    fi
  fi
}
on_exit cleanup

# The template, made once. A second run making it at the same time waits for the first.
mkdir -p "$cache"
exec 8>"$cache/fresh-bookworm.lock"
flock 8
if [[ ! -e $template/.complete ]]; then
  partial=$template.partial
  mounted_under "$partial" && fail "$partial has something mounted in it; unmount it first"
  rm -rf --one-file-system "$partial" "$template"
  say "making the Debian 12 template in $template (once)"
  started=$(now)
  debootstrap --variant=minbase bookworm "$partial" "$mirror" >"$logs/debootstrap.log" 2>&1 ||
    {
      show_log "$logs/debootstrap.log"
      fail "debootstrap failed"
    }
  touch "$partial/.complete"
  mv "$partial" "$template"
  say "template made in $(seconds_since "$started") s"
fi
flock -u 8

scratch=$(mktemp -d /var/tmp/zunoria-fresh.XXXXXX)
root=$scratch/root
started=$(now)
cp -a "$template" "$root"
rm -f "$root/.complete"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
git clone -q --no-checkout "$PWD" "$root/root/zunoria"
git -C "$root/root/zunoria" checkout -q --detach "$commit"
say "fresh root ready in $(seconds_since "$started") s with ${commit:0:12}"

# Mounts on the host side do not follow into the root, and unmounting there never reaches back.
bind_into_root() {
  local flag=$1 path=$2
  if [[ -d $path ]]; then
    mkdir -p "$root$path"
  else
    mkdir -p "$(dirname "$root$path")"
    touch "$root$path"
  fi
  mount "$flag" "$path" "$root$path"
  mounts+=("$root$path")
  mount --make-rslave "$root$path"
}
bind_into_root --bind /proc
bind_into_root --bind /sys
bind_into_root --rbind /dev  # with /dev/pts and /dev/shm

start_xvfb "$scratch"
display=$xvfb_display
mkdir -p "$root/tmp/.X11-unix"
chmod 1777 "$root/tmp" "$root/tmp/.X11-unix"
bind_into_root --bind "/tmp/.X11-unix/X$display"

# As a new user would type them, with nothing of this machine's environment.
inside=(env -i PATH="$plain_path" HOME=/root DISPLAY=":$display" chroot "$root" /bin/bash -c)

# 1. ./run.sh until the window is on screen.
started=$(now)
setsid "${inside[@]}" 'cd /root/zunoria && exec ./run.sh' >"$logs/run.log" 2>&1 &
run_pid=$!
window=
while [[ -z $window ]]; do
  window=$(xdotool search --onlyvisible --name "^$game_name\$" 2>/dev/null | head -n 1) || true
  [[ -n $window ]] && break
  if ! kill -0 "$run_pid" 2>/dev/null; then
    show_log "$logs/run.log"
    fail "./run.sh ended before the window appeared"
  fi
  if awk -v t="$(seconds_since "$started")" -v l="$window_limit" 'BEGIN { exit !(t > l) }'; then
    show_log "$logs/run.log"
    fail "no window titled $game_name within $window_limit s of ./run.sh"
  fi
  sleep 0.2
done
run_time=$(seconds_since "$started")
say "./run.sh: window $window on screen after $run_time s"

# 2. Close it as a window manager's close button does: a WM_DELETE_WINDOW client message.
"$python" - "$window" <<'EOF' || fail "could not ask the window to close"
import sys
from Xlib import X, display
from Xlib.protocol import event

d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
wm_protocols = d.intern_atom("WM_PROTOCOLS")
wm_delete_window = d.intern_atom("WM_DELETE_WINDOW")
if wm_delete_window not in (window.get_wm_protocols() or []):
    sys.exit("the window does not take part in WM_DELETE_WINDOW")
message = event.ClientMessage(window=window, client_type=wm_protocols,
                              data=(32, [wm_delete_window, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
d.sync()
EOF
closed=$(now)
for _ in $(seq $((close_limit * 10))); do
  kill -0 "$run_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$run_pid" 2>/dev/null; then
  show_log "$logs/run.log"
  fail "the game was still running $close_limit s after the close request"
fi
run_status=0
wait "$run_pid" || run_status=$?
run_pid=
((run_status == 0)) || {
  show_log "$logs/run.log"
  fail "the game ended with status $run_status on the close request"
}
say "the game ended $(seconds_since "$closed") s after the close request"

# 3. What it wrote on closing: beside the executable, as a build tree's copy keeps it.
settings=$root/root/zunoria/build/play/app/zunoria.ini
[[ -f $settings ]] || fail "no settings file at ${settings#"$root"}"
for key in XPOS YPOS MAX; do
  grep -Eq "^[[:blank:]]*${key}[[:blank:]]*=[[:blank:]]*-?[0-9]+" "$settings" ||
    fail "the settings file holds no $key: $(tr '\r\n' '  ' <"$settings")"
done
say "settings: $(grep -E '^(XPOS|YPOS|MAX)' "$settings" | tr -d '\r' | tr '\n' ' ')"

# 4. ./test.sh in the same root.
started=$(now)
test_status=0
# In the background and waited for, so that a stop (a signal to this script) ends the test at
# once rather than after the whole suite: timeout runs in a process group of its own, which a
# signal to this script's group does not reach, and the cleanup stops what runs inside the root.
timeout --kill-after=10 "$test_limit" "${inside[@]}" 'cd /root/zunoria && exec ./test.sh' \
  >"$logs/test.log" 2>&1 &
test_pid=$!
wait "$test_pid" || test_status=$?
test_pid=
test_time=$(seconds_since "$started")
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$logs/test.log" |
  tail -n 1) || true
if ((test_status != 0)); then
  show_log "$logs/test.log"
  fail "./test.sh ended with status $test_status after $test_time s${summary:+ ($summary)}"
fi
[[ -n $summary ]] || fail "./test.sh printed no test summary"

say "passed: ./run.sh to window $run_time s, ./test.sh $test_time s ($summary)"
