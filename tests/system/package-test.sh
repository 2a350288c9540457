#!/usr/bin/env bash
# The packager's and the player's view of the Debian package: builds it, checks it with lintian
# (no error, no warning), installs it with apt, checks the Debian layout (the game in /usr/games,
# manual pages, changelog, copyright), the metadata and the installed command line, plays two
# short sessions as an ordinary user under Xvfb and one as root (each closed through the popup
# menu's Exit), checks that the settings went to the user's ~/.config, survive from one run to
# the next, and that root's run wrote nothing under /usr, then purges the package and checks
# that nothing of it is left under /usr.
# Each session has a session bus of its own, started here and given to the game, so that nothing
# the game's libraries would otherwise launch for themselves (dbus-launch's autolaunched bus)
# outlives it; the test ends every process it started, the buses and what they started included.
# It also installs the game from a build of the play preset with `cmake --install --prefix`
# (configured without the test tools) and checks that this holds the package's files, checks
# the installed binary with hardening-check (Debian's hardening flags and -fcf-protection) and
# lintian's output for hardening tags, and configures with BUILD_TESTING=OFF without GoogleTest.
# Needs root (it installs a package and creates a user); says SKIPPED and exits 77 otherwise.
# Usage: tests/system/package-test.sh [BUILD_DIR]   (default build/release, as ./test.sh builds it)
source "$(dirname "$0")/../../scripts/lib.sh"

readonly package=zunoria
readonly executable=/usr/games/zunoria
readonly player=zunoria-player
readonly icon_sizes=(16 32 48 64 128 256)
# A point of the main window's background in window pixels: in the button row, between the
# Check and Next buttons, where no control would take the right click for itself.
readonly background_x=105 background_y=100
# Where the second session is told to open, in the settings file's twips.
readonly stored_xpos=1500 stored_ypos=1200 stored_max=7

need_root "it installs the Debian package and creates a user"

build_dir=$(realpath -m "${1:-build/release}")
[[ -f "$build_dir/CPackConfig.cmake" ]] ||
  fail "$build_dir holds no CPack configuration; configure and build it first (./test.sh)"
need_tools cmake cpack apt-get dpkg-deb dpkg-query dpkg-parsechangelog lintian appstreamcli \
  desktop-file-validate strace Xvfb xdotool dbus-daemon setpriv useradd userdel file timeout \
  hardening-check c++ readelf objdump
case $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true) in
  "" | not-installed | config-files) ;;
  *) fail "$package is already installed; remove it first (apt-get purge $package)" ;;
esac

work=$(mktemp -d /tmp/zunoria-package-test.XXXXXX)
# apt reads the package as its own unprivileged user.
chmod 755 "$work"
xvfb_pid=""
game_pid=""
bus_pid=""
package_touched=0
player_created=0
# Root's own settings and records, if any, are set aside for the root session and put back
# afterwards.
root_home=$(getent passwd root | cut -d: -f6)
root_config=$root_home/.config/zunoria
root_config_saved=0
root_data=$root_home/.local/share/zunoria
root_data_saved=0

# descendants PID: the processes below PID, children first.
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1"); do
    echo "$child"
    descendants "$child"
  done
}

running() { [[ $(ps -o stat= -p "$1" 2>/dev/null) == [^Z]* ]]; }

# stop PID...: asks each process to end, then insists; reaps those that are this shell's own.
stop() {
  local pid left
  kill "$@" 2>/dev/null || true
  for _ in {1..25}; do
    left=0
    for pid in "$@"; do running "$pid" && left=1; done
    ((left)) || break
    sleep 0.2
  done
  kill -KILL "$@" 2>/dev/null || true
  for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
  return 0
}

# The processes that still run as the player (ended ones wait only to be reaped).
player_processes() { user_processes "$player"; }

cleanup() {
  set +e
  [[ -n "$game_pid" ]] && stop_game
  [[ -n "$bus_pid" ]] && stop_bus
  if ((player_created)); then
    for pid in $(player_processes); do
      say "stopping a leftover process of $player: $(ps -o args= -p "$pid")"
      stop "$pid"
    done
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
  if ((root_config_saved)); then
    rm -rf "$root_config"
    mv "$work/root-config" "$root_config"
  fi
  if ((root_data_saved)); then
    rm -rf "$root_data"
    mv "$work/root-data" "$root_data"
  fi
  rm -rf "$work"
}
on_exit cleanup


