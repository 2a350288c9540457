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
# fuzz_one TARGET: one fuzzer for the whole time, its log in the build folder; its exit status.
fuzz_one() {
  local target=$1 name=${1#fuzz_} work status=0
  work=$(mktemp -d) # new inputs the run finds stay out of the committed seeds
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$build/fuzz/$target" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -dict="fuzz/$name.dict" -artifact_prefix="fuzz/findings/$target-" \
    -print_final_stats=1 "$work" "fuzz/corpus/$name" >"$build/$target.log" 2>&1 || status=$?
  rm -rf "$work"
  return "$status"
}

# Each fuzzer is one process on one core, so they run side by side: the step takes SECONDS, not
# SECONDS times the number of fuzzers.
pids=()
for target in "${targets[@]}"; do
  say "$target for ${seconds}s"
  fuzz_one "$target" &
  pids+=($!)
done
found=()
for i in "${!targets[@]}"; do
  target=${targets[i]}
  status=0
  wait "${pids[i]}" || status=$?
  log="$build/$target.log"
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" | sed "s/^/$target: /" || true
  if ((status != 0)); then
    tail -n 60 "$log" >&2
    found+=("$target (exit $status)")
  fi
done
((${#found[@]} == 0)) || fail "finding in ${found[*]}, see fuzz/findings/"
