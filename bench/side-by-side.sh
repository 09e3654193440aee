#!/usr/bin/env bash
# Start-up (headless and in a window) and whole-process autoplay figures of two builds and the
# bare SDL2 programs, taken in turns in one run (docs/performance.md, "Start-up and whole-process autoplay, side by side").
# Instructions are callgrind's "Collected" total of the whole process (start to exit, dynamic
# linking included); wall times are bash's $EPOCHREALTIME around each process, medians.
# Usage: bench/side-by-side.sh BEFORE_BUILD AFTER_BUILD [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
before="$(cd "$1" && pwd)"
after="$(cd "$2" && pwd)"
runs="${3:-21}"
minimal="$after/bench/longpo_minimal_window"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy LONGPO_RESOURCES="$here/resources"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# milliseconds of one run of the command, a fresh data folder each time
wall() {
  rm -rf "$work/data"
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.2f\n", (b - a) * 1000}'
}
collected() {
  rm -rf "$work/data"
  valgrind --tool=callgrind --callgrind-out-file="$work/cg" "$@" 2>&1 >/dev/null |
    awk '/Collected/ {print $NF}'
}
relocations() {
  rm -rf "$work/data"
  LD_DEBUG=statistics "$@" 2>&1 >/dev/null | awk '/final number of relocations:/ {print $NF; exit}'
}

echo "== headless start to exit (--headless --frames 1; the bare program on SDL_VIDEODRIVER=dummy)"
echo "bare: $(SDL_VIDEODRIVER=dummy collected "$minimal") instructions," \
  "$(SDL_VIDEODRIVER=dummy relocations "$minimal") symbol relocations," \
  "$(ldd "$minimal" | wc -l) libraries at start"
for b in before after; do
  dir=${!b}
  echo "$b: $(collected "$dir/longpo" --headless --frames 1 --data-dir "$work/data") instructions," \
    "$(relocations "$dir/longpo" --headless --frames 1 --data-dir "$work/data") symbol relocations," \
    "$(ldd "$dir/longpo" | wc -l) libraries at start"
done
: > "$work/h.bare"; : > "$work/h.before"; : > "$work/h.after"
for _ in $(seq "$runs"); do
  SDL_VIDEODRIVER=dummy wall "$minimal" >> "$work/h.bare"
  wall "$before/longpo" --headless --frames 1 --data-dir "$work/data" >> "$work/h.before"
  wall "$after/longpo" --headless --frames 1 --data-dir "$work/data" >> "$work/h.after"
done
for k in bare before after; do echo "$k: wall median $(median < "$work/h.$k") ms"; done

if command -v xvfb-run >/dev/null; then
  # The bare window, the bare window with a first frame's worth of textured quads, and the two
  # builds, in turns in one display; the game at the bare programs' window size, and fitted
  # to the screen as a player's first start is (697 x 1240 on this display).
  echo "== in a window under Xvfb (--frames 1), wall"
  picture="$after/bench/longpo_minimal_picture"
  xvfb-run -a -s "-screen 0 720x1280x24" bash -c "$(declare -f wall); work='$work'
    for _ in \$(seq $runs); do
      wall '$minimal' >> '$work/w.bare'
      wall '$picture' >> '$work/w.picture'
      for b in before after; do
        dir=\$([ \$b = before ] && echo '$before' || echo '$after')
        wall \$dir/longpo --frames 1 --size 540x960 --data-dir '$work/data' >> '$work/w.'\$b
        wall \$dir/longpo --frames 1 --data-dir '$work/data' >> '$work/w.fitted.'\$b
      done
    done"
  bare=$(median < "$work/w.bare")
  for k in bare picture before after fitted.before fitted.after; do
    ms=$(median < "$work/w.$k")
    echo "$k: wall median $ms ms ($(awk -v a="$ms" -v b="$bare" 'BEGIN {printf "%.2f", a / b}') x the bare window)"
  done
fi

echo "== level 1 autoplayed as a whole process (--headless --level 1 --autoplay)"
for seed in 1 7; do
  for b in before after; do
    dir=${!b}
    rm -rf "$work/data"
    "$dir/longpo" --headless --level 1 --autoplay --seed "$seed" --data-dir "$work/data" \
      --report "$work/r.json" >/dev/null 2>&1
    game=$(awk -F'[:,]' '/"gameSeconds"/ {print $2}' "$work/r.json")
    echo "seed $seed $b: $game s of play," \
      "$(collected "$dir/longpo" --headless --level 1 --autoplay --seed "$seed" \
        --data-dir "$work/data") instructions"
    echo "$game" > "$work/game.$seed"
  done
  : > "$work/a.before"; : > "$work/a.after"
  for _ in $(seq "$runs"); do
    for b in before after; do
      dir=${!b}
      wall "$dir/longpo" --headless --level 1 --autoplay --seed "$seed" --data-dir "$work/data" \
        >> "$work/a.$b"
    done
  done
  for b in before after; do
    ms=$(median < "$work/a.$b")
    echo "seed $seed $b: wall median $ms ms, $(awk -v g="$(cat "$work/game.$seed")" -v m="$ms" \
      'BEGIN {printf "%.0f", g * 1000 / m}') times real time"
  done
done
