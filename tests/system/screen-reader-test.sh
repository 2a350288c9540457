#!/usr/bin/env bash
# The game played by ear, as a blind player plays it: a real Orca with a real speech server, on
# a display, a session bus and an accessibility bus of its own, in a Japanese locale, and the
# game driven by keys alone. What Orca spoke is read from its own speech log, line by line as it
# speaks, and checked in order: the question at the start, a wrong answer's verdict, a correct
# answer's verdict and the next question, F2, F10 and the menu's first item, the hint and the
# about box as what they are, and a time attack
# with three questions solved, in which every verdict and every new question is spoken and the
# countdown speaks only its marks, then the result.
# Needs root (it builds a locale of its own and runs system daemons) and the packages orca,
# speech-dispatcher, espeak-ng (scripts/install-deps.sh --test); without them it says so and exits
# with status 77 (skipped).
# Usage: tests/system/screen-reader-test.sh [BUILD_DIR]   (default build/release, as ./test.sh builds it)
source "$(dirname "$0")/../../scripts/lib.sh"

instruction=$(fact instruction) game_name=$(fact name)
lead_in=$(fact attack.lead_in) attack_seconds=$(fact attack.seconds)
readonly instruction game_name lead_in attack_seconds
# The countdown's spoken marks after its start, as the game chooses them: the half-way mark, the
# last ten seconds' 10, then 5 to 1.
readonly minute_marks=($((attack_seconds / 2)) 10 5 4 3 2 1)
# Every number the countdown speaks after the menu item, the lead-in's and those, as alternatives.
spoken_marks=$(seq -s '|' 1 "$lead_in")\|$(IFS='|' && echo "${minute_marks[*]}")
readonly spoken_marks
# How long Orca may take to speak after a key; it is slow only on a busy machine.
readonly speech_timeout=20

need_root "it needs a locale of its own and the system's daemons"
need_tools orca speech-dispatcher espeak-ng Xvfb openbox xdotool dbus-daemon localedef
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is missing (scripts/install-deps.sh --test)"
[[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]] ||
  fail "speech-dispatcher-espeak-ng is missing (scripts/install-deps.sh --test)"
[[ -d /usr/share/i18n/locales && -f /usr/share/i18n/locales/ja_JP ]] ||
  fail "the locale sources are missing (locales; scripts/install-deps.sh --test)"

build_dir=$(realpath -m "${1:-build/release}")
[[ -x "$build_dir/app/zunoria" ]] || fail "no game at $build_dir/app/zunoria; build it first (./test.sh)"
version=$("$build_dir/app/zunoria" --version | awk '{ print $2 }')
[[ -n $version ]] || fail "the game did not tell its version"

work=$(mktemp -d /tmp/zunoria-screen-reader-test.XXXXXX)
# Every process this run starts, and those the buses start for it, carry this in their
# environment, so the end of the run finds each of them by its id.
export ZUNORIA_SCREEN_READER_RUN=$work
pids=()
speech_log=$work/speech.log
heard=0 expected=0

# ours: the processes still running (not yet ended) that this run started, by id.
ours() {
  local environ pid state
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [[ $pid != "$$" && $pid != "$BASHPID" ]] || continue
    tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "ZUNORIA_SCREEN_READER_RUN=$work" || continue
    state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null) || continue
    [[ $state != Z ]] && echo "$pid"
  done
}

# stop PID: asks the process to end, then insists; waits for it to be gone (a child of this
# shell is reaped, another one is watched until it has ended).
stop() {
  local pid=$1 state
  [[ -n ${ZUNORIA_SCREEN_READER_DEBUG:-} ]] && say "$SECONDS s: stopping $pid $(ps -o comm= -p "$pid")"
  kill "$pid" 2>/dev/null || return 0
  for _ in {1..25}; do
    state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null) || break
    [[ $state == Z ]] && break
    sleep 0.2
  done
  state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null) && [[ $state != Z ]] &&
    kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
}

