#!/usr/bin/env bash
# Measures the game against its performance targets and prints one table, each figure next to
# its target: start-up to the first painted frame and peak memory against a floor program (a
# bare Qt window of the same size with the instruction line in the same face), the answer
# check's speed, and the CPU the game uses while it sits idle and while a time attack runs.
# Everything that needs a screen runs under its own Xvfb, and the game runs from a copy in a
# temporary folder, so no settings file of a player is read or written.
# Usage: scripts/bench.sh [BUILD_DIR]   (default build/release, as ./test.sh builds it)
source "$(dirname "$0")/lib.sh"
say_fd=2 # standard output is the table

readonly startup_runs=20
readonly idle_settle=15   # seconds: the caret blinks for ten after start-up, then rests
readonly idle_seconds=60
readonly attack_settle=15 # seconds after the menu click, which sets the caret blinking again
readonly attack_trace_seconds=10
# Measured in between, leaving 成績 the attack's last eight seconds.
attack_seconds=$(($(fact attack.lead_in) + $(fact attack.seconds) - attack_settle - attack_trace_seconds - 8))
readonly attack_seconds
((attack_seconds > 0)) || fail "the time attack is too short to measure"
# A point of the main window's background in window pixels, between Check and Next.
readonly background_x=105 background_y=100

build_dir=$(realpath -m "${1:-build/release}")
need_tools cmake Xvfb xdotool strace timeout perl

# --- Build -------------------------------------------------------------------------------
if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  [[ "$build_dir" == "$PWD/build/release" ]] || fail "$build_dir is not a configured build"
  cmake --preset release >/dev/null
fi
say "building in $build_dir"
cmake --build "$build_dir" -j "$(nproc)" --target zunoria zunoria_startup_probe \
  zunoria_startup_floor zunoria_startup_runner zunoria_bench_evaluator zunoria_bench_records \
  zunoria_bench_records_window >/dev/null
bench_bin=$build_dir/bench

work_dir
game_pid=""
floor_pid=""
on_exit 'stop_process "$floor_pid"; stop_process "$game_pid"'

# --- Evaluator ---------------------------------------------------------------------------
say "timing the answer check"
# The median of five runs of each, so that a neighbour's burst on a shared machine does not
# decide the figure.
"$bench_bin/zunoria_bench_evaluator" --benchmark_format=csv --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true >"$work/evaluator.csv" 2>/dev/null
evaluator() { # evaluator NAME COLUMN: a column of the benchmark's median row
  awk -F, -v name="\"$1_median\"" -v column="$2" '$1 == name { print $column }' "$work/evaluator.csv"
}
typical_per_second=$(evaluator BM_CheckAnswerTypical 7)
worst_us=$(evaluator BM_CheckAnswerWorstFit 4)
megabyte_ms=$(evaluator BM_CheckAnswerMegabyte 4)

# --- Records -----------------------------------------------------------------------------
say "timing the records store"
# The calling thread's figures are counters; the rest, over a generated history, plain times.
"$bench_bin/zunoria_bench_records" --benchmark_format=csv --benchmark_filter=BM_RecordCheck \
  >"$work/record_calls.csv" 2>/dev/null
"$bench_bin/zunoria_bench_records" --benchmark_format=csv --benchmark_filter=-BM_RecordCheck \
  >"$work/records.csv" 2>/dev/null
# The window's share: the recorder on its thread, 成績 and 問題一覧 drawn, on Qt's offscreen
# platform.
# The rows read below only: the CSV format takes one set of counters for all of its rows.
QT_QPA_PLATFORM=offscreen "$bench_bin/zunoria_bench_records_window" --benchmark_format=csv \
  --benchmark_filter='BM_Recorder|BM_StatisticsWindowOf100kChecks|BM_QuestionMapOf100kChecks' \
  >"$work/records_window.csv" 2>/dev/null
column_of() { # column_of FILE NAME COLUMN: a column, named as in the header, of a benchmark's row
  awk -F, -v name="$2" -v column="$3" '
    NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); if ($i == column) c = i }; next }
    index($1, "\"" name) == 1 && c { print $c; exit }' "$1"
}
record_p50_us=$(column_of "$work/record_calls.csv" BM_RecordCheck p50_us)
record_p99_us=$(column_of "$work/record_calls.csv" BM_RecordCheck p99_us)
record_max_us=$(column_of "$work/record_calls.csv" BM_RecordCheck max_us)
statistics_ms=$(column_of "$work/records.csv" BM_StatisticsOf100kChecks real_time)
statistics_cold_ms=$(column_of "$work/records.csv" BM_ColdOpenAndStatisticsOf100kChecks real_time)
export_ms=$(column_of "$work/records.csv" BM_ExportOf100kChecks real_time)
recorder_p99_us=$(column_of "$work/records_window.csv" BM_RecorderCheck p99_us)
recorder_max_us=$(column_of "$work/records_window.csv" BM_RecorderCheck max_us)
question_p99_us=$(column_of "$work/records_window.csv" BM_RecorderQuestion p99_us)
statistics_window_ms=$(column_of "$work/records_window.csv" BM_StatisticsWindowOf100kChecks real_time)
question_map_ms=$(column_of "$work/records_window.csv" BM_QuestionMapOf100kChecks real_time)

