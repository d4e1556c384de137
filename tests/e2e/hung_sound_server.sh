#!/usr/bin/env bash
# The real program with a real sound server that hangs (stopped with SIGSTOP): the audio test
# counts down on time and a click on "Sto&p audio" reaches `net` at once, because no beep waits
# for the server.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_xvfb
isolate
add_stub net

# A PulseAudio of the test's own, with a null sink, found by the bell through PULSE_SERVER.
mkdir -p "$work/pulse" "$work/cache"
printf 'load-module module-null-sink\nload-module module-native-protocol-unix auth-anonymous=1 socket=%s\n' \
    "$work/pulse/native" >"$work/pulse/server.pa"
HOME="$work/pulse" XDG_RUNTIME_DIR="$work/pulse" XDG_CONFIG_HOME="$work/pulse" \
    pulseaudio -n -F "$work/pulse/server.pa" --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --log-level=error &
server=$!
pids+=("$server")
for _ in $(seq 100); do [[ -S $work/pulse/native ]] && break; sleep 0.05; done
[[ -S $work/pulse/native ]] || fail "the sound server did not start"
export PULSE_SERVER="unix:$work/pulse/native" CANBERRA_DRIVER=pulse XDG_CACHE_HOME="$work/cache"
ln -s /usr/share/sounds "$work/data/sounds"
kill -STOP "$server"
# Let the cleanup's SIGTERM reach it.
trap 'kill -CONT "$server" 2>/dev/null || true; cleanup' EXIT

start_tarnwick
snapshot() { import -window "$window" rgb:- 2>/dev/null | md5sum; }
now_ms() { date +%s%3N; }

# "Audio t&est  (Play)": after the click has drawn "(4)", the caption must change four times,
# to "(3)", "(2)", "(1)" and "(&Play)", about a second apart.
click_in "$window" 60 84
sleep 0.5
changes=()
last=$(snapshot)
start=$(now_ms)
while (($(now_ms) - start < 5000)); do
    now=$(snapshot)
    if [[ $now != "$last" ]]; then
        changes+=($(($(now_ms) - start)))
        last=$now
    fi
    sleep 0.05
done
((${#changes[@]} == 4)) ||
    fail "the caption changed ${#changes[@]} times in 5 s, at ${changes[*]:-no time} ms"
for i in 1 2 3; do
    gap=$((changes[i] - changes[i - 1]))
    ((gap > 600 && gap < 1400)) || fail "the countdown's steps came at ${changes[*]} ms"
done

# A Stop click during the next countdown reaches net at once.
click_in "$window" 60 84
sleep 0.3
start=$(now_ms)
click_in "$window" 60 20
for _ in $(seq 30); do [[ -s $work/net.args ]] && break; sleep 0.05; done
[[ -s $work/net.args ]] || fail "net was not started within 1.5 s of the click"
echo "hung sound server: ok (steps at ${changes[*]} ms; Stop reached net in $(($(now_ms) - start)) ms)"
