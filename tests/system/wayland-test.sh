#!/usr/bin/env bash
# The game as a native Wayland client under a real compositor: sway's headless back end, run as
# an ordinary user (sway refuses root) with a session bus of its own, so the game's controls can
# be read through AT-SPI. It plays through what a Wayland player does, from a copy of the build:
# the window, an answer typed on the virtual keyboard, the menu from F10, the time attack, the
# about box, a larger display size, closing from the compositor and the stored position and size, and it reads the game's
# standard error for the warnings Qt gives when a popup cannot be placed.
# Needs root (it creates a user); without root it says so and exits with status 77 (skipped).
# Usage: tests/system/wayland-test.sh [BUILD_DIR]   (default build/release, as ./test.sh builds it)
source "$(dirname "$0")/../../scripts/lib.sh"

readonly player=zunoria-wayland
client_width=$(twips_to_pixels "$(fact window.twips | cut -d' ' -f1)")
client_height=$(twips_to_pixels "$(fact window.twips | cut -d' ' -f2)")
readonly client_width client_height
# At the display size of 150 %, which the first session chooses.
readonly grown_width=$((client_width * 3 / 2)) grown_height=$((client_height * 3 / 2))
instruction=$(fact instruction) game_name=$(fact name) about_title=$(fact caption.mver)
readonly instruction game_name about_title
lead_in=$(fact attack.lead_in) attack_seconds=$(fact attack.seconds)
readonly lead_in attack_seconds
# Where the second session is told the window was, in the settings file's twips.
readonly stored_xpos=1500 stored_ypos=1200

