#!/usr/bin/env bash
# Builds the browser version (Debian's Emscripten) into build-web/site and serves it on
# localhost. Usage: scripts/web.sh [--build-only] [PORT]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build_only=0
if [ "${1:-}" = "--build-only" ]; then build_only=1; shift; fi
port="${1:-8080}"
"$here/scripts/install-deps.sh"
# Debian's Emscripten finds its JavaScript tools among Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
dir="$here/build-web"
jobs="${LONGPO_JOBS:-$(nproc 2>/dev/null || echo 2)}"
emcmake cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "$jobs"
site="$dir/site"
rm -rf "$site" && mkdir -p "$site/fonts"
cp "$dir/longpo.js" "$dir/longpo.wasm" "$dir/longpo.data" "$here/src/web/index.html" "$site/"
# The page's font: the shipped subset (browsers refuse the full font collection).
font="$here/resources/fonts/wqy-microhei-subset.ttf"
if [ -f "$font" ]; then
  cp "$font" "$site/fonts/longpo-ui.ttf"
else
  "$here/scripts/subset-font.sh" "$here/build" "$site/fonts/longpo-ui.ttf" >/dev/null
fi
if [ -f "$here/build/longpo-256.png" ]; then cp "$here/build/longpo-256.png" "$site/icon.png"; fi
echo "web bundle: $(du -sk "$site" | cut -f1) KiB in $site"
[ "$build_only" = 1 ] && exit 0
echo "Longpo in the browser: http://localhost:$port/"
cd "$site" && exec python3 -m http.server "$port" --bind 127.0.0.1
