#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset)."
  echo "Run the game headless instead, for example:"
  echo "  $here/build/longpo --headless --frames 120 --screenshot shot.png"
  echo "or in a virtual display:"
  echo "  xvfb-run -s '-screen 0 720x1280x24' $here/build/longpo"
  exit 1
fi
exec "$here/build/longpo" "$@"
