#!/bin/sh
# Runs a test with a sound server of its own whose only output is a null sink named
# "quiet": speech engines that play through the sound server really speak, headless and
# silent, and the test can record what reached the sink from "quiet.monitor".
# Without the sound server installed the test runs as it is (and says what it misses).
command -v pulseaudio >/dev/null 2>&1 || exec "$@"
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT INT TERM
HOME="$dir" XDG_RUNTIME_DIR="$dir" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no -L "module-null-sink sink_name=quiet" \
    -L "module-native-protocol-unix socket=$dir/sound.sock auth-anonymous=1" \
    >"$dir/server.log" 2>&1 &
server=$!
export PULSE_SERVER="unix:$dir/sound.sock"
tries=0
until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -gt 100 ] && { cat "$dir/server.log"; break; }
    sleep 0.1
done
"$@"
status=$?
exit "$status"
