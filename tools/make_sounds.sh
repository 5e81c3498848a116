#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make_sounds.sh - synthesizes the program's default sounds into data/Media/ with sox.
# "tada.wav": a short bright brass fanfare; "ringin.wav": a bell struck in two rings.
set -euo pipefail
out="${1:-$(cd "$(dirname "$0")/.." && pwd)/data/Media}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rate=44100

# A brassy tone: sawtooth and square an octave apart, softened by a low-pass filter.
# tone FILE SECONDS FREQ...
tone() {
    local file=$1 len=$2
    shift 2
    local tones=() n=0
    for f in "$@"; do
        tones+=(saw "$f" square "$(echo "$f * 2" | bc -l)")
        n=$((n + 2))
    done
    sox -r $rate -c $n -n "$work/$file" synth "$len" "${tones[@]}" remix - \
        lowpass 3200 fade q 0.012 "$len" 0.04 vol 0.5
}

# The fanfare: a rising G-C-E pick-up and a held C major chord that dies away.
tone n1.wav 0.12 392.00
tone n2.wav 0.12 523.25
tone n3.wav 0.12 659.25
tone chord.wav 1.25 523.25 659.25 783.99 1046.50
sox "$work/chord.wav" "$work/chord_faded.wav" fade q 0 1.25 0.9
sox "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "$work/chord_faded.wav" "$work/tada_dry.wav"
sox "$work/tada_dry.wav" -b 16 "$out/tada.wav" vol 0.6 pad 0 0.35 reverb 35 50 60 norm -3

# One stroke of a bell: inharmonic partials that ring out with a falling envelope.
sox -r $rate -c 5 -n "$work/partials.wav" synth 1.6 \
    sine 1046.5 sine 2093 sine 2888 sine 5651 sine 9345 remix 1v0.5,2v0.25,3v0.2,4v0.08,5v0.03
sox "$work/partials.wav" "$work/stroke.wav" fade l 0.003 1.6 1.55
# A ring: the clapper strikes fast, twice; two rings with a pause between them.
strokes=()
for at in 0 0.09 0.18 0.27 0.36 0.45 0.54 0.63 1.6 1.69 1.78 1.87 1.96 2.05 2.14 2.23; do
    sox "$work/stroke.wav" "$work/s_$at.wav" pad "$at" vol 0.3
    strokes+=("$work/s_$at.wav")
done
sox -m "${strokes[@]}" "$work/ring_dry.wav"
sox "$work/ring_dry.wav" -b 16 "$out/ringin.wav" vol 0.6 pad 0 0.3 reverb 25 50 50 norm -3

for f in tada ringin; do
    echo "$f.wav: $(soxi -D "$out/$f.wav") s"
done
