#!/bin/sh
# own-display.sh WIDTHxHEIGHT COMMAND...: runs COMMAND on a virtual X display of its own.
# Xvfb picks a free display number itself (-displayfd) and the command starts once that
# display answers. Tests started at the same moment each get their own display this way;
# `xvfb-run -a` picks its number before it starts the server, and two of them started
# together could hand a game a display that would not take its connection.
set -u
size=$1
shift
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/number" 2>"$dir/xvfb.log" &
xvfb=$!
display=
for _ in $(seq 600); do
    if grep -q '^[0-9][0-9]*$' "$dir/number" 2>/dev/null; then
        display=":$(cat "$dir/number")"
        xwininfo -root -display "$display" >/dev/null 2>&1 && break
    fi
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$display" ]; then
    echo "own-display.sh: Xvfb did not start" >&2
    cat "$dir/xvfb.log" >&2
    kill "$xvfb" 2>/dev/null
    rm -rf "$dir"
    exit 125
fi
env -u XAUTHORITY -u WAYLAND_DISPLAY DISPLAY="$display" "$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$dir"
exit "$status"
