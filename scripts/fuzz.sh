#!/usr/bin/env bash
# Fuzzes every parser of outside input with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), each for a bounded time, starting from its committed corpus.
# New inputs go to build-fuzz/corpus/<target>; crashes to build-fuzz/crashes/<target>.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [target...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(level_tables track_asset stored_values param_answer native_message automation)
fi
out="$here/build-fuzz"
CC=clang-14 CXX=clang++-14 BUILD_TYPE=RelWithDebInfo LONGPO_JOBS="${LONGPO_JOBS:-3}" \
  "$here/scripts/build.sh" "$out" -DLONGPO_FUZZ=ON -DLONGPO_SANITIZE=ON -DLONGPO_BENCH=OFF \
  -DLONGPO_TESTS=OFF >/dev/null
status=0
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  echo "== $t ($seconds s)"
  if ! "$out/fuzz/longpo_fuzz_$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
       -artifact_prefix="$out/crashes/$t/" -print_final_stats=1 \
       "$out/corpus/$t" "$here/fuzz/corpus/$t" 2>&1 | grep -E "^#|stat::|ERROR|SUMMARY|Done"; then
    status=1
  fi
  if ls "$out/crashes/$t"/* >/dev/null 2>&1; then
    echo "crashes in $out/crashes/$t"
    status=1
  fi
done
exit $status
