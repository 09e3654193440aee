#!/usr/bin/env bash
# CPU time of the game in a window when it should cost little, side by side with two bare SDL2
# programs in the same Xvfb session: a window that only waits for events
# (bench/minimal/MinimalIdle.cpp) and one that clears and presents at 60 Hz
# (bench/minimal/MinimalPresent.cpp). The game is measured playing (autoplayed), paused with
# its pause panel open (Escape), and minimised. Each figure is the CPU time of all the
# process's threads (the scheduler's nanosecond count in /proc/PID/task/*/schedstat) over the
# same stretch of wall time, as a percentage of one core and in microseconds a second.
# Needs xvfb-run, openbox (so that a window can be minimised) and xdotool.
# Usage: bench/idle.sh [build-dir] [seconds]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
seconds="${2:-10}"
for tool in xvfb-run openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "idle.sh needs $tool (apt-get install $tool)"; exit 1; }
done
if [ -z "${LONGPO_IDLE_INNER:-}" ]; then
  exec env LONGPO_IDLE_INNER=1 xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$seconds"
fi

export SDL_AUDIODRIVER=dummy LONGPO_RESOURCES="$here/resources"
work="$(mktemp -d)"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
# Nanoseconds on a CPU of every thread of the process so far (the clock ticks of
# /proc/PID/stat count in 10 ms steps, too coarse for a process that sleeps).
cpu_ns() { { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } | awk '{n += $1} END {printf "%.0f", n}'; }
# Percent of one core the process used over $seconds, starting now, and microseconds a second.
measure() {
  local pid=$1 a b
  a=$(cpu_ns "$pid")
  sleep "$seconds"
  b=$(cpu_ns "$pid")
  awk -v a="$a" -v b="$b" -v s="$seconds" \
    'BEGIN {printf "%.3f %% (%.1f us a second)", (b - a) / s / 1e7, (b - a) / s / 1e3}'
}
window_of() {  # the first window of a process, once it is mapped
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
run_bare() {
  "$1" & local pid=$!
  window_of "$pid" >/dev/null
  sleep 1
  echo "$2: $(measure "$pid")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

run_bare "$build/bench/longpo_minimal_idle" "bare SDL2 window waiting for events"
run_bare "$build/bench/longpo_minimal_present" "bare SDL2 window presenting at 60 Hz"

"$build/longpo" --level 30 --autoplay --seed 1 --data-dir "$work/a" >/dev/null 2>&1 &
pid=$!
window_of "$pid" >/dev/null
sleep 3
echo "game playing (level 30, autoplayed): $(measure "$pid")"
kill "$pid"; wait "$pid" 2>/dev/null || true

"$build/longpo" --level 1 --data-dir "$work/b" >/dev/null 2>&1 &
pid=$!
win=$(window_of "$pid")
sleep 5  # the opening ribbon, and the pause button's first seconds
xdotool windowactivate --sync "$win" key Escape
sleep 1
echo "game paused, pause panel open: $(measure "$pid")"
xdotool windowminimize --sync "$win"
sleep 1
echo "game minimised: $(measure "$pid")"
kill "$pid"; wait "$pid" 2>/dev/null || true
