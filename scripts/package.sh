#!/usr/bin/env bash
# Builds the Debian package of the game: build/longpo_<version>_<arch>.deb.
# Install it with: sudo apt install ./build/longpo_*.deb   (then run `longpo`).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$here/build-package}"
"$here/scripts/install-deps.sh"
BUILD_TYPE=RelWithDebInfo "$here/scripts/build.sh" "$dir" -DLONGPO_TESTS=OFF -DLONGPO_BENCH=OFF
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/longpo_*.deb
