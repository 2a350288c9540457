#!/usr/bin/env bash
# The player's view of the Debian package: builds it, installs it with apt, plays two short
# sessions as an ordinary user under Xvfb (each closed through the popup menu's Exit), checks
# that the settings went to the user's ~/.config and survive from one run to the next, then
# removes the package and checks that its files are gone.
# Needs root (it installs a package and creates a user); skips with a message otherwise.
# Usage: scripts/package-test.sh [BUILD_DIR]   (default build/release, as ./test.sh builds it)
set -euo pipefail
cd "$(dirname "$0")/.."

readonly package=zunoria
readonly player=zunoria-player
readonly icon_sizes=(16 32 48 64 128 256)
# A point of the main window's background in window pixels: in the button row, between the
# Check and Next buttons, where no control would take the right click for itself.
readonly background_x=105 background_y=100
# Where the second session is told to open, in the settings file's twips.
readonly stored_xpos=1500 stored_ypos=1200 stored_max=7

say() { echo "package-test: $*"; }
fail() {
  echo "package-test: FAILED: $*" >&2
  exit 1
}

if [[ $(id -u) -ne 0 ]]; then
  say "SKIPPED: needs root, as it installs the Debian package and creates a user" \
    "(run it as root: sudo $0 ${*})"
  exit 0
fi

build_dir=$(realpath -m "${1:-build/release}")
[[ -f "$build_dir/CPackConfig.cmake" ]] ||
  fail "$build_dir holds no CPack configuration; configure and build it first (./test.sh)"
for tool in cpack apt-get dpkg-deb dpkg-query Xvfb xdotool setpriv useradd userdel file timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh --test)"
done
case $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true) in
  "" | not-installed | config-files) ;;
  *) fail "$package is already installed; remove it first (apt-get purge $package)" ;;
esac

work=$(mktemp -d /tmp/zunoria-package-test.XXXXXX)
# apt reads the package as its own unprivileged user.
chmod 755 "$work"
xvfb_pid=""
game_pid=""
package_touched=0
player_created=0

cleanup() {
  set +e
  if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  if ((package_touched)) &&
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != not-installed ]]; then
    say "removing $package after a failure"
    DEBIAN_FRONTEND=noninteractive timeout 300 apt-get purge -y -qq "$package" >/dev/null 2>&1
  fi
  ((player_created)) && userdel --remove "$player" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds or the time is up.
wait_until() {
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.2
  done
}

