#!/usr/bin/env bash
# Makes the five cue files in dist/ with sox's synthesiser (Debian sox).
# Each is 16-bit PCM, 44.1 kHz, mono; every note fades in and out, so nothing
# clicks; the sounding part of every cue has the same loudness (RMS); each
# ends in 250 ms of silence, because Qt 6.4 drops a sound's last ~130 ms.
# The files are committed: building and testing the program needs no sox.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

format=(-r 44100 -c 1 -b 16 -e signed-integer)
# Loudness of the sounding part, dB below full scale.
target_rms_db=-18

# note FILE SECONDS SYNTH-ARGS...: one note with a soft start and end.
note() {
  local file=$1 seconds=$2
  shift 2
  sox -V1 -D -n "${format[@]}" "$file" synth "$seconds" "$@" fade q 0.008 "$seconds" 0.025
}

# cue NAME NOTE-FILES...: the notes in a row, brought to the common loudness,
# then the trailing silence.
cue() {
  local name=$1
  shift
  sox -V1 -D "$@" "$work/joined.wav"
  local rms
  rms=$(sox "$work/joined.wav" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
  local gain
  gain=$(awk -v rms="$rms" -v target="$target_rms_db" \
    'BEGIN { printf "%.3f", target - 20 * log(rms) / log(10) }')
  sox -V1 -D "$work/joined.wav" "${format[@]}" "$top/dist/$name" gain "$gain" pad 0 0.25
}

# Right: a bright rising fifth, high up.
note "$work/r1.wav" 0.15 triangle 880
note "$work/r2.wav" 0.25 triangle 1319
cue Richtig.wav "$work/r1.wav" "$work/r2.wav"

# Wrong: a low buzz that falls.
note "$work/f1.wav" 0.40 sawtooth 220-110
cue Falsch.wav "$work/f1.wav"

# Skip: a short neutral tick.
note "$work/w1.wav" 0.05 sine 1200
cue Weiter.wav "$work/w1.wav"

# Start: a little fanfare up; end: the same down.
note "$work/c.wav" 0.09 sine 523
note "$work/e.wav" 0.09 sine 659
note "$work/g.wav" 0.15 sine 784
note "$work/g2.wav" 0.09 sine 784
note "$work/c2.wav" 0.15 sine 523
cue Starte.wav "$work/c.wav" "$work/e.wav" "$work/g.wav"
cue Fertig.wav "$work/g2.wav" "$work/e.wav" "$work/c2.wav"