# --- A screen of its own -----------------------------------------------------------------
start_xvfb "$work"
export XDG_RUNTIME_DIR=$work/runtime
install -d -m 700 "$XDG_RUNTIME_DIR"
# No session bus: without one Qt would try to launch one, and with one whatever services it
# starts would take part in the figures; both programs are measured alike either way.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
unset QT_QPA_PLATFORM

# --- Start-up and peak memory ------------------------------------------------------------
# A returning player's settings: the opening step reads all three values.
printf '[Data]\r\nXPOS=1500\r\nYPOS=1200\r\nMAX=7\r\n' >"$work/probe.ini"
say "starting the floor and the game $startup_runs times each, alternating"
"$bench_bin/zunoria_startup_runner" "$startup_runs" "$bench_bin/zunoria_startup_floor" \
  "$bench_bin/zunoria_startup_probe" "$work/probe.ini" >"$work/startup.txt" 2>"$work/startup.log" ||
  fail "the start-up runs failed: $(cat "$work/startup.log")"
startup() { sed -n "s/^$1=//p" "$work/startup.txt"; }

# --- Idle --------------------------------------------------------------------------------
# counters PID: one line per thread: id, name, context switches, nanoseconds on the CPU.
counters() {
  local task
  for task in /proc/"$1"/task/*; do
    echo "${task##*/} $(cat "$task/comm" | tr ' ' _)" \
      "$(awk '/ctxt_switches/ { n += $2 } END { print n }' "$task/status")" \
      "$(cut -d' ' -f1 "$task/schedstat")"
  done
}
# difference BEFORE AFTER: per thread "name:switches", then the totals "SWITCHES CPU_MS".
difference() {
  join "$1" "$2" | awk '{ s = $6 - $3; t += s; c += $7 - $4; names = names " " $2 ":" s }
    END { printf "%d %.2f%s\n", t, c / 1e6, names }'
}
total_switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
peak_kib() { awk '/VmHWM/ { print $2 }' "/proc/$1/status"; }
wait_for_window() { # wait_for_window PID: prints the window id of the process's visible window
  local window
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1)
    [[ -n "$window" ]] && echo "$window" && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

mkdir "$work/game"
cp "$build_dir/app/zunoria" "$work/game/zunoria"
# 成績's charts module beside the copy, where the game looks for it as for any Qt plugin.
charts_module=$(find "$build_dir" -name libzunoria_charts.so -path '*/zunoria/*' | head -n1)
[[ -n "$charts_module" ]] || fail "no charts module in $build_dir"
cp "$charts_module" "$work/game/"
"$work/game/zunoria" >"$work/game.log" 2>&1 &
game_pid=$!
game_started=$SECONDS
"$bench_bin/zunoria_startup_floor" --stay >"$work/floor.log" 2>&1 &
floor_pid=$!
game_window=$(wait_for_window "$game_pid") || fail "the game showed no window: $(cat "$work/game.log")"
wait_for_window "$floor_pid" >/dev/null || fail "the floor showed no window"
# The window has the focus, as after a player's click, so the answer box's caret shows.
xdotool windowfocus --sync "$game_window"
say "idle: settling for $idle_settle s, then counting for $idle_seconds s"
sleep "$idle_settle"
counters "$game_pid" | sort >"$work/idle.before"
counters "$floor_pid" | sort >"$work/floor.before"
# Sampled every second, which the game does not notice, to tell when any wake-up came.
idle_moments=""
last=$(total_switches "$game_pid")
for ((second = 1; second <= idle_seconds; second++)); do
  sleep 1
  now=$(total_switches "$game_pid")
  ((now == last)) || idle_moments+=" $((SECONDS - game_started))s"
  last=$now
done
counters "$game_pid" | sort >"$work/idle.after"
counters "$floor_pid" | sort >"$work/floor.after"
read -r idle_switches idle_cpu idle_threads < <(difference "$work/idle.before" "$work/idle.after")
read -r floor_switches floor_cpu _ < <(difference "$work/floor.before" "$work/floor.after")
game_running_kib=$(peak_kib "$game_pid")
floor_running_kib=$(peak_kib "$floor_pid")
kill "$floor_pid"
wait "$floor_pid" 2>/dev/null || true
floor_pid=""

