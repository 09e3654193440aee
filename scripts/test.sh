#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# With SANITIZE=1 it also runs the suite once under AddressSanitizer and UBSan.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
jobs="${LONGPO_JOBS:-$(nproc 2>/dev/null || echo 2)}"
"$here/scripts/build.sh" "$here/build"
(cd "$here/build" && ctest --output-on-failure -j "$jobs" --timeout 600)
if [ "${SANITIZE:-0}" = "1" ]; then
  BUILD_TYPE=Debug "$here/scripts/build.sh" "$here/build-asan" -DLONGPO_SANITIZE=ON -DLONGPO_BENCH=OFF
  (cd "$here/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
     ctest --output-on-failure -j "$jobs" --timeout 900)
fi
