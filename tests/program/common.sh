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

# Levelling the first board up is the purchase that the tests of kills and full disks break. `owned` prints the board's
# level and the balance from a `prefs` line; `board_prices BALANCE` writes those pairs, one a line, that levelling up
# from that balance passes through. The boards are first stored as the table has them, without levels.
owned() { jq -r '"\(.vosk_board_data | fromjson | .[0].level // 1) \(.vosk_coin)"'; }
board_prices() {
    {
        echo "store vosk_coin $1"
        echo "until tappable Boards"
        echo "tap Boards"
        echo 'until tappable "Level Up"'
        echo "prefs"
        for _ in $(seq 80); do echo 'tap "Level Up"' && echo "prefs"; done
    } | "$build/tolvane-drive" --scene main_runtime - | owned | sort -u
}
