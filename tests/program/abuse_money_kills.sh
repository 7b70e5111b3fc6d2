#!/usr/bin/env bash
# The game is killed at random moments while it pays or takes money on each of its ways: the wheel, the level clear,
# a box, a daily task, the offline take, a chapter, the board draw, the game-over screen and its double. After each
# kill a fresh launch loads the save, and what the way touches is as it was before, or as it is once the way is done:
# never half paid, never paid short.
# TOLVANE_SOAK=1 gives the long form: fifty kills a way.
source "$(dirname "$0")/common.sh"
export TMPDIR=$scratch  # a killed driver leaves its folder behind
kills=${TOLVANE_SOAK:+50} drive=$build/tolvane-drive save=$scratch/save
kills=${kills:-4}

# Each way is a script with two lines "prefs": what it touches is read at both, and a kill counts when it lands
# between them. `touches_WAY` picks, from a line of stored preferences, what that way touches.
way_wheel() {
    cat <<'EOF'
store vosk_coin 1000
until tappable Wheel
tap Wheel
until tappable Spin
video watch
# a spin of two hours of the boards' earnings
seed 1
prefs
tap Spin
until texts contains "(2/3)"
until visible "Wheel Result"
until hidden "Wheel Result"
prefs
EOF
}
touches_wheel='[.vosk_coin, .Ru_TurntableSurplusNumber, .Ru_TurntableRewardMultiple]'

way_clear() {
    cat <<'EOF'
store vosk_coin 1000
store HasNewBoard 1
until tappable Play
prefs
tap Play
until scene Arctic
ride finish
until tappable "Home Btn"
tap "Home Btn"
until scene main_runtime
prefs
EOF
}
touches_clear='[.vosk_coin, .vosk_jewel, (.vosk_chapter_level_data | fromjson | .[0].isPass)]'

way_box() {
    cat <<'EOF'
store vosk_coin 1000
store vosk_adbox_data1 {"type":1,"startDate":0,"endDate":1}
until tappable Boxes
tap Boxes
until tappable "Open Box"
seed 3
prefs
tap "Open Box"
until tappable "Box Reward OK"
wait 0.2
tap "Box Reward OK"
wait 1
prefs
EOF
}
touches_box='[.vosk_coin, .vosk_adbox_data1]'

way_task() {
    cat <<'EOF'
store vosk_coin 1000
store Ru_NoviceTaskIsComplete 1
store Daily_Mission_Time_2026-01-15severalDish 2
until tappable Tasks
tap Tasks
until tappable "Task 8/Double"
video watch
prefs
tap "Task 8/Double"
wait 4
prefs
EOF
}
touches_task='[.vosk_coin, .["Cumulative_Achievements_IsReceive2026-01-158"], .["Ru_DailyTaskCompletionNumber2026-01-15"]]'

way_offline() {
    cat <<'EOF'
store vosk_coin 1000
store Ru_UnpaidTimeAway 28800000
until tappable "Offline Double"
video watch
prefs
tap "Offline Double"
until hidden "Offline Double"
wait 1
prefs
EOF
}
touches_offline='[.vosk_coin, (.Ru_UnpaidTimeAway // 0)]'

way_chapter() {
    cat <<'EOF'
store vosk_coin 20000
store Curr_Level_Is_Unlock_2 "0"
until tappable Play
tap "Next Stage"
until tappable Unlock
wait 0.5
prefs
tap Unlock
until tappable "Popup Top Button"
wait 0.2
tap "Popup Top Button"
until tappable Play
wait 0.2
prefs
EOF
}
touches_chapter='[.vosk_coin, .vosk_jewel, (.vosk_chapter_data | fromjson | map(.isPurchased))]'

way_draw() {
    cat <<'EOF'
store vosk_coin 1000
store HasNewBoard 1
until tappable Play
tap Play
until scene Arctic
ride finish
until tappable "Bonus Btn"
tap "Bonus Btn"
until visible "Won Board"
until tappable Lottery/AgainButton
video watch
# another draw, for a video
prefs
tap Lottery/AgainButton
until hidden Lottery/Animation
until visible "Won Board"
tap Lottery/CloseButton
until tappable "Home Btn"
prefs
EOF
}
touches_draw='[.vosk_coin, .vosk_jewel, (.vosk_board_data | fromjson | map(.isBuy // false))]'

