#!/usr/bin/env bash
# A save whose merge drops a record that cannot be read: the game is killed at random moments of the launch that merges
# it, before the alert shows and while it is open, and each next launch tells the player, until the alert's OK is
# tapped; the launch after that is quiet.
# TOLVANE_SOAK=1 gives the long form: forty kills.
source "$(dirname "$0")/common.sh"
export TMPDIR=$scratch  # a killed driver leaves its folder behind
kills=${TOLVANE_SOAK:+40} drive=$build/tolvane-drive save=$scratch/save
kills=${kills:-6}

echo "until tappable Boards" | "$drive" --scene main_runtime --save-dir "$save" - >/dev/null || fail "the first save"
sqlite3 "$save/save.db" "UPDATE prefs SET value = '[null]' WHERE key = 'vosk_board_data'"
cp -r "$save" "$scratch/damaged"

# Prints a line once the alert can be tapped, and waits to be killed. Each frame takes at least 10 ms.
printf '%s\n' 'until tappable "Alert OK"' state "wait 60" >"$scratch/open.drive"
start() {
    : >"$scratch/out"
    "$drive" --language EN --scene main_runtime --pace 10 --save-dir "$save" "$scratch/open.drive" \
        >"$scratch/out" 2>"$scratch/err" &
    pid=$!
    began=${EPOCHREALTIME/./}
}
shown() { [[ -s $scratch/out ]]; }
await_shown() {
    while ! shown; do kill -0 $pid 2>/dev/null || fail "the launch ended: $(cat "$scratch/err")"; done
}
kill_at() {
    while ((${EPOCHREALTIME/./} < $1)); do :; done
    kill -KILL $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
}

# An undisturbed launch gives how long the alert takes to show.
rm -rf "$save" && cp -r "$scratch/damaged" "$save"
start
await_shown
early=$((${EPOCHREALTIME/./} - began - 30000))
kill_at 0
((early > 0)) || early=1

told() {
    printf '%s\n' 'until tappable "Alert OK"' 'expect texts contains "Saved game damaged"' 'tap "Alert OK"' \
        'until hidden "Alert OK"' restart "until tappable Boards" "wait 0.5" 'expect buttons lacks "Alert OK"' |
        "$drive" --language EN --scene main_runtime --save-dir "$save" - >/dev/null 2>"$scratch/err" ||
        fail "$1: $(cat "$scratch/err")"
}
for ((kill = 1; kill <= kills; ++kill)); do
    rm -rf "$save" && cp -r "$scratch/damaged" "$save"
    start
    if ((kill % 2)); then
        # From 30 ms after the launch to the alert showing.
        kill_at $((began + 30000 + (RANDOM * 32768 + RANDOM) % early))
        told "killed $(((${EPOCHREALTIME/./} - began) / 1000)) ms after the launch"
    else
        await_shown
        kill_at $((${EPOCHREALTIME/./} + (RANDOM * 32768 + RANDOM) % 500000))
        told "killed with the alert open"
    fi
done
