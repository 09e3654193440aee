#!/usr/bin/env bash
# The soak: an hour of game time of the level sequence and of endless games, each autoplayed
# headless in one process under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
# Prints each run's samples and summary; fails on any sanitizer report or error line.
#   scripts/soak.sh [GAME_SECONDS] [SEED]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-3600}"
seed="${2:-11}"
BUILD_TYPE=Debug LONGPO_JOBS="${LONGPO_JOBS:-3}" "$here/scripts/build.sh" "$here/build-asan" \
  -DLONGPO_SANITIZE=ON -DLONGPO_BENCH=OFF >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
for mode in levels endless; do
  echo "== $mode"
  "$here/build-asan/tools/longpo_soak" "$mode" "$seconds" --seed "$seed" --sample 300
done
