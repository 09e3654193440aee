#!/usr/bin/env bash
# Builds the browser version and plays it in headless Chromium (browser_test.mjs).
# Usage: tests/web/run.sh SOURCE_DIR [SCREENSHOT_DIR]
set -euo pipefail
src="$1"
shots="${2:-}"
LONGPO_JOBS="${LONGPO_JOBS:-4}" "$src/scripts/web.sh" --build-only >/dev/null
cd "$src/tests/web"
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error >/dev/null
exec node browser_test.mjs "$src/build-web/site" $shots
