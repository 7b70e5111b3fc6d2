#!/usr/bin/env bash
# render-score.sh SCORE.abc OUTPUT SOUND_FONT
# An .ogg output is a tune, which loops; a .wav output is a jingle, which plays once.
source "$(dirname "$0")/mastering.sh"

score=$1 output=$2 sound_font=$3

# abc2midi and fluidsynth exit with 0 whatever happens, so any complaint counts as a failure.
complaints=$(abc2midi "$score" -o "$scratch/score.mid" | grep -iE 'error|warning' || true)
[[ -z $complaints ]] || fail "$score: $complaints"
complaints=$(fluidsynth -niq -g 0.2 -r $RATE -O float -o synth.lock-memory=0 -o synth.dynamic-sample-loading=1 \
    -o synth.chorus.active=0 -o synth.reverb.room-size=0.5 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 \
    -F "$scratch/raw.wav" "$sound_font" "$scratch/score.mid" 2>&1)
[[ -z $complaints ]] || fail "$score: $complaints"

# The written length, without the ringing of the last notes.
score_seconds() {
    mftext "$scratch/score.mid" | awk -F'[= ]+' '
        /^Header/ { division = $NF }
        /Tempo/ { microseconds = $NF }
        /^Time=/ && $2 > end { end = $2 }
        END { printf "%.6f", int(end / division + 0.5) * microseconds / 1e6 }'
}

if [[ $output == *.ogg ]]; then
    # The sound font is dull on top and the game's speakers are small: lift the air, drop the rumble.
    sox "$scratch/raw.wav" "$scratch/bright.wav" highpass 38 treble +4 5000
    wrap_tail "$scratch/bright.wav" "$(score_seconds)" "$scratch/loop.wav"
    master_loop "$scratch/loop.wav" $MUSIC_LEVEL "$output"
else
    sox "$scratch/raw.wav" "$scratch/jingle.wav" treble +3 5000 fade q 0 "$(calc "$(score_seconds) + 0.6")" 0.7
    master_effect "$scratch/jingle.wav" $EFFECT_LEVEL "$output"
fi
