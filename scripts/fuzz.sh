#!/usr/bin/env bash
# Fuzzes every parser of outside input with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), each for a bounded time, starting from its committed corpus.
# New inputs go to build-fuzz/corpus/<target>; crashes to build-fuzz/crashes/<target>; the
# whole output of a run to build-fuzz/logs/<target>.log.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [target...]
#   LONGPO_FUZZ_PARALLEL=3 scripts/fuzz.sh 600     # three targets at a time
#   scripts/fuzz.sh --merge [target...]
# --merge adds to fuzz/corpus/<target> only those inputs of build-fuzz/corpus/<target> that
# reach code the committed corpus does not (edges, not hit counts: the corpus stays small).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
merge=0
if [ "${1:-}" = "--merge" ]; then
  merge=1
  shift
  seconds=0
else
  seconds="${1:-60}"
  shift || true
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(level_tables track_asset stored_values param_answer native_message automation)
fi
out="$here/build-fuzz"
CC=clang-14 CXX=clang++-14 BUILD_TYPE=RelWithDebInfo LONGPO_JOBS="${LONGPO_JOBS:-3}" \
  "$here/scripts/build.sh" "$out" -DLONGPO_FUZZ=ON -DLONGPO_SANITIZE=ON -DLONGPO_BENCH=OFF \
  -DLONGPO_TESTS=OFF >/dev/null
mkdir -p "$out/logs"

if [ $merge -eq 1 ]; then
  for t in "${targets[@]}"; do
    mkdir -p "$out/corpus/$t"
    before=$(ls "$here/fuzz/corpus/$t" | wc -l)
    "$out/fuzz/longpo_fuzz_$t" -merge=1 -use_counters=0 -max_len=4096 -timeout=10 \
      "$here/fuzz/corpus/$t" "$out/corpus/$t" >"$out/logs/$t.merge.log" 2>&1
    echo "$t: $before -> $(ls "$here/fuzz/corpus/$t" | wc -l) committed inputs"
  done
  exit 0
fi

run() {
  local t="$1"
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  local before
  before=$(ls "$out/corpus/$t" | wc -l)
  local rc=0
  "$out/fuzz/longpo_fuzz_$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -artifact_prefix="$out/crashes/$t/" -print_final_stats=1 \
    "$out/corpus/$t" "$here/fuzz/corpus/$t" >"$out/logs/$t.log" 2>&1 || rc=$?
  local runs crashes
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$t.log" | tail -1)
  crashes=$(ls "$out/crashes/$t" | wc -l)
  echo "$t: ${seconds} s, ${runs:-?} executions, $(($(ls "$out/corpus/$t" | wc -l) - before))" \
    "new corpus files, $crashes crash files, exit $rc"
  if [ "$rc" -ne 0 ] || [ "$crashes" -ne 0 ]; then
    grep -E "ERROR|SUMMARY" "$out/logs/$t.log" | head -5 || true
    echo "  see $out/logs/$t.log and $out/crashes/$t"
    return 1
  fi
}

parallel="${LONGPO_FUZZ_PARALLEL:-1}"
status=0
pids=()
for t in "${targets[@]}"; do
  run "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