# --- Time attack -------------------------------------------------------------------------
say "time attack: starting it from the popup menu"
visible_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l; }
popup_open() { (($(visible_windows) > 1)); }
xdotool mousemove --window "$game_window" "$background_x" "$background_y" click 3
wait_until 5 "the popup menu to open" popup_open
# shellcheck disable=SC2046 # one word a key
xdotool key $(menu_keys mTimeA) Return
sleep "$attack_settle"
counters "$game_pid" | sort >"$work/attack.before"
sleep "$attack_seconds"
counters "$game_pid" | sort >"$work/attack.after"
read -r attack_switches attack_cpu attack_threads < <(difference "$work/attack.before" "$work/attack.after")
# Which wake-ups are the game's own: a blocking poll for input that ends by its timeout is a
# timer of the program's; one that ends with something to read was woken from outside (the X
# server's messages, or the reader thread passing them on). Polls to write are no wake-ups.
timeout -s INT "$attack_trace_seconds" strace -f -qq -e trace=poll,ppoll,restart_syscall \
  -p "$game_pid" -o "$work/attack.strace" 2>/dev/null || true
read -r attack_timers attack_woken < <(perl -ne '
  next unless /^(\d+)\s+(.*)$/;
  my ($tid, $call) = ($1, $2);
  if ($call =~ /^p?poll\((\[.*?\]), \d+, ([^,)<]+)/) {
    my ($fds, $timeout) = ($1, $2);
    $waits{$tid} = $fds !~ /POLLOUT/ && $timeout !~ /^0\s*$|^\{tv_sec=0, tv_nsec=0\}/;
  }
  # A wait that strace caught under way goes on as restart_syscall.
  $waits{$tid} = 1 if $call =~ /^restart_syscall\(/;
  next unless $waits{$tid} && $call =~ /\)\s+=\s+(\d+)/;
  if ($1 == 0) { $timers++ } else { $woken++ }
  $waits{$tid} = 0;
  END { printf "%d %d\n", $timers, $woken }' "$work/attack.strace")
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the time attack: $(cat "$work/game.log")"

# --- 成績 opened once ----------------------------------------------------------------------
# Last, in the attack's last seconds, so that no figure above counts its window; the attack greys
# out ﾀｲﾑｱﾀｯｸ開始 above 成績, which the arrow keys pass over: one Down fewer.
say "opening 成績 from the popup menu"
statistics_open() { xdotool search --onlyvisible --pid "$game_pid" --name '成績' >/dev/null 2>&1; }
statistics_keys=$(menu_keys mStats)
[[ $statistics_keys == Down* ]] || fail "成績 is not reached from the top of the menu"
xdotool mousemove --window "$game_window" "$background_x" "$background_y" click 3
wait_until 5 "the popup menu to open" popup_open
# shellcheck disable=SC2086 # one word a key
xdotool key ${statistics_keys#Down } Return
wait_until 10 "成績 to open" statistics_open
sleep 2 # drawn, its charts module loaded
statistics_rss_kib=$(awk '/VmRSS/ { print $2 }' "/proc/$game_pid/status")
statistics_peak_kib=$(peak_kib "$game_pid")
grep -q libQt6Charts "/proc/$game_pid/maps" || fail "成績 opened without loading Qt Charts"


# --- The table ---------------------------------------------------------------------------
verdict() { awk "BEGIN { exit !($1) }" && echo "met" || echo "NOT MET"; }
startup_ratio=$(startup startup_ratio)
rss_ratio=$(startup peak_rss_ratio)
running_ratio=$(awk -v g="$game_running_kib" -v f="$floor_running_kib" 'BEGIN { printf "%.3f", g / f }')
per_second() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.2f", n / s }'; }
attack_switch_rate=$(per_second "$attack_switches" "$attack_seconds")
attack_timer_rate=$(per_second "$attack_timers" "$attack_trace_seconds")
attack_woken_rate=$(per_second "$attack_woken" "$attack_trace_seconds")
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }

echo
echo "$(fact name) benchmarks, $(date -u +%Y-%m-%d), $(nproc) cores, Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6), $build_dir"
echo
printf '| %-52s | %-58s | %-22s | %-7s |\n' "what" "measured" "target" ""
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..54})" "$(printf -- '-%.0s' {1..60})" \
  "$(printf -- '-%.0s' {1..24})" "$(printf -- '-%.0s' {1..9})"
