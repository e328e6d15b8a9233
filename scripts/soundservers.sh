# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154
# Private sound servers for the checks and the bench: PulseAudio with a null
# sink (its monitor records what is played), and speech-dispatcher with
# espeak-ng alone, in Spanish, speaking into it, each at a socket of its own
# under a scratch folder. Sourced, not run; the functions use the caller's
# `scratch` folder and its array `pids` of processes to stop at the end.
#
#   start_sound_server       starts PulseAudio; exports the environment that
#                            leads a program to it (HOME, PULSE_SERVER…);
#                            sets `server` to its id.
#   start_voice_servers      the sound server, then speech-dispatcher
#                            (SPEECHD_ADDRESS); sets `speechd` to its id.
#   listen_while NAME CMD…   runs CMD under the server's watch; leaves
#                            NAME.events (the server's events, each with the
#                            time it arrived, in µs since the epoch),
#                            NAME.streams (the playback streams as they
#                            appeared) and NAME.raw (the null sink's
#                            monitor). Returns CMD's status.
#   loudness FILE            the peak of a recording and its number of
#                            samples above 1 % of full scale.
#   silent_socket PATH       a socket that takes connections and never says
#                            a word, until the end.

start_sound_server() {
    local _
    mkdir -p "$scratch/home" "$scratch/run/pulse"
    chmod 700 "$scratch/run" "$scratch/run/pulse"
    export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run PULSE_RUNTIME_PATH=$scratch/run/pulse
    export PULSE_SERVER=unix:$scratch/run/pulse/native
    printf 'autospawn = no\n' >"$scratch/client.conf"
    export PULSE_CLIENTCONFIG=$scratch/client.conf
    unset DBUS_SESSION_BUS_ADDRESS

    pulseaudio --system=false -n --daemonize=no --exit-idle-time=-1 --use-pid-file=false \
        -L "module-null-sink sink_name=null" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$scratch/run/pulse/native" \
        --log-target=file:"$scratch/pulseaudio.log" &
    server=$!
    pids+=("$server")
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 || { echo "the private sound server did not start: $(cat "$scratch/pulseaudio.log")" >&2; return 1; }
}

start_voice_servers() {
    local _
    start_sound_server || return 1
    mkdir -p "$scratch/config" "$scratch/speechd/modules" "$scratch/log"
    export XDG_CONFIG_HOME=$scratch/config
    cp /etc/speech-dispatcher/modules/espeak-ng.conf "$scratch/speechd/modules/"
    cat >"$scratch/speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$scratch/log"
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "es"
CONF
    # The program reaches it at its own socket, never autospawned.
    export SPEECHD_ADDRESS=unix_socket:$scratch/speechd.sock
    speech-dispatcher -s -t 0 -c unix_socket -S "$scratch/speechd.sock" -C "$scratch/speechd" -L "$scratch/log" \
        -P "$scratch/speechd.pid" >"$scratch/speechd.out" 2>&1 &
    speechd=$!
    pids+=("$speechd")
    for _ in $(seq 100); do [ -S "$scratch/speechd.sock" ] && break; sleep 0.1; done
    [ -S "$scratch/speechd.sock" ] || { echo "speech-dispatcher did not start: $(cat "$scratch/speechd.out")" >&2; return 1; }
}

listen_while() {
    local name=$1 subscriber watcher recorder status=0
    shift
    rm -f "$scratch/events.fifo"
    mkfifo "$scratch/events.fifo"
    pactl subscribe >"$scratch/events.fifo" 2>/dev/null &
    subscriber=$!
    while IFS= read -r line; do
        echo "${EPOCHREALTIME/[.,]/} $line"
        case $line in *"'new' on sink-input"*) pactl list sink-inputs >>"$scratch/$name.streams" 2>&1 || true ;; esac
    done <"$scratch/events.fifo" >"$scratch/$name.events" &
    watcher=$!
    parec --latency-msec=10 -d null.monitor --raw --format=s16le --rate=44100 --channels=2 >"$scratch/$name.raw" &
    recorder=$!
    pids+=("$subscriber" "$watcher" "$recorder")
    sleep 0.3
    "$@" || status=$?
    sleep 0.5
    kill "$recorder" "$subscriber" 2>/dev/null || true
    wait "$recorder" "$subscriber" "$watcher" 2>/dev/null || true
    return "$status"
}

loudness() {
    /usr/bin/python3 - "$1" <<'PY'
import array, sys
samples = array.array('h')
with open(sys.argv[1], 'rb') as f:
    data = f.read()
samples.frombytes(data[: len(data) // 2 * 2])
print(max((abs(s) for s in samples), default=0), sum(1 for s in samples if abs(s) > 327))
PY
}

silent_socket() {
    local _
    /usr/bin/python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(8)
held = []
while True:
    held.append(s.accept())
' "$1" &
    pids+=("$!")
    for _ in $(seq 50); do [ -S "$1" ] && break; sleep 0.1; done
}
