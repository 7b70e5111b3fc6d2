# Sourced by the tests that start the real programs. Their one argument is the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
# The graphics driver keeps memory of its own to the end; the tests that do not draw look for leaks.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Runs a command until it succeeds, for at most two minutes.
await() {
    local end=$((SECONDS + 120))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < end)) || fail "waited in vain for: $*"
        sleep 0.2
    done
}

# The goods that the tests of kills and full disks buy: levels of the first board, and the second rider and his levels.
# `owned` prints, from a `prefs` line, the board's level, whether the rider is owned and his level, and the balance.
# Records are first stored as their tables have them, without levels.
owned() {
    jq -r '"\(.vosk_board_data | fromjson | .[0].level // 1) \(.vosk_character_data | fromjson | .[1] |
        "\(.isBuy // false)/\(.level // 1)") \(.vosk_coin)"'
}
# `board_steps N LINE` levels the board up N times in the menu, and `rider_steps N LINE` the rider, who is bought first
# unless N is negative; LINE follows each tap.
board_steps() {
    printf '%s\n' "until tappable Boards" "tap Boards" 'until tappable "Level Up"' "$2"
    for _ in $(seq "$1"); do printf '%s\n' 'tap "Level Up"' "$2"; done
    echo 'tap "Board Shop Back"'
}
rider_steps() {
    printf '%s\n' "until tappable Riders" "tap Riders" 'until tappable "Next Rider"' "wait 0.3" 'tap "Next Rider"'
    printf '%s\n' "until texts contains Kip" "$2"
    (($1 < 0)) || printf '%s\n' "tap Select/Buy" "$2"
    for _ in $(seq "${1#-}"); do printf '%s\n' 'tap "Level Up"' "$2"; done
    echo 'tap "Rider Shop Back"'
}
# `prices BALANCE STEPS...` prints what `owned` prints after each tap of those steps, from that balance.
prices() {
    { echo "store vosk_coin $1" && "${@:2}" prefs; } | "$build/tolvane-drive" --language EN --scene main_runtime - |
        owned | uniq
}

# A copy of the game in $game, with tables of its own in $new to change, beside the tables it was built with, in $old.
# The game finds its assets beside itself.
copy_game() {
    game=$scratch/game
    mkdir -p "$game/assets"
    cp "$build/tolvane-drive" "$game/"
    for entry in "$build"/assets/*; do
        [[ $(basename "$entry") == tables ]] || ln -s "$entry" "$game/assets/"
    done
    cp -r "$build/assets/tables" "$game/assets/"
    old=$build/assets/tables new=$game/assets/tables
}