# --- Build the package -------------------------------------------------------------------
say "building the package from $build_dir"
(cd "$build_dir" && timeout 900 cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/deb/"$package"_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one ${package}_*.deb, got: ${debs[*]}"
deb=${debs[0]}
depends=$(dpkg-deb --field "$deb" Depends)
for needed in fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libsqlite3-0; do
  [[ ",$depends," =~ [,\ ]${needed}[,\ ] ]] || fail "Depends lacks $needed: $depends"
done
# The application id is the one the build wrote into the package: the desktop entry's name.
mapfile -t entries < <(dpkg-deb --fsys-tarfile "$deb" | tar -t |
  sed -n 's|^\./usr/share/applications/\(.*\)\.desktop$|\1|p')
[[ ${#entries[@]} -eq 1 ]] || fail "expected one desktop entry in the package, got: ${entries[*]}"
app_id=${entries[0]}
package_version=$(dpkg-deb --field "$deb" Version)
game_version=${package_version%-*}
say "built $(basename "$deb") for $app_id; Depends: $depends"

# lintian reads the package as an ordinary user would: it advises against running as root.
# Its hardening tags are partly of the info level, so that level is shown too, and none of them
# may be overridden.
! grep hardening- packaging/lintian-overrides >&2 || fail "the lintian overrides hide hardening tags"
setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/nonexistent \
  lintian --fail-on error,warning --display-level '>=info' "$deb" \
  >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
if grep -E '^[EW]: ' "$work/lintian.log" >&2; then fail "lintian reports errors or warnings"; fi
if grep -E '^[A-Z]: [^ ]+: hardening-' "$work/lintian.log" >&2; then fail "lintian reports hardening tags"; fi
say "lintian: no error, no warning, no hardening tag"

# --- Hardening ---------------------------------------------------------------------------
# Debian 12's C start files (glibc's Scrt1.o, crti.o, crtn.o) are built without control-flow
# protection, and the linker marks a program as protected only when every object in it is; so
# on such a system no program can carry the mark, however its own code is compiled. There the
# game's own code is checked instead: its main function begins with the landing pad that
# -fcf-protection puts at each function's entry.
start_file=$(c++ -print-file-name=Scrt1.o)
if readelf -n "$start_file" | grep -q 'x86 feature: .*IBT'; then
  cfi_by_mark=1
else
  cfi_by_mark=0
  objdump -d --disassemble=main "$build_dir/app/zunoria" | grep -A1 '<main>:' | grep -q endbr64 ||
    fail "the game's main function has no landing pad: not built with -fcf-protection"
fi

# check_hardening BINARY: hardening-check's report on BINARY has no "no" (but the one above).
check_hardening() {
  local report refused
  report=$(hardening-check "$1" 2>&1) || true
  refused=$(grep -E ':  *no\b' <<<"$report" || true)
  ((cfi_by_mark)) || refused=$(grep -v '^ *Control flow integrity:' <<<"$refused" || true)
  [[ -z $refused ]] || { echo "$report" >&2; fail "hardening-check finds $1 unprotected"; }
  [[ $report == *"Stack protected: yes"* && $report == *"Immediate binding: yes"* ]] ||
    { echo "$report" >&2; fail "hardening-check reports no stack protector or no immediate binding on $1"; }
}

# --- Install from the play build --------------------------------------------------------
# The game alone, configured as the README's install command does it, with the test tools out
# of reach: neither this nor a configuration with BUILD_TESTING=OFF may need them.
no_test_tools=(--no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
cmake -S . -B "$work/no-tests" -DBUILD_TESTING=OFF "${no_test_tools[@]}" >"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log" >&2; fail "configuring with BUILD_TESTING=OFF needs the test tools"; }
say "building the play preset in $work/play"
{ cmake --preset play -B "$work/play" "${no_test_tools[@]}" &&
  cmake --build "$work/play" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" &&
  cmake --install "$work/play" --prefix "$work/prefix"; } >"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log" >&2; fail "the play build does not build and install"; }
# The same files as the package, which the checks below go through one by one.
diff <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./usr/\(.*[^/]\)$|\1|p' | sort) \
  <(cd "$work/prefix" && find . ! -type d | sed 's|^\./||' | sort) >"$work/files.diff" ||
  { cat "$work/files.diff" >&2; fail "the play build installs other files than the package (< package, > install)"; }
installed_game=$work/prefix/games/zunoria
[[ $("$installed_game" --version) == "zunoria $game_version" ]] ||
  fail "$installed_game --version does not say zunoria $game_version"
grep -qx "Exec=$installed_game" "$work/prefix/share/applications/$app_id.desktop" ||
  fail "the installed desktop entry does not start $installed_game"
check_hardening "$installed_game"
say "the play build installs the package's $(find "$work/prefix" ! -type d | wc -l) files into a" \
  "prefix, hardened; neither it nor BUILD_TESTING=OFF needs the test tools"
rm -rf "$work/play" "$work/no-tests"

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
if ! desktop-file-validate "$desktop_entry" >"$work/validate.log" 2>&1 || [[ -s "$work/validate.log" ]]; then
  cat "$work/validate.log" >&2
  fail "$desktop_entry does not validate"
fi
for net in --no-net ""; do
  # shellcheck disable=SC2086 # the empty option is no option
  appstreamcli validate --strict $net "$metainfo" >"$work/validate.log" 2>&1 ||
    { cat "$work/validate.log" >&2; fail "appstreamcli validate ${net:-(with network)} fails"; }
done
! grep -Eq 'https?://' "$desktop_entry" "$metainfo" ||
  fail "the desktop entry or the metadata points at a web site: $(grep -Eho 'https?://[^<" ]*' "$desktop_entry" "$metainfo")"

# The Debian layout: the game in /usr/games, where the desktop entry starts it.
file -b "$executable" | grep -q '^ELF' || fail "$executable is no executable"
check_hardening "$executable"
if ((cfi_by_mark)); then
  say "hardening-check: no \"no\" on $executable"
else
  say "hardening-check: no \"no\" on $executable but control flow integrity, which no program" \
    "linked with this system's start files can carry; the game's own code has -fcf-protection"
fi
[[ $(dpkg-query -L "$package" | grep -c '/bin/') -eq 0 ]] ||
  fail "the package installs into a bin folder: $(dpkg-query -L "$package" | grep /bin/)"
[[ $(sed -n 's/^Exec=//p' "$desktop_entry") == "$executable" &&
  $(sed -n 's/^TryExec=//p' "$desktop_entry") == "$executable" ]] ||
  fail "the desktop entry does not start $executable: $(grep -E '^(Try)?Exec=' "$desktop_entry")"
for page in /usr/share/man/man6/zunoria.6.gz /usr/share/man/ja/man6/zunoria.6.gz; do
  gzip -t "$page" 2>/dev/null || fail "no compressed manual page $page"
  zcat "$page" | grep -q "^\.TH ZUNORIA 6 .*\"zunoria $game_version\"" ||
    fail "$page is not the section 6 page of zunoria $game_version"
done
# The game's translations, which it finds relative to /usr/games.
qm=/usr/share/zunoria/translations/zunoria_en.qm
file -b "$qm" 2>/dev/null | grep -q '^Qt Translation file' || fail "no English translation $qm"
docs=/usr/share/doc/$package
changelog_version=$(zcat "$docs/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version 2>&1) ||
  fail "$docs/changelog.Debian.gz is no Debian changelog: $changelog_version"
[[ $changelog_version == "$package_version" ]] ||
  fail "the changelog's newest entry is $changelog_version, the package $package_version"
head -n1 "$docs/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "$docs/copyright is not in the machine-readable format"

# The installed command line, with no display: none is needed for these.
version_line=$(env -u DISPLAY -u WAYLAND_DISPLAY "$executable" --version) ||
  fail "$executable --version failed"
[[ $version_line == "zunoria $game_version" ]] ||
  fail "$executable --version says '$version_line', the package is $package_version"
env -u DISPLAY -u WAYLAND_DISPLAY "$executable" --help | grep -q '^Usage: zunoria' ||
  fail "$executable --help prints no usage"
# Under English, the installed translation speaks English alone.
english_help=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=en LANG=en_US.UTF-8 "$executable" --help)
[[ $english_help == "Usage: zunoria [OPTION]"* && $english_help != *使い方* ]] ||
  fail "$executable --help under English says: $english_help"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
  "$executable" --no-such-option >"$work/out.log" 2>"$work/err.log" || status=$?
if ((status != 2)) || [[ -s "$work/out.log" ]] ||
  ! grep -q 'unknown option: --no-such-option' "$work/err.log"; then
  fail "an unknown option gave status $status: $(cat "$work/out.log" "$work/err.log")"
fi
say "installed: $executable ($version_line), manual pages, changelog $changelog_version, copyright"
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
say "screen: Xvfb on $DISPLAY"

# game_pid is the process the session started (the game, or strace with the game as its
# child); window_pid is the game's own process, whose end is the session's end.
game_running() { [[ -n "$window_pid" ]] && running "$window_pid"; }

find_window() {
  game_running || { cat "$work/game.log" >&2; fail "the game ended before its window showed"; }
  window=$(xdotool search --onlyvisible --name "^$(fact name)\$" 2>/dev/null | head -n1)
  [[ -n "$window" ]]
}

visible_game_windows() { xdotool search --onlyvisible --pid "$window_pid" 2>/dev/null | wc -l; }

popup_open() { (($(visible_game_windows) > 1)); }

game_ended() { ! game_running; }

# The game's own process under strace, whose child it is.
traced_game_started() {
  running "$game_pid" || { cat "$work/game.log" >&2; fail "the traced game ended at once"; }
  window_pid=$(pgrep -P "$game_pid" | head -n1)
  [[ -n "$window_pid" ]]
}

# The processes strace still traces: whatever the game started that is still running.
tracees() {
  local status
  for status in /proc/[0-9]*/status; do
    awk -v tracer="$game_pid" '$1 == "TracerPid:" && $2 == tracer { found = 1 } END { exit !found }' \
      "$status" 2>/dev/null && { status=${status#/proc/}; echo "${status%/status}"; }
  done
  return 0
}

trace_ended() { ! running "$game_pid"; }

# stop_game: ends the session's processes: under strace, the game and all it started first, so
# that none is left running untraced when strace goes.
stop_game() {
  # shellcheck disable=SC2046 # one process id a word
  [[ $window_pid == "$game_pid" ]] || stop "$window_pid" $(tracees)
  stop "$game_pid"
  game_pid="" window_pid=""
}

bus_up() {
  running "$bus_pid" || { cat "$work/bus.log" >&2; fail "the session bus ended at its start"; }
  [[ -S $bus_socket ]]
}

# start_bus DIR COMMAND...: a session bus of the session's own at DIR/bus, run by COMMAND (which
# ends in the daemon, as setpriv and env do); its address is then in bus_address.
start_bus() {
  bus_socket=$1/bus
  bus_address=unix:path=$bus_socket
  shift
  rm -f "$bus_socket"
  "$@" dbus-daemon --session --nofork --address="$bus_address" >"$work/bus.log" 2>&1 &
  bus_pid=$!
  wait_until 10 "the session bus" bus_up
}

# stop_bus: ends the bus and the services it started for the game (the accessibility bus).
stop_bus() {
  # shellcheck disable=SC2046 # one process id a word
  stop "$bus_pid" $(descendants "$bus_pid")
  bus_pid=""
}

# play_session COMMAND...: starts the installed game with COMMAND (which ends in the game's
# executable, or runs it as its child), waits for its window, closes it with the popup menu's
# Exit and waits for the game's own process to end.
play_session() {
  "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  window_pid=$game_pid
  [[ $1 != strace ]] || wait_until 10 "the traced game to start" traced_game_started
  wait_until 30 "the game's window" find_window
  say "window $window is up: $(xdotool getwindowgeometry "$window" | tr -s '\n ' ' ')"
  window_geometry=$(xdotool getwindowgeometry --shell "$window")
  # A moment for the window to take input after it is mapped.
  sleep 1
  xdotool mousemove --window "$window" "$background_x" "$background_y" click 3
  wait_until 10 "the popup menu to open" popup_open
  # shellcheck disable=SC2046 # one word a key
  xdotool key $(menu_keys mend) Return
  wait_until 15 "the game to end after Exit" game_ended
  if [[ $window_pid != "$game_pid" ]]; then
    # strace ends with the last process it traces: one still there outlived the game.
    for _ in {1..25}; do
      trace_ended && break
      sleep 0.2
    done
    trace_ended ||
      fail "the game left processes running: $(for pid in $(tracees); do ps -o args= -p "$pid"; done)"
  fi
  local status=0
  wait "$game_pid" || status=$?
  game_pid="" window_pid=""
  ((status == 0)) || { cat "$work/game.log" >&2; fail "the game ended with status $status"; }
}

# The player's session, on a session bus of its own: setpriv keeps the game's own process id,
# so the test can watch it. Once the bus is gone, nothing the session started as the player may
# be left (a reused player may have had processes before).
play_as_player() {
  local as_player=(setpriv --reuid="$player" --regid="$player" --init-groups --reset-env
    env XDG_RUNTIME_DIR="$runtime_dir")
  local before left
  before=$(player_processes)
  start_bus "$runtime_dir" "${as_player[@]}"
  play_session "${as_player[@]}" DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$bus_address" \
    QT_QPA_PLATFORM=xcb "$executable"
  stop_bus
  for _ in {1..10}; do
    left=$(player_processes | grep -vxF -e "$before" || true)
    [[ -z $left ]] && return
    sleep 0.2
  done
  fail "left running as $player after the session: $(for pid in $left; do ps -o args= -p "$pid"; done)"
}

# setting KEY: the value stored under KEY in the player's settings file.
setting() { tr -d '\r' <"$settings" | sed -n "s/^$1=//p"; }

check_settings() {
  [[ -f "$settings" ]] || fail "no settings file at $settings"
  [[ $(stat -c %U "$settings") == "$player" ]] || fail "$settings does not belong to $player"
  for key in XPOS YPOS MAX; do
    [[ $(setting "$key") =~ ^-?[0-9]+$ ]] || fail "$settings lacks a whole $key: $(cat -A "$settings")"
  done
  [[ ! -e ${executable%/*}/zunoria.ini ]] || fail "the installed game wrote its settings beside itself"
}

say "first run as $player"
play_as_player
check_settings
say "settings after the first run: $(tr -d '\r' <"$settings" | tr '\n' ' ')"

# The second run must open where the file says and carry the best count through to its close.
sed -i -e "s/^XPOS=[^\r]*/XPOS=$stored_xpos/" -e "s/^YPOS=[^\r]*/YPOS=$stored_ypos/" \
  -e "s/^MAX=[^\r]*/MAX=$stored_max/" "$settings"
say "second run as $player"
play_as_player
eval "$window_geometry"
((X == stored_xpos / 15 && Y == stored_ypos / 15)) ||
  fail "the second run opened at $X,$Y rather than at the stored $((stored_xpos / 15)),$((stored_ypos / 15))"
check_settings
[[ $(setting MAX) == "$stored_max" ]] || fail "the best count $stored_max was not kept: MAX=$(setting MAX)"
[[ $(setting XPOS) == "$stored_xpos" && $(setting YPOS) == "$stored_ypos" ]] ||
  fail "the position was not kept: XPOS=$(setting XPOS) YPOS=$(setting YPOS)"
say "settings after the second run: $(tr -d '\r' <"$settings" | tr '\n' ' ')"

# --- Root's session ----------------------------------------------------------------------
# Root may write anywhere, /usr/games included; the installed game must still keep its settings
# in root's ~/.config. strace records every change the game makes to a file or folder.
if [[ -e $root_config ]]; then
  mv "$root_config" "$work/root-config"
  root_config_saved=1
fi
if [[ -e $root_data ]]; then
  mv "$root_data" "$work/root-data"
  root_data_saved=1
fi
root_runtime=$work/runtime-root
install -d -m 700 "$root_runtime"
say "a run as root"
root_env=(env -i HOME="$root_home" USER=root LOGNAME=root PATH=/usr/sbin:/usr/bin:/sbin:/bin
  XDG_RUNTIME_DIR="$root_runtime")
# The bus is started outside the trace, so the trace holds the game and what it starts alone.
start_bus "$root_runtime" "${root_env[@]}"
play_session strace -f -qq -y -e trace=%file -o "$work/strace.log" "${root_env[@]}" \
  DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$bus_address" QT_QPA_PLATFORM=xcb "$executable"
stop_bus
root_settings=$root_config/zunoria.ini
[[ -f $root_settings ]] || fail "the run as root wrote no $root_settings"
for key in XPOS YPOS MAX; do
  tr -d '\r' <"$root_settings" | grep -Eq "^$key=-?[0-9]+$" ||
    fail "$root_settings lacks a whole $key: $(cat -A "$root_settings")"
done
# What changes files: opening for writing, creating, renaming, linking, removing, chmod/chown.
changes='^[0-9]+ +((open|openat|openat2|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_TMPFILE)|(mkdir|mkdirat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|rmdir|truncate|chmod|fchmodat|chown|lchown|fchownat|utimensat|mknod|mknodat)\()'
grep -E "$changes" "$work/strace.log" | grep -F "$root_config" >/dev/null ||
  fail "strace saw no write to $root_config, so its record cannot be trusted"
if grep -E "$changes" "$work/strace.log" | grep -F '/usr' >&2; then
  fail "the game run as root changed files under /usr (above)"
fi
say "root's settings: $(tr -d '\r' <"$root_settings" | tr '\n' ' '), nothing written under /usr"
[[ -f $root_data/records.sqlite3 ]] || fail "the run as root kept no records in $root_data"
rm -rf "$root_config" "$root_data"
if ((root_config_saved)); then
  mv "$work/root-config" "$root_config"
  root_config_saved=0
fi
if ((root_data_saved)); then
  mv "$work/root-data" "$root_data"
  root_data_saved=0
fi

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
left=$(find /usr -xdev -iname '*zunoria*' 2>/dev/null)
[[ -z $left ]] || fail "left under /usr after the purge: $left"
package_touched=0
say "PASSED: built, lintian-clean, installed ${#package_files[@]} files, ran twice as $player and" \
  "once as root, purged without a trace under /usr"
