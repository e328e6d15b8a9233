# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A private sound server and speech service for the voice's check and bench:
# PulseAudio with a null sink (its monitor records what is played) and
# speech-dispatcher with espeak-ng alone, in Spanish, speaking into it, each
# at a socket of its own under a scratch folder. Sourced, not run.
#
#   start_voice_servers SCRATCH   starts both; exports the environment that
#                                 leads a program to them (HOME, PULSE_SERVER,
#                                 SPEECHD_ADDRESS…) and appends their process
#                                 ids to the caller's array `pids`; sets
#                                 `speechd` to speech-dispatcher's id.

start_voice_servers() {
    local scratch=$1 _
    mkdir -p "$scratch/home" "$scratch/run/pulse" "$scratch/config" "$scratch/speechd/modules" "$scratch/log"
    chmod 700 "$scratch/run" "$scratch/run/pulse"
    export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run PULSE_RUNTIME_PATH=$scratch/run/pulse
    export XDG_CONFIG_HOME=$scratch/config
    export PULSE_SERVER=unix:$scratch/run/pulse/native
    printf 'autospawn = no\n' >"$scratch/client.conf"
    export PULSE_CLIENTCONFIG=$scratch/client.conf
    unset DBUS_SESSION_BUS_ADDRESS

    pulseaudio --system=false -n --daemonize=no --exit-idle-time=-1 --use-pid-file=false \
        -L "module-null-sink sink_name=null" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$scratch/run/pulse/native" \
        --log-target=file:"$scratch/pulseaudio.log" &
    pids+=("$!")
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 || { echo "the private sound server did not start: $(cat "$scratch/pulseaudio.log")" >&2; return 1; }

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
