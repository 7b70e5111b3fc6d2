# A new player in a real window, with real clicks and keys: the tutorial, the first level ridden to its finish with
# the fever key and a video for each life lost, a rider's level bought with the coins, quitting from the menu's
# dialog, and a second launch that goes straight to the menu with all of it kept, closed as a desktop closes a window.
# Every step waits for what the game logs or stores, never for a fixed time.
source "$(dirname "$0")/common.sh"

save=$scratch/save
log=$save/tolvane.log
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
await test -s "$scratch/display"
export DISPLAY=:$(cat "$scratch/display")

launch() {
    "$build/tolvane" --language EN --save-dir "$save" --seed 3 >>"$scratch/out" 2>&1 &
    game=$!
    window=$(timeout 60 xdotool search --sync --name '^Tolvane$' | head -n 1) || fail "no window opened"
    xdotool windowfocus "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}
# Clicks a point given in the game's 540 x 960 units, whatever the window's pixels.
click() { xdotool mousemove --window "$window" $(($1 * WIDTH / 540)) $(($2 * HEIGHT / 960)) click 1; }
# The running game keeps its save locked, so a preference is read from a copy of the file and its journal.
pref() {
    rm -rf "$scratch/peek" && mkdir "$scratch/peek" && cp "$save"/save.db* "$scratch/peek/"
    sqlite3 "$scratch/peek/save.db" "SELECT value FROM prefs WHERE key = '$1'"
}
logged() { grep -c -- "$1" "$log" || true; }
# Repeats a step until a condition holds, for at most three minutes.
repeat_until() {
    local step=$1 end=$((SECONDS + 180))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < end)) || fail "in vain: $step, until $*"
        $step
        sleep 0.7
    done
}
more_than() { (($(logged "$1") > $2)); }

launch

# Every card of the tutorial has its button in one place; the fever card also wants the flame, or Space.
tutorial_step() { click 270 622 && xdotool key space; }
repeat_until tutorial_step more_than ':main_runtime$' 0
tutorial_done() { [[ $(pref IsTutorialComplete0) == 1 ]]; }
await tutorial_done

# Play the first level without steering, so that the wrong blocks take all the health: a video brings the rider back
# where he fell, and from then on Space calls the fever whenever its gauge is full, which carries him to the finish.
play() { click 270 732; }
repeat_until play more_than ':Arctic$' 0
await more_than 'GameInProgress$' 0
# The offer's button starts the video; once it plays, more clicks would only count as more tries.
revive() { click 270 650; }
lost=0
end=$((SECONDS + 360))
until more_than '选手到达终点线$' 0; do
    ((SECONDS < end)) || fail "the ride never reached the finish"
    ! more_than 'GameOver$' 0 || fail "the rider lost every life before the finish"
    if more_than 'LifeLost$' "$lost"; then
        lost=$((lost + 1))
        videos=$(logged '事件响应成功')
        rides=$(logged 'GameInProgress$')
        repeat_until revive more_than '事件响应成功' "$videos"
        await more_than 'GameInProgress$' "$rides"
    fi
    ((lost == 0)) || xdotool key space
    sleep 1
done
((lost > 0)) || fail "the rider reached the finish without a death on the way"
echo "The rider reached the finish, with $lost lives lost on the way"
level_cleared() { [[ $(pref max_level_1) != "" ]]; }
await level_cleared

# Home from the level-clear screen, once it shows after the last flight; its Next lies beside Home, so nothing else is
# clicked there.
await more_than '显示通关UI$' 0
menus=$(logged ':main_runtime$')
leave() { click 121 808; }
repeat_until leave more_than ':main_runtime$' "$menus"
! more_than '加载关卡：Seoul$' 0 || fail "the level-clear screen went on to the next level instead of home"

# One click opens the riders, the next one buys the first level up.
coins=$(pref vosk_coin)
((coins >= 10000)) || fail "the tutorial and the ride left $coins coins"
riders() { click 205 900; }
spent() { (($(pref vosk_coin) < coins)); }
repeat_until riders spent
bought=$(pref vosk_coin)
((coins - bought == 3000)) || fail "the level up cost $((coins - bought)), not the 3000 on its button"

# Back from the riders to the menu, and back once more: the game asks before it quits, ends well and keeps it all.
mains=$(logged '>0</color>')
xdotool key Escape
await more_than '>0</color>' "$mains"
xdotool key Escape
await more_than 'Alert shown: Quit$' 0
confirm() { click 372 552; }
repeat_until confirm more_than 'Alert answered: Yes$' 0
wait "$game" || fail "the game quit with status $?"
[[ $(pref vosk_coin) == "$bought" ]] || fail "the quit lost the purchase"

# The second launch skips the tutorial, and keeps the coins and the rider's level.
menus=$(logged ':main_runtime$')
launch
await more_than ':main_runtime$' "$menus"
# A copy taken while the game checkpoints its journal may be a moment old, so each is read until it holds.
coins_kept() { [[ $(pref vosk_coin) == "$bought" ]]; }
await coins_kept
# Not through a pipe to grep -q: the reader's broken pipe would fail it under pipefail.
rider_kept() { [[ $(pref vosk_character_data) == *'"level": 2'* ]]; }
await rider_kept
level_kept() { [[ $(pref max_level_1) != "" ]]; }
await level_kept

# A desktop closes the window without asking, and the game ends as well as it does from its own dialog.
kill -TERM "$game"
wait "$game" || fail "the closed window left the game with status $?"
! grep -a ' E ' "$log" || fail "the game logged errors"
