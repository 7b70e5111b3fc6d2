#!/usr/bin/env bash
# The game is killed at random moments while it levels a board up and buys and levels a rider, tap after tap. After
# each kill a fresh launch loads the save, and its balance is the one that goes with the goods that it holds: no
# purchase is half kept.
# TOLVANE_SOAK=1 gives the long form: two hundred kills.
source "$(dirname "$0")/common.sh"
export TMPDIR=$scratch  # a killed driver leaves its folder behind
kills=12
[[ -z ${TOLVANE_SOAK:-} ]] || kills=200
drive=$build/tolvane-drive
save=$scratch/save
start=100000000

# What each step costs, from runs that are left alone. The board's taps go on past its highest level, 30.
declare -A board_cost rider_cost
while read -r board rider coins; do board_cost[$board]=$((start - coins)); done < <(prices $start board_steps 40)
while read -r board rider coins; do rider_cost[$rider]=$((start - coins)); done < <(prices $start rider_steps 34)
((${#board_cost[@]} == 30 && ${#rider_cost[@]} == 36)) || fail "not every tap up to the highest levels bought something"
agree() {
    local board rider coins
    read -r board rider coins <<<"$1"
    [[ -n ${board_cost[$board]:-} && -n ${rider_cost[$rider]:-} ]] &&
        ((start - coins == board_cost[$board] + rider_cost[$rider]))
}

# Quick taps and rests, so that the kills land on a tap, on the frame after it and on quiet frames alike.
for buying in -10 10; do
    { echo "until tappable Boards" && echo "state" && board_steps 10 pause && rider_steps $buying pause && echo state; } |
        awk 'BEGIN { srand(7) } /^pause$/ { print "wait 0.0" int(rand() * 4); next } 1' >"$scratch/buy$buying.drive"
done

# Starts the purchases in the background, on a save that has the first balance if it had none. Only a rider who is
# not owned yet is bought.
buy() {
    if [[ ! -e $save ]]; then
        printf "store vosk_coin $start\nwait 1\n" | "$drive" --scene main_runtime --save-dir "$save" - || fail "a new save"
        after="1 false/1 $start"
    fi
    local script=$scratch/buy-10.drive
    [[ $after == *" false/"* ]] && script=$scratch/buy10.drive
    "$drive" --language EN --scene main_runtime --save-dir "$save" "$script" >"$scratch/out" 2>"$scratch/err" &
    pid=$!
}

# How long the taps take, between the two lines of state, so that the kills can be spread over them.
lines() { wc -l <"$scratch/out"; }
buy
until (($(lines) > 0)) || ! kill -0 $pid 2>/dev/null; do sleep 0.001; done
began=$(date +%s%N)
until (($(lines) > 1)) || ! kill -0 $pid 2>/dev/null; do sleep 0.001; done
span=$((($(date +%s%N) - began) / 1000 + 1))
wait $pid || fail "an undisturbed purchase: $(cat "$scratch/err")"
rm -rf "$save"

landed=0 launches=0
while ((landed < kills)); do
    ((++launches <= 6 * kills)) || fail "only $landed kills landed before the taps were done, in $launches launches"
    buy
    until (($(lines) > 0)) || ! kill -0 $pid 2>/dev/null; do sleep 0.001; done
    wait_us=$(((RANDOM * 32768 + RANDOM) % span))
    sleep "$((wait_us / 1000000)).$(printf %06d $((wait_us % 1000000)))"
    kill -KILL $pid 2>/dev/null || true
    status=0 && wait $pid 2>/dev/null || status=$?
    ((status == 0 || status == 137)) || fail "launch $launches: the purchase failed: $(cat "$scratch/err")"
    (($(lines) > 1)) || landed=$((landed + 1))

    after=$(echo prefs | "$drive" --scene main_runtime --save-dir "$save" - | owned) || fail "launch $launches: no save"
    ! compgen -G "$save/*.damaged-*" >/dev/null || fail "launch $launches: the save was set aside as damaged"
    agree "$after" || fail "launch $launches: the goods and the balance disagree: $after"
    # Most kills fall while the goods pile up; now and then the game starts over from a fresh save.
    rider=${after#* } rider=${rider%% *}
    ((${after%% *} < 30 && ${rider#*/} < 24 && RANDOM % 8 != 0)) || rm -rf "$save"
done
echo "$landed kills in $launches launches; the taps take about $((span / 1000)) ms"
