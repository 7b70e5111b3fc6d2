# Shared by the two renderers: a scratch folder, and the last steps that give every sound its level and format.

set -euo pipefail
export LC_ALL=C

readonly RATE=44100
readonly MUSIC_LEVEL=-22     # dB, mean of the whole tune
readonly AMBIENCE_LEVEL=-33  # dB, mean of the whole loop
readonly EFFECT_LEVEL=-15    # dB, loudest 50 ms
readonly CEILING=-3          # dB, no peak goes above it

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# -R makes noise and dither the same in every build.
sox() { command sox -R -V1 "$@"; }

# gain_to FILE MEASURE LEVEL: the gain that brings a row of sox's statistics to LEVEL, as far as the ceiling allows.
gain_to() {
    sox "$1" -n pad 0.3 0.2 stats 2>&1 | awk -v measure="$2" -v level="$3" -v ceiling=$CEILING '
        index($0, measure) == 1 { wanted = level - $4 }
        /^Pk lev dB/ { room = ceiling - $4 }
        END { print (wanted < room ? wanted : room) }'
}

# wrap_tail FILE SECONDS OUTPUT: mixes what sounds past the loop's end onto its start, so that the seam is silent.
wrap_tail() {
    sox "$1" "$scratch/body.wav" pad 0 1 trim 0 "$2"
    sox "$1" "$scratch/tail.wav" pad 0 1 trim "$2"
    sox -m -v 1 "$scratch/body.wav" -v 1 "$scratch/tail.wav" "$3"
}

# master_loop FILE LEVEL OUTPUT
master_loop() {
    mkdir -p "$(dirname "$3")"
    sox "$1" -b 16 "$scratch/master.wav" gain "$(gain_to "$1" 'RMS lev dB' "$2")"
    case $3 in
        *.ogg) oggenc --quiet --quality 4 --serial 1 --output "$3" "$scratch/master.wav" ;;
        *) cp "$scratch/master.wav" "$3" ;;
    esac
}

# master_effect FILE LEVEL OUTPUT: also cuts the inaudible end, since a one-shot holds its voice for its whole length.
master_effect() {
    mkdir -p "$(dirname "$3")"
    sox "$1" -b 16 "$3" gain "$(gain_to "$1" 'RMS Pk dB' "$2")" reverse silence 1 0.002 -52d fade t 0.02 reverse
}
