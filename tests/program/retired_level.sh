#!/usr/bin/env bash
# Tables that have retired level 3 since the save was made, which had opened it, and then also moved level 5 before
# level 4: each level opens the next one in the table, which the menu then offers, and no other, across a restart. Then
# the level list on tables that retired, moved or inserted a level: each entry opens its own level, locked or not as the
# table's order has it.
source "$(dirname "$0")/common.sh"

copy_game
jq 'map(select(.id != 3))' "$old/LevelConfigurationTable.json" >"$new/LevelConfigurationTable.json"

# `save N` is a save of the old tables that has cleared levels 1 to N, which opened levels 2 to N + 1, and selected
# level N + 1.
save() {
    jq -n --slurpfile levels "$old/LevelConfigurationTable.json" --slurpfile user "$old/vosk_player_data.json" \
        --argjson cleared "$1" '{
        vosk_chapter_level_data: ($levels[0] | map(.isPass = (.id <= $cleared)) | tojson),
        vosk_player_data: ($user[0] + {selectedLevelIndex: $cleared, optionalMaxLevel: $cleared} | tojson),
        vosk_chapter_data: ([range(8)] | map({chapterID: ., isPurchased: true}) | tojson),
        HaveSeenFirstStartTutorial: 1, HaveSeenNewBoard: 1
    } + ([range(2; $cleared + 2)] | map({key: "Curr_Level_Is_Unlock_\(.)", value: "0"}) | from_entries)'
}
save 1 >"$scratch/level-2.json"
save 2 >"$scratch/level-3.json"

# `offers LEVEL yes|no` waits for the menu's card of that level and checks its Play button; `plays LEVEL` rides it from
# there to its finish and home.
offers() {
    local relation=lacks
    [[ $2 == no ]] || relation=contains
    printf '%s\n' "until texts contains \"Level $1\"" "wait 0.5" "expect buttons $relation Play"
}
plays() {
    offers "$1" yes
    printf '%s\n' "tap Play" "ride finish" 'until tappable "Home Btn"' 'tap "Home Btn"' "until scene main_runtime"
    echo "expect prefs.max_level_$1 >= 1"
}
drive() {
    "$game/tolvane-drive" --language EN --scene main_runtime --prefs "$1" - >/dev/null 2>"$scratch/err" ||
        fail "$(cat "$scratch/err")"
}
left="drag 400 450 200 450 0.2" right="drag 200 450 400 450 0.2"
alert='until tappable "Alert OK"
tap "Alert OK"'

# Each finish opens the next level in the table, which the menu then offers, and not the one after it.
{
    echo "$alert"
    plays 2
    plays 4
    offers 5 yes
    echo "$left"
    offers 6 no
    echo restart
    offers 5 yes
    echo "$left"
    offers 6 no
    echo "$right"
    plays 5
    offers 6 yes
} | drive "$scratch/level-2.json"

# Level 3, opened by level 2, stands for the level after it, which the menu opens on.
{
    echo "$alert"
    offers 4 yes
    echo "$left"
    offers 5 no
} | drive "$scratch/level-3.json"

# Tables that have also moved level 5 before level 4: the level after each is the next in the table, whatever its id.
jq 'map(select(.id != 3)) | (map(select(.id == 5)) + map(select(.id != 5))) as $moved |
    [$moved[1], $moved[2], $moved[0]] + $moved[3:]' "$old/LevelConfigurationTable.json" \
    >"$new/LevelConfigurationTable.json"
[[ $(jq -c '[.[:5][].id]' "$new/LevelConfigurationTable.json") == "[1,2,5,4,6]" ]] || fail "the tables were not moved"
{
    echo "$alert"
    plays 2
    plays 5
    offers 4 yes
    echo "$left"
    offers 6 no
} | drive "$scratch/level-2.json"

# The level list. A case: the tables, as a change to the old ones; the levels that the save cleared; and the entries
# tapped, each with the lock of the level it opens. A level is open when the level before it in the table was passed,
# whatever their ids, or when its own mark is set.
cases=(
    'map(select(.id != 3))             | 2 | 4:open 5:locked 24:locked'
    '.[:3] + [.[4], .[3]] + .[5:]      | 3 | 5:open 4:open 6:locked'
    '.[:2] + [.[2] + {id: 30}] + .[2:] | 4 | 30:open 3:open 5:open 6:locked'
)
# `lists LEVEL open|locked` taps the level's entry, with the list dragged to its end nearer the entry, and checks the
# level that the menu then shows, at its place in the table, and its lock.
lists() {
    local place drag="drag 420 900 420 150 0.3"
    place=$(jq --argjson id "$1" 'map(.id) | index($id)' "$new/LevelConfigurationTable.json")
    ((place < 9)) || drag="drag 420 150 420 900 0.3"
    printf '%s\n' "until tappable Levels" "tap Levels" 'until visible "Level List"' "wait 0.8" "$drag" "$drag" "$drag" \
        "wait 1.5" "tap \"Level $1\"" 'until hidden "Level List"' "wait 0.5" "expect texts contains \"Level $1\"" \
        "expect prefs.vosk_player_data.selectedLevelIndex == $place"
    if [[ $2 == open ]]; then
        echo "expect buttons contains Play"
    else
        printf '%s\n' "expect buttons lacks Play" 'expect texts contains "Clear the previous level first"'
    fi
}
for case in "${cases[@]}"; do
    IFS='|' read -r tables cleared entries <<<"$case"
    jq "$tables" "$old/LevelConfigurationTable.json" >"$new/LevelConfigurationTable.json"
    save "$cleared" >"$scratch/list.json"
    retired=$(jq -n --slurpfile old "$old/LevelConfigurationTable.json" \
        --slurpfile new "$new/LevelConfigurationTable.json" '($old[0] | map(.id)) - ($new[0] | map(.id)) != []')
    taps() { for entry in $entries; do lists "${entry%:*}" "${entry#*:}"; done; }
    {
        [[ $retired == false ]] || echo "$alert"
        taps
        echo restart
        taps
    } | drive "$scratch/list.json" || fail "$tables"
done
