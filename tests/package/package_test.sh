#!/usr/bin/env bash
# The Debian package, installed into a scratch root: its binary starts a level headless from the
# resources installed beside it and saves into the user's XDG data directory.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >/dev/null
deb="$(ls "$work"/pkg/longpo_*.deb)"
dpkg-deb -x "$deb" "$work/root"

for f in usr/games/longpo usr/share/applications/longpo.desktop \
         usr/share/icons/hicolor/256x256/apps/longpo.png \
         usr/share/games/longpo/resources/GameData usr/share/games/longpo/resources/fonts; do
  [ -e "$work/root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || { echo "package does not depend on SDL2"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libsdl2-ttf || { echo "package does not depend on SDL2_ttf (opened at run time, so no library scan finds it)"; exit 1; }

game() {
  env -u LONGPO_RESOURCES HOME="$work/home" XDG_DATA_HOME="$work/xdg" SDL_AUDIODRIVER=dummy \
    "$work/root/usr/games/longpo" "$@" >/dev/null 2>&1
}
game --headless --level 1 --frames 90 --screenshot "$work/shot.png" ||
  { echo "the installed game did not run"; exit 1; }
[ -s "$work/shot.png" ] || { echo "no screenshot"; exit 1; }
# A windowed run (SDL's window-less video driver) keeps the player's save in XDG_DATA_HOME.
SDL_VIDEODRIVER=dummy game --level 1 --frames 90 || { echo "the installed game did not open"; exit 1; }
[ -s "$work/xdg/longpo/longpo.db" ] || { echo "no save in the XDG data directory"; exit 1; }

# What a player downloads and installs: the binary and its resources, at most 3 MB.
shipped=$(( $(stat -c %s "$work/root/usr/games/longpo") +
            $(du -sb "$work/root/usr/share/games/longpo" | cut -f1) ))
[ "$shipped" -le 3000000 ] || { echo "shipped size $shipped bytes is over 3 MB"; exit 1; }
# The installed resources are the ones read: without its track, level 1 looks different.
game --headless --preview-level 1 --screenshot "$work/with-track.png"
mv "$work/root/usr/share/games/longpo/resources/MapConfig/Map_1.json" "$work/Map_1.json"
game --headless --preview-level 1 --screenshot "$work/without-track.png"
if cmp -s "$work/with-track.png" "$work/without-track.png"; then
  echo "the installed game read its resources from somewhere else"
  exit 1
fi
echo "package ok: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB, shipped $shipped bytes"