need_root "it runs sway as a user of its own that it creates"
build_dir=$(realpath -m "${1:-build/release}")
[[ -x "$build_dir/app/zunoria" ]] || fail "no game at $build_dir/app/zunoria; build it first (./test.sh)"
# The window must announce the application id its desktop entry is named after.
desktop_entries=("$build_dir"/packaging/*.desktop)
[[ ${#desktop_entries[@]} -eq 1 && -f ${desktop_entries[0]} ]] ||
  fail "expected one desktop entry in $build_dir/packaging, found: ${desktop_entries[*]}"
app_id=$(basename "${desktop_entries[0]}" .desktop)
need_tools sway swaymsg wtype grim dbus-daemon setpriv useradd userdel timeout "$python"
need_python_module pyatspi python3-pyatspi
[[ -n $(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit) ]] ||
  fail "Qt's Wayland platform plugin is missing (qt6-wayland; scripts/install-deps.sh --test)"

work_dir
# The player reads the copy of the game, the sway configuration and the probe from here.
chmod 755 "$work"
dbus_pid="" sway_pid="" keyboard_pid="" game_pid=""

# --- The player and the session ----------------------------------------------------------
test_user "$player" /usr/sbin/nologin
# After a failure, what the game said in each session.
show_game_stderr() {
  local log
  ((lib_status != 0 && lib_status != skipped && lib_status != 130 && lib_status != 143)) || return 0
  for log in "$work"/stderr.*; do
    [[ -s $log ]] || continue
    echo "$lib_name: the game's standard error (${log##*.} session):" >&2
    sed 's/^/  /' "$log" >&2
  done
}
on_exit show_game_stderr
# The accessibility bus and registry were started by the session bus and end with it.
on_exit 'stop_process "$game_pid"; stop_process "$keyboard_pid"; stop_process "$dbus_pid"; stop_process "$sway_pid"'
player_group=$(id -g "$player")
runtime=$work/runtime
install -d -m 700 -o "$player" -g "$player_group" "$runtime" "$work/home" "$work/shots" "$work/game"
cp "$build_dir/app/zunoria" "$work/game/zunoria"
chown "$player:$player_group" "$work/game/zunoria"
copy_helpers "$work" tests/system/wayland_probe.py tests/system/make_ten.py
cat >"$work/sway.conf" <<'EOF'
xwayland disable
output * resolution 1280x1024 position 0 0 scale 1
focus_follows_mouse no
EOF
chmod 644 "$work/sway.conf"

# The player's environment, sway's socket and the session bus in the private runtime folder.
as_player=(
  setpriv --reuid="$player" --regid="$player" --init-groups --reset-env
  env HOME="$(getent passwd "$player" | cut -d: -f6)" PATH=/usr/bin:/bin LANG=C.UTF-8
  XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache"
  WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$runtime/sway.sock"
  DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"
)
sway_msg() { timeout 10 "${as_player[@]}" swaymsg "$@"; }
probe() { timeout 20 "${as_player[@]}" "$python" "$work/tests/system/wayland_probe.py" "$@"; }
# keys WTYPE_ARGS...: the virtual keyboard types them; it is new to the game each time, so it
# waits a moment for the game to take its key map before the first key.
keys() { timeout 20 "${as_player[@]}" wtype -s 300 "$@"; }

# setpriv and env exec, so each process id is the program's own.
"${as_player[@]}" dbus-daemon --session --nofork --address="unix:path=$runtime/bus" \
  >"$work/dbus.log" 2>&1 &
dbus_pid=$!
wait_until 10 "the session bus" test -S "$runtime/bus"
"${as_player[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway --config "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
sway_up() {
  kill -0 "$sway_pid" 2>/dev/null || { cat "$work/sway.log" >&2; fail "sway ended at its start"; }
  [[ -S "$runtime/wayland-1" ]] && sway_msg -t get_version >/dev/null 2>&1
}
wait_until 20 "sway to start" sway_up
# A seat's keyboard, as a real one has: each wtype below brings a virtual keyboard of its own,
# and when the last keyboard goes the seat loses its keyboard, so the window loses the focus and
# its menu closes. This one only holds the seat's keyboard until it is stopped.
"${as_player[@]}" wtype -s 3600000 -k Shift_L &
keyboard_pid=$!
# Started before the game, so the game finds it at once.
probe a11y-bus || fail "the accessibility bus does not start"
say "sway $(sway_msg -t get_version | sed -n 's/.*"human_readable": "\([^"]*\)".*/\1/p')" \
  "headless at 1280×1024, user $player, runtime folder $runtime"

# --- Helpers on the running game -----------------------------------------------------------
game_running() { [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; }

start_game() {
  "${as_player[@]}" QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$work/game/zunoria" 2>"$work/stderr.$1" >/dev/null &
  game_pid=$!
}

# views: the game's views in sway's tree, a line each (wayland_probe.py views).
views() { sway_msg -t get_tree | "$python" "$work/tests/system/wayland_probe.py" views "$game_pid"; }

# view_field LINE NAME: one NAME=value of a views line.
view_field() { sed -E "s/.*(^| )$2=(\"[^\"]*\"|[^ ]*).*/\2/" <<<"$1"; }

main_view() {
  game_running || fail "the game ended by itself"
  main=$(views | grep -m1 "^title=\"$game_name\" ") || return 1
  win_x=$(view_field "$main" x) win_y=$(view_field "$main" y)
  win_w=$(view_field "$main" w) win_h=$(view_field "$main" h)
}

# field NAME: a control's content, read through AT-SPI (verdict, digits, countdown, answer).
field() { probe fields | sed -n "s/^$1=//p"; }
field_is() { [[ $(field "$1") == "$2" ]]; }
field_differs() { [[ $(field "$1") != "$2" ]]; }

screenshot() { timeout 20 "${as_player[@]}" grim -t ppm "$work/shots/$1.ppm"; }

settings_file() {
  local f
  for f in "$work/game/zunoria.ini" "$work/home/config/zunoria/zunoria.ini"; do
    [[ -f "$f" ]] && { echo "$f"; return; }
  done
  return 1
}
# stored FILE: the settings file's keys and values on one line.
stored() { tr -d '\r' <"$1" | grep '=' | paste -sd ' '; }

game_ended() { ! game_running; }

# close_game: closes the window from the compositor as its close box would, and waits for the
# game to end of itself.
close_game() {
  sway_msg "[pid=$game_pid] kill" >/dev/null || fail "swaymsg could not close the window"
  wait_until 15 "the game to end after its window was closed" game_ended
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  ((status == 0)) || fail "the game ended with status $status after its window was closed"
}

# --- First session: a new player -----------------------------------------------------------
say "first session, no settings file"
start_game first
wait_until 30 "the game's window" main_view

title=$(view_field "$main" title) shown_id=$(view_field "$main" app_id)
[[ $title == "\"$game_name\"" ]] || fail "window title $title, not $game_name"
[[ $shown_id == "$app_id" ]] || fail "application id $shown_id, not the desktop entry's $app_id"
((win_w == client_width && win_h == client_height)) ||
  fail "client area ${win_w}×${win_h}, not ${client_width}×${client_height}"
# sway floats a toplevel whose least and greatest sizes agree (the resize comes at the end).
[[ $(view_field "$main" type) == floating_con ]] ||
  fail "sway tiles the window, so it announces itself as resizable: $main"
pass "window: title $game_name, app id $app_id, client area ${win_w}×${win_h}, floating"

wait_until 20 "the game's controls through AT-SPI" field_is verdict "$instruction"
digits=$(field digits)
[[ $digits =~ ^[1-9]{4}$ ]] || fail "the question reads '$digits', not four digits"
[[ $(field answer) == "" ]] || fail "the answer box is not empty at the start"
answer=$(probe solve "$digits")
if [[ -z $answer ]]; then
  # The one question without an answer: Next, through the focus chain answer → Check → Next.
  keys -k Tab -k Tab -k Return
  wait_until 10 "a new question after 次>" field_differs digits "$digits"
  digits=$(field digits)
  answer=$(probe solve "$digits")
fi
keys "$answer" -k Return
wait_until 10 "the verdict of $answer" field_is verdict "正解"
[[ $(field answer) == "$answer" ]] || fail "the answer box holds '$(field answer)', not '$answer'"
keys -k Return
wait_until 10 "the next question after Enter" field_is verdict "$instruction"
next_digits=$(field digits)
[[ $next_digits =~ ^[1-9]{4}$ && $(field answer) == "" ]] ||
  fail "Enter after 正解 left the question '$next_digits' and the answer '$(field answer)'"
pass "typed: $digits → $answer gives 正解; Enter deals the next question $next_digits"

# popup_shown NAME: takes screenshot NAME and compares it with the one before the popup; true
# once anything changed, leaving the verdict in placement and placement_status.
popup_shown() {
  screenshot "$1" || return 1
  placement_status=0
  placement=$("$python" "$work/tests/system/wayland_probe.py" popup "$work/shots/before-$1.ppm" \
    "$work/shots/$1.ppm" "$win_x" "$win_y" "$win_w" "$win_h") || placement_status=$?
  ((placement_status != 2))
}

# open_menu NAME: F10, then waits for the menu to show (screenshots NAME).
open_menu() {
  main_view
  screenshot "before-$1"
  keys -k F10
  wait_until 10 "the menu to open after F10" popup_shown "$1"
  # One more look once the menu has surely finished drawing.
  sleep 0.5
  popup_shown "$1"
}

open_menu menu
((placement_status == 0)) || fail "F10: the menu is not attached to the window: $placement"
pass "F10 opens the menu attached to the window: $placement"

# key_args ITEM [GREYED]: wtype's arguments for the arrow keys that select ITEM in the menu F10
# opened, the items in GREYED greyed (see menu_keys).
key_args() {
  local key
  for key in $(menu_keys "$1" keyboard "${@:2}"); do printf -- '-k %s ' "$key"; done
}
# What the menu greys while a time attack runs, and after one has begun.
greyed_in_attack=$(fact attack.greyed)
readonly greyed_in_attack
# shellcheck disable=SC2046 # one word a key
keys $(key_args mTimeA) -k Return
countdown_seen=()
countdown_last=""
digits_in_lead_in=""
# record_countdown: notes every new value of the countdown, and whether the digits showed
# during the lead-in; true once the minute is under way.
record_countdown() {
  local now_fields now digits_now
  now_fields=$(probe fields)
  now=$(sed -n 's/^countdown=//p' <<<"$now_fields")
  digits_now=$(sed -n 's/^digits=//p' <<<"$now_fields")
  if [[ $now =~ ^[0-9]+$ && $now != "$countdown_last" ]]; then
    countdown_seen+=("$now")
    countdown_last=$now
    ((now > lead_in)) || digits_in_lead_in+=$digits_now
  fi
  [[ $now == $((attack_seconds - 1)) ]]
}
wait_until $((lead_in + 7)) "the time attack's countdown to reach $((attack_seconds - 1))" record_countdown
# Each value below the one before it on the attack's counter, where the lead-in's 3 2 1 stand
# for 63 62 61 above the minute's 60 59; a loaded machine may let a poll miss one.
expected_countdown="$(seq -s ' ' "$lead_in" -1 1) $attack_seconds $((attack_seconds - 1))"
previous=$((lead_in + attack_seconds + 1))
for value in "${countdown_seen[@]}"; do
  counter=$value
  ((value > lead_in)) || counter=$((attack_seconds + value))
  ((counter < previous)) || fail "the countdown showed ${countdown_seen[*]}, not $expected_countdown"
  previous=$counter
done
((countdown_seen[0] <= lead_in && ${#countdown_seen[@]} >= 3)) ||
  fail "the countdown showed ${countdown_seen[*]}, not $expected_countdown"
[[ -z $digits_in_lead_in ]] || fail "the digits showed during the lead-in: $digits_in_lead_in"
attack_digits=$(field digits)
[[ $attack_digits =~ ^[1-9]{4}$ ]] || fail "no question in the minute: '$attack_digits'"
pass "F10 $(menu_keys mTimeA keyboard) Return starts the time attack: countdown ${countdown_seen[*]}, digits hidden in the" \
  "lead-in, question $attack_digits in the minute"

# The about box, titled as its menu item.
about_view() { views | grep -m1 "^title=\"$about_title\" "; }
about_closed() { ! about_view >/dev/null; }
open_menu about-menu
# shellcheck disable=SC2046
keys $(key_args mver "$greyed_in_attack") -k Return
wait_until 10 "the about box" about_view >/dev/null
about=$(about_view)
about_x=$(view_field "$about" x) about_y=$(view_field "$about" y)
about_w=$(view_field "$about" w) about_h=$(view_field "$about" h)
main_view
centre_x=$((about_x + about_w / 2)) centre_y=$((about_y + about_h / 2))
((centre_x >= win_x && centre_x < win_x + win_w && centre_y >= win_y && centre_y < win_y + win_h)) ||
  fail "the about box ${about_w}×${about_h} at $about_x,$about_y is not over the main window" \
    "${win_w}×${win_h} at $win_x,$win_y"
[[ $(view_field "$about" focused) == 1 ]] || fail "the about box does not have the focus: $about"
keys -k Return
wait_until 10 "the about box to close after Return" about_closed
main_view || fail "the main window went with the about box"
pass "about box: ${about_w}×${about_h} at $about_x,$about_y over the main window at" \
  "$win_x,$win_y, focused; Return closes it"

# 表示の大きさ 150 %, the second of its items: the window grows at once by half, and floats as a
# window of a fixed size still.
grown() {
  main_view || return 1
  content_w=$(view_field "$main" content_w) content_h=$(view_field "$main" content_h)
  ((content_w == grown_width && content_h == grown_height))
}
open_menu size-menu
# shellcheck disable=SC2046
keys $(key_args mSize "$greyed_in_attack") -k Right -k Down -k Return
wait_until 10 "the window at 150 %, ${grown_width}×${grown_height}" grown
[[ $(view_field "$main" type) == floating_con ]] || fail "at 150 % sway tiles the window: $main"
pass "表示の大きさ 150 % makes the client area ${content_w}×${content_h} at once, still floating"

close_game
settings=$(settings_file) || fail "closing the window wrote no settings file"
for key in XPOS YPOS MAX; do
  [[ $(ini_value "$settings" "$key") =~ ^-?[0-9]+$ ]] ||
    fail "$settings lacks a whole $key: $(cat -A "$settings")"
done
[[ $(ini_value "$settings" Size) == 150 ]] || fail "the display size was not kept: $(stored "$settings")"
pass "swaymsg kill runs the closing step: $(stored "$settings")"

# --- Second session: a stored position ------------------------------------------------------
# A Wayland client cannot learn where its window is, so the stored position must survive. The
# best count is left out, so that the closing step has something to write: the count it read,
# none, stored as 0.
sed -i -e "s/^XPOS=[^\r]*/XPOS=$stored_xpos/" -e "s/^YPOS=[^\r]*/YPOS=$stored_ypos/" -e "/^MAX=/d" \
  "$settings"
# On an output of twice the density the window keeps its size in logical pixels, the stored
# display size's.
sway_msg "output * scale 2" >/dev/null || fail "sway could not scale its output"
say "second session on an output of scale 2, stored XPOS=$stored_xpos YPOS=$stored_ypos, no MAX, Size=150"
start_game second
wait_until 30 "the game's window" main_view
((win_w == grown_width && win_h == grown_height)) ||
  fail "at scale 2 the client area is ${win_w}×${win_h} logical pixels, not ${grown_width}×${grown_height}"
wait_until 20 "the game's controls through AT-SPI" field_is verdict "$instruction"
# Last, as sway keeps the larger frame round the window: a resize must not change the window.
sway_msg "[pid=$game_pid] resize set 400 300" >/dev/null
sleep 0.5
main_view
((win_w == grown_width && win_h == grown_height)) ||
  fail "a resize to 400×300 made the client area ${win_w}×${win_h}"
pass "at scale 2 the client area is ${grown_width}×${grown_height} logical pixels at 150 %; asked" \
  "for 400×300, it stays ${win_w}×${win_h}: not resizable"
close_game
[[ $(ini_value "$settings" MAX) == 0 ]] ||
  fail "closing the window did not write MAX=0: $(stored "$settings")"
[[ $(ini_value "$settings" XPOS) == "$stored_xpos" && $(ini_value "$settings" YPOS) == "$stored_ypos" ]] ||
  fail "the stored position was not kept: $(stored "$settings")"
pass "closing keeps the stored position and writes the best count: $(stored "$settings")"

# --- What the game said ---------------------------------------------------------------------
# Qt's Wayland plugin warns when a popup has no parent it can be placed against, or when it is
# shown without the serial of an input event, which the compositor needs to grant it the input.
said=$(cat "$work"/stderr.*)
warnings=$(grep -iE 'popup|parent|serial' <<<"$said" || true)
[[ -z $warnings ]] || fail "Qt Wayland warnings in the game's standard error:"$'\n'"$warnings"
if [[ -n $said ]]; then
  pass "no Qt Wayland warning about a popup's parent or a serial; the game said:"
  sed 's/^/  /' <<<"$said"
else
  pass "no Qt Wayland warning about a popup's parent or a serial; the game said nothing"
fi
say "PASSED in $((SECONDS - lib_started)) s"
