#!/usr/bin/env bash
# Tables that have retired level 3 since the save was made, which had opened it, and then also moved level 5 before
# level 4: each level opens the next one in the table, which the menu then offers, and no other, across a restart.
source "$(dirname "$0")/common.sh"

copy_game
jq 'map(select(.id != 3))' "$old/LevelConfigurationTable.json" >"$new/LevelConfigurationTable.json"

# Saved by the old tables: level 1 cleared, and level 2 opened and selected; and the same with level 2 cleared too,
# which opened level 3.
save() {
    jq -n --slurpfile levels "$old/LevelConfigurationTable.json" --slurpfile user "$old/vosk_player_data.json" \
        --argjson furthest "$1" '{
        vosk_chapter_level_data: ($levels[0] | tojson),
        vosk_player_data: ($user[0] + {selectedLevelIndex: $furthest, optionalMaxLevel: $furthest} | tojson),
        vosk_chapter_data: ([range(8)] | map({chapterID: ., isPurchased: true}) | tojson),
        HaveSeenFirstStartTutorial: 1, HaveSeenNewBoard: 1
    } + ([range(2; $furthest + 2)] | map({key: "Curr_Level_Is_Unlock_\(.)", value: "0"}) | from_entries)'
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