way_over() {
    cat <<'EOF'
# options: --dev
store vosk_coin 1000
level 1
# long enough to clear two missions
ride 25
key K
until tappable "Revive Btn"
video skip
prefs
tap "Revive Btn"
until tappable "Over Home Btn"
tap "Over Home Btn"
prefs
EOF
}
touches_over='[.vosk_coin, (.totalCompleteAchievement // 0), .missionSlot1_0, .missionSlot2_0, .missionSlot3_0]'

way_double() {
    cat <<'EOF'
# options: --dev
store vosk_coin 1000
level 1
ride 9
key K
until tappable "Revive Btn"
video skip
tap "Revive Btn"
until tappable "Double Btn"
video watch
prefs
tap "Double Btn"
until visible Doubled
tap 270 650
wait 5
prefs
EOF
}
touches_double='[.vosk_coin]'

# Starts a way in the background, on a fresh save.
start() {
    rm -rf "$save"
    local options=(--scene main_runtime)
    grep -q '^# options: --dev' "$scratch/$1.drive" && options=(--dev)
    : >"$scratch/out"
    exec 8<"$scratch/out"
    count=0 partial=
    "$drive" --language EN "${options[@]}" --pace 0.5 --save-dir "$save" "$scratch/$1.drive" >>"$scratch/out" \
        2>"$scratch/err" &
    pid=$!
}
# The markers are counted as they come, and the kills aimed, with the shell's own reads, clock and pauses: a kill
# lands within a fraction of a millisecond of its aim.
await_marker() {
    local part
    while ((count < $1)) && kill -0 $pid 2>/dev/null; do
        if read -rt 0.0005 -u 8 part; then
            [[ $partial$part != \{* ]] || count=$((count + 1))
            partial=
        else
            partial+=$part
        fi
    done
}
# What the way touches, in the stored preferences of a line.
touched() {
    local touches=touches_$1
    jq -c "${!touches}"
}

report=()
for way in wheel clear box task offline chapter draw over double; do
    # The first line is written twice, a moment apart: the kills are aimed from the second.
    "way_$way" | awk '1; /^prefs$/ && !rested { print "wait 1"; print "prefs"; rested = 1 }' >"$scratch/$way.drive"

    # An undisturbed run gives the two sound states, and when the way starts and ends.
    start $way
    await_marker 2
    began=${EPOCHREALTIME/./}
    await_marker 3
    span=$((${EPOCHREALTIME/./} - began + 1))
    wait $pid || fail "$way, undisturbed: $(cat "$scratch/err")"
    before=$(grep '^{' "$scratch/out" | sed -n 1p | touched $way)
    after=$(grep '^{' "$scratch/out" | sed -n 3p | touched $way)
    [[ $before != "$after" ]] || fail "$way: the way changed nothing that it touches: $before"

    landed=0 launches=0 short=0
    while ((landed < kills)); do
        ((++launches <= 20 * kills)) || fail "$way: only $landed kills landed before the way was done"
        start $way
        await_marker 2
        aim=$((${EPOCHREALTIME/./} + (RANDOM * 32768 + RANDOM) % span))
        while ((${EPOCHREALTIME/./} < aim)); do :; done
        kill -KILL $pid 2>/dev/null || true
        status=0 && wait $pid 2>/dev/null || status=$?
        ((status == 0 || status == 137)) || fail "$way, launch $launches: the way failed: $(cat "$scratch/err")"
        count=$(grep -c '^{' "$scratch/out" || true)
        ((count == 2)) || continue
        landed=$((landed + 1))

        found=$(echo prefs | "$drive" --scene main_runtime --save-dir "$save" - | touched $way) ||
            fail "$way, launch $launches: no save"
        ! compgen -G "$save/*.damaged-*" >/dev/null || fail "$way, launch $launches: the save was set aside as damaged"
        if [[ $found != "$before" && $found != "$after" ]]; then
            short=$((short + 1))
            echo "$way: a kill left $found, between $before and $after" >&2
        fi
    done
    report+=("$way: $short of $landed kills left it in between")
done
printf '%s\n' "${report[@]}"
for line in "${report[@]}"; do [[ $line == *": 0 of "* ]] || fail "the save was left in between"; done
