# A new player in a real window, with real clicks and keys: the tutorial, a level ridden without steering until it is
# lost, a rider's level bought with the coins, closing the window, and a second launch that goes straight to the
# menu with the purchase kept. Every step waits for what the game logs or stores, never for a fixed time.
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

# Play the first level, and do not steer: the wrong blocks take all the health.
play() { click 270 772; }
repeat_until play more_than ':Arctic$' 0
await more_than 'GameInProgress$' 0
end=$((SECONDS + 240))
until more_than 'GameOver$' 0; do
    ((SECONDS < end)) || fail "the ride without steering never ended"
    sleep 1
done
[[ $(pref max_level_1) == "" ]] || fail "a lost ride was recorded as a finish"

# The painting pieces found, then the game-over screen, then home.
menus=$(logged ':main_runtime$')
leave() { click 270 718 && sleep 0.5 && click 143 860; }
repeat_until leave more_than ':main_runtime$' "$menus"

# One click opens the riders, the next one buys the first level up.
coins=$(pref vosk_coin)
((coins >= 10000)) || fail "the tutorial and the ride left $coins coins"
riders() { click 205 900; }
spent() { (($(pref vosk_coin) < coins)); }
repeat_until riders spent
bought=$(pref vosk_coin)
((coins - bought == 3000)) || fail "the level up cost $((coins - bought)), not the 3000 on its button"

# Back from the riders to the menu, and quit as a desktop closes a window: the game asks nothing and keeps it all.
mains=$(logged '>0</color>')
xdotool key Escape
await more_than '>0</color>' "$mains"
kill -TERM "$game"
wait "$game" || fail "the game quit with status $?"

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
! grep -a ' E ' "$log" || fail "the game logged errors"
kill "$game"
wait "$game" || true
