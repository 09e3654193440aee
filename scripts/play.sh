#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Without a display it plays a short
# headless demo instead (the computer plays level 1) and writes its last frame as a PNG.
#   LONGPO_BUILD=DIR  use the game already built in DIR (no install, no build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${LONGPO_BUILD:-}"
if [ -z "$build" ]; then
  build="$here/build"
  "$here/scripts/install-deps.sh"
  "$here/scripts/build.sh" "$build"
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/longpo" "$@"
fi

shot="$build/play-demo.png"
demo_data="$(mktemp -d)"  # the demo never touches the player's own save
trap 'rm -rf "$demo_data"' EXIT
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): playing a short headless demo."
"$build/longpo" --headless --level 1 --seed 7 --autoplay --frames 900 \
  --data-dir "$demo_data" --screenshot "$shot"
echo "Demo done. Its last frame is in: $shot"
echo "To play in a window, start it from a desktop session, or in a virtual display:"
echo "  xvfb-run -s '-screen 0 540x960x24' $build/longpo"