cleanup() {
  local status=$lib_status pid index
  # The game first, Orca next, then what they talked through, the display last.
  for ((index = ${#pids[@]} - 1; index >= 0; index--)); do stop "${pids[index]}"; done
  # What the buses started on their own: the registry, the accessibility bus, the synthesiser.
  for _ in 1 2; do
    for pid in $(ours); do stop "$pid"; done
  done
  for pid in $(ours); do
    say "could not stop $(ps -o args= -p "$pid")" >&2
    status=1
  done
  if ((status == 0)); then
    say "PASSED: $heard of $expected expected lines heard, in $((SECONDS - lib_started)) s"
  elif ((status != skipped && status != 130 && status != 143)); then
    if [[ -s $speech_log ]]; then
      echo "screen-reader-test: what Orca said:" >&2
      sed 's/^/  /' "$speech_log" >&2
    fi
    [[ -s $work/game.err ]] && { echo "screen-reader-test: the game's standard error:" >&2; sed 's/^/  /' "$work/game.err" >&2; }
    say "$heard of $expected expected lines heard" >&2
  fi
  if [[ -n ${ZUNORIA_SCREEN_READER_DEBUG:-} ]]; then
    mkdir -p "$ZUNORIA_SCREEN_READER_DEBUG" && cp "$work"/*.log "$work"/*.err "$ZUNORIA_SCREEN_READER_DEBUG"/
  fi
  rm -rf "$work"
  lib_status=$status
}
on_exit cleanup


# --- What Orca says -------------------------------------------------------------------------
# The log's lines are "SPEECH OUTPUT: 'text'"; spoken_after N prints the texts after line N,
# each with its line number.
spoken_after() {
  awk -v from="$1" 'NR > from && /^SPEECH OUTPUT: / {
    line = $0; sub(/^SPEECH OUTPUT: \047/, "", line); sub(/\047.*$/, "", line); print NR "\t" line }' \
    "$speech_log"
}
last_line=0 last_text=""
# hear WHAT PATTERN [SECONDS]: waits for a line after the last one heard whose text matches the
# extended regular expression PATTERN; counts it and remembers it.
hear() {
  local what=$1 pattern=$2
  expected=$((expected + 1))
  heard_within "${3:-$speech_timeout}" "$pattern" ||
    fail "Orca did not say $what (/$pattern/) after: ${last_text:-the start}"
  heard=$((heard + 1))
  say "heard $what: $last_text"
}
# heard_within SECONDS PATTERN: as hear, uncounted, and false when the time is up.
heard_within() {
  local deadline=$((SECONDS + $1)) pattern=$2 match
  while :; do
    match=$(spoken_after "$last_line" | P=$pattern awk -F '\t' '$2 ~ ENVIRON["P"] { print; exit }')
    [[ -n $match ]] && break
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
  last_line=${match%%$'\t'*}
  last_text=${match#*$'\t'}
}
# choose ITEM: in the open menu, Down until Orca speaks the item, then Return, as a blind player
# picks one; the item heard counts as a line.
choose() {
  local item=$1 tries
  expected=$((expected + 1))
  for ((tries = 0; tries < 12; tries++)); do
    key Down
    if heard_within 3 "^$item\\.?$"; then
      heard=$((heard + 1))
      say "heard the menu item $item: $last_text"
      key Return
      return
    fi
  done
  fail "Orca never said the menu item $item"
}
# The four digits in the last line heard, "問題 7 2 3 1" read back as 7231.
heard_question() { sed -E 's/.*問題 ([1-9]) ([1-9]) ([1-9]) ([1-9]).*/\1\2\3\4/' <<<"$last_text"; }
question_pattern='問題 [1-9] [1-9] [1-9] [1-9]'
# The instruction as a pattern: its brackets and operators stand for themselves.
instruction_pattern=$(sed 's/[][\.*^$+?(){}|/]/\\&/g' <<<"$instruction")

key() { xdotool key --clearmodifiers "$@"; }
type_text() { xdotool type --delay 60 -- "$1"; }
solve() { "$python" -c 'import sys; from make_ten import solve; print(solve(sys.argv[1]) or "")' "$1"; }
export PYTHONPATH=$PWD/tests/system

# --- The desktop ----------------------------------------------------------------------------
mkdir -p "$work/run" "$work/home" "$work/data/orca" "$work/config/speech-dispatcher" "$work/locale"
chmod 700 "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
# A Japanese desktop, from a locale built here rather than in the system's archive.
localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" 2>/dev/null ||
  fail "could not build the ja_JP.UTF-8 locale"
export LOCPATH=$work/locale LANGUAGE=ja
# This shell itself started before the locale existed and would only warn about it.
{ export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8; } 2>/dev/null
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_until 10 "the display" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"

dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/run/bus" 2>"$work/dbus.log" &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/run/bus
wait_until 10 "the session bus" test -S "$work/run/bus"
# The accessibility bus, announced on the session bus and the display as a desktop's is.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/atspi.log" &
pids+=($!)
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# Speech through espeak-ng into a sound driver that plays nothing, as no sound card is here.
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
DefaultModule "espeak-ng"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultLanguage "ja"
EOF
speech-dispatcher --run-single --timeout 0 --log-dir "$work" 2>"$work/speechd.err" &
pids+=($!)
wait_until 10 "the speech server" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

# Orca's speech logger, given a file: each line Orca speaks, written as it speaks it, on one line
# of the file even where the text has a line break.
cat >"$work/data/orca/orca-customizations.py" <<EOF
import logging


class _OneLine(logging.Formatter):
    def format(self, record):
        return super().format(record).replace("\\n", " ")


_spoken = logging.FileHandler("$speech_log", encoding="utf-8")
_spoken.setFormatter(_OneLine("%(message)s"))
logging.getLogger("speech").addHandler(_spoken)
EOF
: >"$speech_log"
# ZUNORIA_SCREEN_READER_DEBUG=DIR keeps Orca's debug log and the run's other logs there.
orca_debug=()
[[ -n ${ZUNORIA_SCREEN_READER_DEBUG:-} ]] && orca_debug=(--debug-file "$work/orca-debug.log")
orca --user-prefs "$work/data/orca" "${orca_debug[@]}" >"$work/orca.log" 2>&1 &
pids+=($!)
hear "Orca started" '.'
# Orca takes a moment to settle on the desktop before it follows a new window.
sleep 3

# The game, from a copy of its own so its settings file lands in the scratch folder.
cp "$build_dir/app/zunoria" "$work/zunoria"
"$work/zunoria" >"$work/game.out" 2>"$work/game.err" &
pids+=($!)

# --- Play -----------------------------------------------------------------------------------
hear "the window" "^$game_name"
hear "the answer box" '^解答'
hear "the instruction and the question" "$instruction_pattern。$question_pattern"
question=$(heard_question)

# A wrong answer: the question's digits multiplied, never 10.
type_text "$(sed 's/./&*/g; s/\*$//' <<<"$question")"
key Return
hear "a wrong answer's verdict" '不正解:'

# A correct answer, after passing by questions without one as a player would (Tab to 次>).
key ctrl+a BackSpace
while [[ -z $(solve "$question") ]]; do
  say "no answer for $question; next question"
  key Tab Tab Return
  hear "the next question" "$question_pattern"
  question=$(heard_question)
done
type_text "$(solve "$question")"
key Return
hear "the focus on 次>" '^次>'
hear "a correct answer's verdict" '(^|通知 )正解'
key Return
hear "the next question" "$question_pattern"
question=$(heard_question)

key F2
hear "the question again on F2" "$question_pattern"
[[ $(heard_question) == "$question" ]] || fail "F2 spoke $(heard_question), the question is $question"

key F10
hear "the menu" '(^|通知 )メニュー'
hear "the menu's first item" '^ﾀｲﾑｱﾀｯｸ開始'
# The hint, heard as the information it is; OK closes it.
choose ヒント
hear "the hint as a dialog" '^ヒント ダイアログ ヒント [0-9]+/[0-9]+ '
key Return
hear "the answer box after the hint" '^解答'
# The about box, with its whole text and the version.
key F10
hear "the menu again" '(^|通知 )メニュー'
choose バージョン情報
hear "the about box" '^バージョン情報 ダイアログ'
hear "the about box's whole text" "(^|通知 )$game_name, Version $version, © "
key Return
hear "the answer box after the about box" '^解答'
key F10
hear "the menu once more" '(^|通知 )メニュー'
hear "the menu's first item again" '^ﾀｲﾑｱﾀｯｸ開始'

# The time attack from that item, three questions solved in its minute.
key Return
minute_start=$last_line
for ((mark = lead_in; mark > 0; mark--)); do
  hear "the lead-in $mark" "(^|通知 )$mark\\.?\$"
done
hear "the minute's start and its question" "$attack_seconds。$question_pattern"
question=$(heard_question)
solved=0
while ((solved < 3)); do
  answer=$(solve "$question")
  if [[ -z $answer ]]; then
    say "no answer for $question; next question"
    key Tab Tab Return
  else
    type_text "$answer"
    key Return
    hear "the verdict for $answer" '(^|通知 )正解'
    solved=$((solved + 1))
    key Return
  fi
  hear "the next question" "$question_pattern"
  question=$(heard_question)
done
# The minute runs on by itself: up to its whole length for the next mark.
for mark in "${minute_marks[@]}"; do
  hear "the countdown at $mark" "(^|通知 )$mark\\.?\$" $((attack_seconds + 10))
done
hear "the result" '3問正解しました'

# Between the start and the result the countdown spoke its marks and nothing else.
others=$(spoken_after "$minute_start" | cut -f 2 |
  grep -E '^(通知 )?[0-9]+\.?$' | grep -vE "^(通知 )?($spoken_marks)\\.?\$" || true)
[[ -z $others ]] || fail "the countdown also spoke: $(tr '\n' ' ' <<<"$others")"

