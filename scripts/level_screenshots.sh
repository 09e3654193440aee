#!/usr/bin/env bash
# Screenshots of levels 1, 5, 30 and 46 in play on the three screen classes (16:9, 18:9+, 4:3),
# played by the autoplayer with a fixed seed, for comparing layout and look across changes.
#   scripts/level_screenshots.sh [build-dir] [tag]   -> docs/screenshots/play-level-N-WxH[-tag].png
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
tag="${2:+-$2}"
out="$here/docs/screenshots"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"
for level in 1 5 30 46; do
  for size in 540x960 540x1170 600x800; do
    file="$out/play-level-$level-$size$tag.png"
    "$build/longpo" --headless --level "$level" --seed 7 --autoplay --frames 720 --size "$size" \
      --data-dir "$data/$level-$size" --screenshot "$file"
    echo "wrote ${file#$here/}"
  done
done
