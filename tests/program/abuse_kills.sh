#!/usr/bin/env bash
# The game is killed at random moments while it levels a board up, tap after tap. After each kill a fresh launch
# loads the save, and its balance is the one that goes with the board's level: no purchase is half kept.
# TOLVANE_SOAK=1 gives the long form: two hundred kills.
source "$(dirname "$0")/common.sh"
export TMPDIR=$scratch  # a killed driver leaves its folder behind
kills=12
[[ -z ${TOLVANE_SOAK:-} ]] || kills=200
drive=$build/tolvane-drive
save=$scratch/save
start=100000000

board_prices $start >"$scratch/table"
(($(wc -l <"$scratch/table") == 81)) || fail "not every tap bought a level: $(cat "$scratch/table")"

# Quick taps and rests, so that the kills land on a tap, on the frame after it and on quiet frames alike.
{
    echo "until tappable Boards"
    echo "tap Boards"
    echo 'until tappable "Level Up"'
    echo "state"
    for step in $(seq 40); do echo 'tap "Level Up"' && echo "wait 0.0$((step % 4))"; done
} >"$scratch/buy.drive"

# Starts the purchases in the background, on a save that has the first balance if it had none.
buy() {
    if [[ ! -e $save ]]; then
        printf "store vosk_coin $start\nwait 1\n" | "$drive" --scene main_runtime --save-dir "$save" - || fail "a new save"
    fi
    "$drive" --scene main_runtime --save-dir "$save" "$scratch/buy.drive" >"$scratch/out" 2>"$scratch/err" &
    pid=$!
}

# How long the taps take, so that the kills can be spread over them.
buy
until [[ -s $scratch/out ]] || ! kill -0 $pid 2>/dev/null; do sleep 0.005; done
began=$(date +%s%N)
wait $pid || fail "an undisturbed purchase: $(cat "$scratch/err")"
span=$((($(date +%s%N) - began) / 1000 + 1))
rm -rf "$save"

landed=0 launches=0
while ((landed < kills)); do
    ((++launches <= 2 * kills)) || fail "only $landed kills landed before the taps were done, in $launches launches"
    buy
    until [[ -s $scratch/out ]] || ! kill -0 $pid 2>/dev/null; do sleep 0.002; done
    wait_us=$(((RANDOM * 32768 + RANDOM) % span))
    sleep "$((wait_us / 1000000)).$(printf %06d $((wait_us % 1000000)))"
    kill -KILL $pid 2>/dev/null || true
    status=0 && wait $pid 2>/dev/null || status=$?
    ((status == 0 || status == 137)) || fail "launch $launches: the purchase failed: $(cat "$scratch/err")"
    ((status == 0)) || landed=$((landed + 1))

    after=$(echo prefs | "$drive" --scene main_runtime --save-dir "$save" - | owned) || fail "launch $launches: the save did not load"
    compgen -G "$save/*.damaged-*" >/dev/null && fail "launch $launches: the save was set aside as damaged"
    grep -qx "$after" "$scratch/table" || fail "launch $launches: level and balance disagree: $after"
    # Most kills fall while the board climbs; now and then the game starts over from a fresh save.
    ((${after% *} < 30 && RANDOM % 8 != 0)) || rm -rf "$save"
done
echo "$landed kills in $launches launches; the taps take about $((span / 1000)) ms"
