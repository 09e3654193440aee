#!/usr/bin/env bash
# Makes the shipped font: the full font in tools/fonts cut down to the characters the game can
# show (string literals of src/, the JSON resources, printable ASCII; tools/fontsubset).
# Run it after adding texts with new characters; tests/content/FontCoverageTest.cpp checks it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/resources/fonts/wqy-microhei-subset.ttf}"
# Debian's fonttools, run by the system Python whatever python3 is first on PATH.
if ! /usr/bin/python3 -c 'import fontTools.subset' 2>/dev/null; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -qq --no-install-recommends python3-fonttools >/dev/null
fi
"$here/scripts/build.sh" "$build" >/dev/null
chars="$(mktemp)"
trap 'rm -f "$chars"' EXIT
"$build/tools/longpo_textchars" "$here" > "$chars"
/usr/bin/python3 -m fontTools.subset "$here/tools/fonts/wqy-microhei.ttc" --font-number=0 \
  --text-file="$chars" --layout-features='*' --no-hinting --desubroutinize \
  --output-file="$out"
echo "$out: $(($(wc -m < "$chars") - 1)) characters, $(du -k "$out" | cut -f1) KiB"
