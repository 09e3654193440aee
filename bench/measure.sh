#!/usr/bin/env bash
# The start-up, memory, size and speed figures of docs/performance.md, measured on this
# machine. Needs a built tree (scripts/build.sh), /usr/bin/time and, for the windowed figures,
# xvfb-run. Usage: bench/measure.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
runs="${2:-15}"
game="$build/longpo"
minimal="$build/bench/longpo_minimal_window"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy LONGPO_RESOURCES="$here/resources"

# "seconds kilobytes" of one run of the command, fresh data folder each time. The wall time
# is taken around /usr/bin/time to the microsecond (its own %e has 10 ms steps).
timed() {
  local start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$work/t" "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.4f", b - a}') $(cat "$work/t")"
}
measure() {
  rm -rf "$work/data"
  timed "$@" --data-dir "$work/data"
}
measure_bare() { timed "$@"; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

echo "== headless cold start to the first frame (median of $runs, ms; peak KB)"
for _ in $(seq "$runs"); do measure "$game" --headless --frames 1; done > "$work/headless"
echo "first scene: $(awk '{print $1*1000}' "$work/headless" | median) ms, $(awk '{print $2}' "$work/headless" | median) KB"
for _ in $(seq "$runs"); do measure "$game" --headless --level 1 --frames 1; done > "$work/level"
echo "level 1 scene: $(awk '{print $1*1000}' "$work/level" | median) ms, $(awk '{print $2}' "$work/level" | median) KB"

# A returning player's save (the agreement accepted): the boot scene goes straight to its bar,
# and the lobby's first frame is frame 101 (the bar takes frames 1 to 100).
"$game" --headless --automation --data-dir "$work/returning" >/dev/null 2>&1 <<'EOF_CMDS' || true
{"cmd":"store.set","key":"FirstInstallationQNOrboGame","value":1}
{"cmd":"quit"}
EOF_CMDS
measure_returning() {
  rm -rf "$work/data"
  cp -r "$work/returning" "$work/data"
  timed "$@" --data-dir "$work/data"
}
for _ in $(seq "$runs"); do measure_returning "$game" --headless --frames 101; done > "$work/lobby"
echo "launch to the first lobby frame: $(awk '{print $1*1000}' "$work/lobby" | median) ms, $(awk '{print $2}' "$work/lobby" | median) KB"

echo "== peak memory of a whole autoplayed level (KB), the two-track levels and the longest"
worst=0
for level in 6 8 14 15 22 23 29 30 38 39 44 50 51 57 66 75; do
  kb=$(measure "$game" --headless --level "$level" --autoplay --seed 1 | awk '{print $2}')
  echo "level $level: $kb KB"
  [ "$kb" -gt "$worst" ] && worst=$kb
done
echo "worst: $worst KB"

echo "== autoplay speed (game seconds / wall seconds, start-up included)"
for level in 1 51 75; do
  rm -rf "$work/data"
  "$game" --headless --level "$level" --autoplay --seed 1 --data-dir "$work/data" \
    --report "$work/r.json" >/dev/null 2>&1
  awk -v l="$level" -F'[:,]' '/"gameSeconds"/ {g=$2} /"wallSeconds"/ {w=$2}
    END {printf "level %s: %.1f s of play in %.3f s: %.0f times real time\n", l, g, w, g/w}' "$work/r.json"
done

echo "== shipped size (stripped binary and resources, bytes)"
strip -o "$work/longpo" "$game"
bin=$(stat -c %s "$work/longpo")
res=$(du -sb "$here/resources" | awk '{print $1}')
echo "binary $bin + resources $res = $((bin + res)) ($(( (bin + res) / 1024 / 1024 )) MB)"

if command -v xvfb-run >/dev/null && [ -x "$minimal" ]; then
  echo "== in a window under Xvfb, side by side (median of $runs: ms, peak KB)"
  xvfb-run -a -s "-screen 0 720x1280x24" bash -c "$(declare -f timed); work='$work'"'
    for _ in $(seq '"$runs"'); do
      timed "'"$minimal"'" >> "$work"/minimal
      rm -rf "$work"/data
      timed "'"$game"'" --frames 1 --data-dir "$work"/data >> "$work"/window
    done'
  m_ms=$(awk '{print $1*1000}' "$work/minimal" | median); m_kb=$(awk '{print $2}' "$work/minimal" | median)
  g_ms=$(awk '{print $1*1000}' "$work/window" | median); g_kb=$(awk '{print $2}' "$work/window" | median)
  echo "minimal SDL2 window: $m_ms ms, $m_kb KB"
  echo "longpo window:       $g_ms ms, $g_kb KB"
  # Launch to the first lobby frame in a window: the 100 frames of the bar at 60 a second are
  # most of it by design.
  xvfb-run -a -s "-screen 0 720x1280x24" bash -c "$(declare -f timed); work='$work'"'
    for _ in $(seq '"$runs"'); do
      rm -rf "$work"/data; cp -r "$work"/returning "$work"/data
      timed "'"$game"'" --frames 101 --data-dir "$work"/data >> "$work"/window_lobby
    done'
  echo "longpo window, launch to the first lobby frame: $(awk '{print $1*1000}' "$work/window_lobby" | median) ms, $(awk '{print $2}' "$work/window_lobby" | median) KB"
  awk -v a="$g_ms" -v b="$m_ms" -v c="$g_kb" -v d="$m_kb" \
    'BEGIN {printf "ratio: time %.2f, memory %.2f\n", a/b, c/d}'
fi
