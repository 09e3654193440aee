#!/usr/bin/env bash
# Plays every level with the autoplayer, several seeds each, in parallel processes, and writes
# docs/balance.md: per level the win rate, the median score and stars, and whether each star
# threshold is reachable. Not part of CI: a full run is 75 x SEEDS games.
#
#   tools/balance/run_balance.sh [--build DIR] [--seeds N] [--jobs J] [--levels "1 2 3"]
#                                [--out FILE] [--keep DIR]
#
# --build   build directory with longpo and tools/balance/longpo_balance_report (default build)
# --seeds   seeds per level, 1..N (default 8)
# --jobs    parallel games (default: the number of cores)
# --levels  only these levels (the report then shows only their rows filled)
# --out     the report (default docs/balance.md)
# --keep    keep the raw JSON reports in DIR instead of a temporary folder
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="$here/build"
seeds=8
jobs="$(nproc 2>/dev/null || echo 2)"
levels="$(seq 1 75)"
out="$here/docs/balance.md"
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$(cd "$2" && pwd)"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --levels) levels="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
game="$build/longpo"
report="$build/tools/balance/longpo_balance_report"
for f in "$game" "$report"; do
  [ -x "$f" ] || { echo "missing $f: build first (scripts/build.sh $build)" >&2; exit 1; }
done

if [ -n "$keep" ]; then mkdir -p "$keep"; work="$(cd "$keep" && pwd)"; else work="$(mktemp -d)"; fi
cleanup() { [ -n "$keep" ] || rm -rf "$work"; }
trap cleanup EXIT

# One game: its own data folder (fresh saved data), its report as <level>_<seed>.json.
play() {
  local level="$1" seed="$2" data
  data="$(mktemp -d "$work/data.XXXXXX")"
  SDL_AUDIODRIVER=dummy LONGPO_RESOURCES="$here/resources" "$game" --headless --autoplay \
    --level "$level" --seed "$seed" --data-dir "$data" --report "$work/${level}_${seed}.json" \
    >/dev/null 2>&1 || echo "level $level seed $seed failed" >&2
  rm -rf "$data"
}
export -f play
export game work here

start=$(date +%s)
for level in $levels; do
  for seed in $(seq 1 "$seeds"); do echo "$level $seed"; done
done | xargs -P "$jobs" -n 2 bash -c 'play "$0" "$1"'
echo "played $(ls "$work"/*.json | wc -l) games in $(( $(date +%s) - start )) s" >&2

"$report" "$work" "$here/resources" "$out" --seeds "$seeds"
