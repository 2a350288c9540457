#!/usr/bin/env bash
# Builds the fuzzers with clang's libFuzzer and runs each for SECONDS (default 60).
# Usage: scripts/fuzz.sh [SECONDS] [fuzz_check_answer|fuzz_settings ...]
# A finding stops the run with a non-zero exit; the input that found it lands in fuzz/findings/.
source "$(dirname "$0")/lib.sh"
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_check_answer fuzz_settings)

build=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

mkdir -p fuzz/findings
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  work=$(mktemp -d) # new inputs the run finds stay out of the committed seeds
  say "$target for ${seconds}s"
  log="$build/$target.log"
  status=0
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$build/fuzz/$target" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -dict="fuzz/$name.dict" -artifact_prefix="fuzz/findings/$target-" \
    -print_final_stats=1 "$work" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true
  if ((status != 0)); then tail -n 60 "$log" >&2; fi
  rm -rf "$work"
  ((status == 0)) || fail "$target: finding (exit $status), see fuzz/findings/"
done
