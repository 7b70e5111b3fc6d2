#!/usr/bin/env bash
# Tables that have retired a board and a level since the save was made: the equipped board and the level that the menu
# opens on follow their records to their new places.
source "$(dirname "$0")/common.sh"

copy_game
# A board's index is its place among the boards.
jq 'map(select(.ID != 3)) | to_entries | map(.value.index = .key | .value)' "$old/vosk_board_data.json" \
    >"$new/vosk_board_data.json"
jq 'map(select(.id != 3))' "$old/LevelConfigurationTable.json" >"$new/LevelConfigurationTable.json"

# Saved by the old tables: board 11 bought and equipped at its place, 10, and level 6, at place 5, the furthest opened.
jq -n --slurpfile boards "$old/vosk_board_data.json" --slurpfile levels "$old/LevelConfigurationTable.json" \
    --slurpfile user "$old/vosk_player_data.json" '{
    vosk_board_data: ($boards[0] | .[10].isBuy = true | tojson),
    vosk_chapter_level_data: ($levels[0] | tojson),
    vosk_player_data: ($user[0] + {selectedBoardIndex: 10, selectedLevelIndex: 5, optionalMaxLevel: 5} | tojson),
    vosk_chapter_data: ([range(8)] | map({chapterID: ., isPurchased: true}) | tojson),
    HaveSeenFirstStartTutorial: 1
} + ([range(2; 7)] | map({key: "Curr_Level_Is_Unlock_\(.)", value: "0"}) | from_entries)' >"$scratch/prefs.json"

# Level 6 is now at place 4 and board 11 at place 9. Each launch rides the board to the level's chapter, Italy; the
# launch that merges stores what it decided, so that the launch after it, which has nothing to merge, shows the same.
ride() {
    printf '%s\n' "until tappable Play" "tap Play" "until scene Italy" "until hero.board contains Board" \
        "expect hero.board == Board10"
}
stored() {
    printf '%s\n' "expect prefs.vosk_player_data.selectedBoardIndex == 9" \
        "expect prefs.vosk_player_data.selectedLevelIndex == 4" "expect prefs.vosk_player_data.optionalMaxLevel == 4"
}
play() {
    "$game/tolvane-drive" --language EN --scene main_runtime --prefs "$scratch/prefs.json" - >/dev/null \
        2>"$scratch/err" || fail "$1: $(cat "$scratch/err")"
}
# Quit with the alert of the merge open.
{
    echo 'until tappable "Alert OK"'
    stored
    echo restart
    # Told again, since its OK was not tapped.
    echo 'until tappable "Alert OK"'
    echo 'tap "Alert OK"'
    ride
    stored
} | play "quit with the alert open"
# The alert's OK tapped, and quit at the menu.
{
    echo 'until tappable "Alert OK"'
    echo 'tap "Alert OK"'
    echo "until tappable Play"
    echo restart
    ride
    stored
} | play "quit at the menu"
