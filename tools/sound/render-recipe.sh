#!/usr/bin/env bash
# render-recipe.sh RECIPE.sox OUTPUT
# A recipe is a list of calls of the functions below; their layers are mixed into one sound. Times are seconds, gains
# are dB, a pitch is Hz, a note (C5) or a glide (300/900), and EFFECTS are sox effects. Write a falling glide of any
# wave but the sine as 900:300, because sox garbles those waves in a falling exponential sweep.
source "$(dirname "$0")/mastering.sh"

recipe=$1 output=$2
layers=() finish=() level_offset=0 loop_seconds='' left=1 right=1

# --- Settings

# level GAIN: louder or quieter than the other sounds of its kind.
level() { level_offset=$1; }

# loop SECONDS: the sound repeats without a seam. Comes before the layers.
loop() { loop_seconds=$1; }

# room AMOUNT: reverberation, 0 to 100.
room() { finish=(pad 0 1 reverb "$1" 50 70 100 8 -5); }

# pan POSITION: places the layers that follow, from -1 (left) to 1 (right).
pan() { left=$(calc "sqrt(1 - $1)") right=$(calc "sqrt(1 + $1)"); }

# --- Layers

# layer AT GAIN EFFECTS: anything that sox can synthesise.
layer() {
    local file=$scratch/layer${#layers[@]}.wav
    sox -r $RATE -c 2 -n -e floating-point -b 32 "$file" "${@:3}" gain "$2" remix "1v$left" "2v$right" pad "$1"
    layers+=(-v 0.1 "$file")
}

# tone AT LENGTH GAIN WAVE PITCH EFFECTS: struck, then dying away.
tone() { layer "$1" "$3" synth "$2" "$4" "$5" vol 0.5 "${@:6}" fade t 0.003 fade p 0 "$2" "$2" fade t 0 "$2" "$2"; }

# swell AT LENGTH GAIN WAVE PITCH EFFECTS: rises softly and sinks again.
swell() { layer "$1" "$3" synth "$2" "$4" "$5" vol 0.5 "${@:6}" fade q "$2" fade q 0 "$2" "$2" vol 2; }

# bell AT LENGTH GAIN PITCH: a sine whose overtones die first, and the ping of the strike.
bell() {
    layer "$1" "$3" synth "$2" sine "$4" vol 0.5 fade t 0.002 fade t 0 "$2" "$2" fade t 0 "$2" "$2" \
        overdrive 7 70 vol 0.6 fade t 0 "$2" "$2"
    layer "$1" $(($3 - 14)) synth 0.25 sine "$4" vol 0.5 speed 4.2 rate $RATE fade t 0.001 -0 0.05
}

# chime AT STEP LENGTH GAIN PITCHES: bells, one after the other.
chime() {
    local at=$1 pitch
    for pitch in "${@:5}"; do
        bell "$at" "$3" "$4" "$pitch"
        at=$(calc "$at + $2")
    done
}

# burst AT LENGTH GAIN BAND: a hit of noise within a band (200-900).
burst() { tone "$1" "$2" "$3" whitenoise 0 highpass "${4%-*}" lowpass "${4#*-}"; }

# whoosh AT LENGTH GAIN FROM TO: noise whose band glides between two frequencies.
whoosh() {
    local at length band
    while read -r at length band; do
        swell "$at" "$length" "$3" pinknoise 0 bandpass "$band" 1.6q vol 4
    done < <(awk "BEGIN { for (i = 0; i <= 4; i++) print $1 + $2 * i / 8, $2 / 2, $4 * ($5 / $4) ^ (i / 4) }")
}

# bed GAIN COLOUR EFFECTS: noise through the whole loop. Its two ends overlap with equal power.
bed() {
    local overlap=0.5 length
    length=$(calc "$loop_seconds + $overlap")
    layer 0 "$1" synth "$length" "$2" "$2" vol 0.5 "${@:3}" fade q $overlap "$length" $overlap
}

# hum GAIN WAVE PITCH EFFECTS: a tone through the whole loop, which must hold a whole number of its cycles.
hum() { layer 0 "$1" synth "$(calc "$loop_seconds * 2")" "$2" "$3" vol 0.5 "${@:4}" trim "$loop_seconds"; }

# shellcheck source=/dev/null
source "$recipe"

((${#layers[@]} > 3)) && mix=(-m) || mix=()
sox "${mix[@]}" "${layers[@]}" "$scratch/mix.wav" "${finish[@]}"

if [[ -z $loop_seconds ]]; then
    master_effect "$scratch/mix.wav" $((EFFECT_LEVEL + level_offset)) "$output"
else
    [[ $output == *.ogg ]] && base_level=$AMBIENCE_LEVEL || base_level=$EFFECT_LEVEL
    wrap_tail "$scratch/mix.wav" "$loop_seconds" "$scratch/loop.wav"
    master_loop "$scratch/loop.wav" $((base_level + level_offset)) "$output"
fi