row() { printf '| %-52s | %-58s | %-22s | %-7s |\n' "$1" "$2" "$3" "$4"; }
row "start-up to the first painted frame, median of $startup_runs" \
  "$(startup startup_game_ms) ms, floor $(startup startup_floor_ms) ms: ${startup_ratio}x" \
  "<= 1.05x the floor" "$(verdict "$startup_ratio <= 1.05")"
row "  CPU time of those start-ups, median" \
  "$(startup startup_cpu_game_ms) ms, floor $(startup startup_cpu_floor_ms) ms" "(for reference)" ""
row "peak RSS at the first frame, median of $startup_runs" \
  "$(mib "$(startup peak_rss_game_kib)"), floor $(mib "$(startup peak_rss_floor_kib)"): ${rss_ratio}x" \
  "<= 1.10x the floor" "$(verdict "$rss_ratio <= 1.10")"
row "peak RSS of the running game after ${idle_seconds} s idle" \
  "$(mib "$game_running_kib"), floor $(mib "$floor_running_kib"): ${running_ratio}x" \
  "<= 1.10x the floor" "$(verdict "$running_ratio <= 1.10")"
row "RSS after 成績 was opened once (its charts loaded)" \
  "$(mib "$statistics_rss_kib"), peak $(mib "$statistics_peak_kib"), floor $(mib "$floor_running_kib")" \
  "(for reference)" ""
row "CheckAnswer, typical answers (one core, median of 5)" \
  "$(awk -v n="$typical_per_second" 'BEGIN { printf "%.2f M checks/s", n / 1e6 }')" \
  ">= 3.00 M checks/s" "$(verdict "$typical_per_second >= 3000000")"
row "CheckAnswer, worst answer of 99 slots" "$(printf '%.2f us' "$worst_us")" "<= 20 us" \
  "$(verdict "$worst_us <= 20")"
row "CheckAnswer, 1 MB answer (refused)" "$(printf '%.2f ms' "$megabyte_ms")" "<= 5 ms" \
  "$(verdict "$megabyte_ms <= 5")"
row "records: one check's cost to the calling thread, p99" \
  "$(printf '%.2f us (p50 %.2f us, max %.0f us)' "$record_p99_us" "$record_p50_us" "$record_max_us")" \
  "<= 1 ms" "$(verdict "$record_p99_us <= 1000")"
row "records: statistics of 100,000 checks, store open" "$(printf '%.1f ms' "$statistics_ms")" \
  "<= 300 ms" "$(verdict "$statistics_ms <= 300")"
row "records: the same from a store opened cold" "$(printf '%.1f ms' "$statistics_cold_ms")" \
  "<= 300 ms" "$(verdict "$statistics_cold_ms <= 300")"
row "records: CSV export of 100,000 checks" "$(printf '%.0f ms' "$export_ms")" "(for reference)" ""
row "records: a check on the window's thread, p99" \
  "$(printf '%.2f us (max %.0f us)' "$recorder_p99_us" "$recorder_max_us")" \
  "<= 1 ms" "$(verdict "$recorder_p99_us <= 1000")"
row "records: a question on the window's thread, p99" \
  "$(printf '%.0f us' "$question_p99_us")" "(for reference)" ""
row "records: 成績 opened and drawn, 100,000 checks" \
  "$(printf '%.1f ms' "$statistics_window_ms")" "<= 300 ms" "$(verdict "$statistics_window_ms <= 300")"
row "records: 問題一覧 opened, answered and drawn, 100,000 checks" \
  "$(printf '%.1f ms' "$question_map_ms")" "<= 100 ms" "$(verdict "$question_map_ms <= 100")"
row "idle ${idle_seconds} s: wake-ups, all threads" \
  "$idle_switches (floor $floor_switches)${idle_moments:+; after start-up:$idle_moments}" \
  "0 timer wake-ups" "$(verdict "$idle_switches == 0")"
row "idle ${idle_seconds} s: CPU, all threads" "$idle_cpu ms (floor $floor_cpu ms)" "< 20 ms" \
  "$(verdict "$idle_cpu < 20")"
row "time attack: timer wake-ups per second" "$attack_timer_rate (strace, ${attack_trace_seconds} s)" \
  "1 per second" "$(verdict "$attack_timer_rate >= 0.9 && $attack_timer_rate <= 1.1")"
row "time attack: woken from outside per second" "$attack_woken_rate (X server messages)" \
  "(nothing of its own)" ""
row "time attack: wake-ups per second, all threads" \
  "$attack_switch_rate; CPU $(per_second "$attack_cpu" "$attack_seconds") ms/s" "(for reference)" ""
echo
echo "Wake-ups are context switches from /proc/PID/task/*/status; CPU from .../schedstat."
echo "idle, by thread:$idle_threads"
echo "time attack, by thread:$attack_threads"