# --- Build the package -------------------------------------------------------------------
say "building the package from $build_dir"
(cd "$build_dir" && timeout 900 cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/deb/"$package"_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one ${package}_*.deb, got: ${debs[*]}"
deb=${debs[0]}
depends=$(dpkg-deb --field "$deb" Depends)
for needed in fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6; do
  [[ ",$depends," =~ [,\ ]${needed}[,\ ] ]] || fail "Depends lacks $needed: $depends"
done
# The application id is the one the build wrote into the package: the desktop entry's name.
mapfile -t entries < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./usr/share/applications/\(.*\)\.desktop$|\1|p')
[[ ${#entries[@]} -eq 1 ]] || fail "expected one desktop entry in the package, got: ${entries[*]}"
app_id=${entries[0]}
say "built $(basename "$deb") for $app_id; Depends: $depends"

# --- Install -----------------------------------------------------------------------------
package_touched=1
say "installing it with apt-get"
# No recommends: the package's own Depends must be enough to run the game.
(cd "$work/deb" && DEBIAN_FRONTEND=noninteractive timeout 300 \
  apt-get install -y --no-install-recommends "./$(basename "$deb")") >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get could not install the package"; }
mapfile -t package_files < <(dpkg-query -L "$package" | while read -r f; do
  [[ -f "$f" ]] && echo "$f"
done)

desktop_entry=/usr/share/applications/$app_id.desktop
[[ -f "$desktop_entry" ]] || fail "no desktop entry at $desktop_entry"
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
[[ -f "$metainfo" ]] || fail "no AppStream metadata at $metainfo"
grep -q "<id>$app_id</id>" "$metainfo" || fail "$metainfo does not carry the id $app_id"
grep -q '<launchable type="desktop-id">'"$app_id"'.desktop</launchable>' "$metainfo" ||
  fail "$metainfo does not launch $app_id.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop_entry")
[[ $(command -v "$exec_name") == /usr/bin/zunoria ]] ||
  fail "the desktop entry's Exec=$exec_name does not find /usr/bin/zunoria on the PATH"
file -b /usr/bin/zunoria | grep -q '^ELF' || fail "/usr/bin/zunoria is no executable"
icon_name=$(sed -n 's/^Icon=//p' "$desktop_entry")
for size in "${icon_sizes[@]}"; do
  png=/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  file -b "$png" 2>/dev/null | grep -q "^PNG image data, $size x $size," ||
    fail "$png is not a $size x $size PNG: $(file -b "$png" 2>&1)"
done
file -b "/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" | grep -q SVG ||
  fail "no scalable icon $icon_name.svg"

# --- A player's sessions -----------------------------------------------------------------
if id -u "$player" >/dev/null 2>&1; then
  [[ $(id -u "$player") -ne 0 ]] || fail "user $player exists and is root"
  say "reusing user $player"
else
  useradd --create-home --user-group --shell /bin/sh "$player"
  player_created=1
  say "created user $player"
fi
player_home=$(getent passwd "$player" | cut -d: -f6)
settings=$player_home/.config/zunoria/zunoria.ini
rm -f "$settings"
runtime_dir=$work/runtime
install -d -m 700 -o "$player" -g "$(id -g "$player")" "$runtime_dir"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until 20 "Xvfb to start" test -s "$work/display"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

game_running() { [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; }

find_window() {
  game_running || { cat "$work/game.log" >&2; fail "the game ended before its window showed"; }
  window=$(xdotool search --onlyvisible --name '^Zunoria$' 2>/dev/null | head -n1)
  [[ -n "$window" ]]
}

visible_game_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l; }

popup_open() { (($(visible_game_windows) > 1)); }

game_ended() { ! game_running; }

# play_session: starts the installed game as the player, waits for its window, and closes it
# with the popup menu's Exit.
play_session() {
  # setpriv keeps the game's own process id, so the test can watch and stop it.
  setpriv --reuid="$player" --regid="$player" --init-groups --reset-env \
    env DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime_dir" QT_QPA_PLATFORM=xcb \
    /usr/bin/zunoria >"$work/game.log" 2>&1 &
  game_pid=$!
  wait_until 30 "the game's window" find_window
  say "window $window is up: $(xdotool getwindowgeometry "$window" | tr -s '\n ' ' ')"
  window_geometry=$(xdotool getwindowgeometry --shell "$window")
  # A moment for the window to take input after it is mapped.
  sleep 1
  xdotool mousemove --window "$window" "$background_x" "$background_y" click 3
  wait_until 10 "the popup menu to open" popup_open
  # Exit is the menu's last item: from no selection, Up wraps round to it.
  xdotool key Up Return
  wait_until 15 "the game to end after Exit" game_ended
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  ((status == 0)) || { cat "$work/game.log" >&2; fail "the game ended with status $status"; }
}

# setting KEY: the value stored under KEY in the player's settings file.
setting() { tr -d '\r' <"$settings" | sed -n "s/^$1=//p"; }

check_settings() {
  [[ -f "$settings" ]] || fail "no settings file at $settings"
  [[ $(stat -c %U "$settings") == "$player" ]] || fail "$settings does not belong to $player"
  for key in XPOS YPOS MAX; do
    [[ $(setting "$key") =~ ^-?[0-9]+$ ]] || fail "$settings lacks a whole $key: $(cat -A "$settings")"
  done
  [[ ! -e /usr/bin/zunoria.ini ]] || fail "the installed game wrote its settings into /usr/bin"
}

say "first run as $player"
play_session
check_settings
say "settings after the first run: $(tr -d '\r' <"$settings" | tr '\n' ' ')"

# The second run must open where the file says and carry the best count through to its close.
sed -i -e "s/^XPOS=[^\r]*/XPOS=$stored_xpos/" -e "s/^YPOS=[^\r]*/YPOS=$stored_ypos/" \
  -e "s/^MAX=[^\r]*/MAX=$stored_max/" "$settings"
say "second run as $player"
play_session
eval "$window_geometry"
((X == stored_xpos / 15 && Y == stored_ypos / 15)) ||
  fail "the second run opened at $X,$Y rather than at the stored $((stored_xpos / 15)),$((stored_ypos / 15))"
check_settings
[[ $(setting MAX) == "$stored_max" ]] || fail "the best count $stored_max was not kept: MAX=$(setting MAX)"
[[ $(setting XPOS) == "$stored_xpos" && $(setting YPOS) == "$stored_ypos" ]] ||
  fail "the position was not kept: XPOS=$(setting XPOS) YPOS=$(setting YPOS)"
say "settings after the second run: $(tr -d '\r' <"$settings" | tr '\n' ' ')"

kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""

# --- Removal -----------------------------------------------------------------------------
say "removing the package"
DEBIAN_FRONTEND=noninteractive timeout 300 apt-get purge -y "$package" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get could not remove the package"; }
[[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || echo not-installed) == \
  not-installed ]] || fail "dpkg still knows $package after the purge"
for f in "${package_files[@]}"; do
  [[ ! -e "$f" ]] || fail "$f is left after the purge"
done
package_touched=0
say "PASSED: built, installed ${#package_files[@]} files, ran twice as $player, removed cleanly"
