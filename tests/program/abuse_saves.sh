#!/usr/bin/env bash
# Saves cut short or written over, and records in them that no longer parse: the game starts, says so when it had to
# set the file aside, and plays and saves on.
source "$(dirname "$0")/common.sh"
export TMPDIR=$scratch
save=$scratch/save
drive() { "$build/tolvane-drive" --language EN --scene main_runtime --save-dir "$save" "$@"; }

# A save with some progress in it, to be damaged afresh for each case.
printf 'store vosk_coin 100000\nuntil tappable Boards\ntap Boards\nuntil tappable "Level Up"\ntap "Level Up"\n' |
    drive - || fail "the first save"
cp -r "$save" "$scratch/good"
size=$(stat -c %s "$scratch/good/save.db")

# A damaged file is set aside, and a damaged record seeded again; either way the player is told, once.
plays_on() {
    local case=$1 told=$2
    {
        [[ $told == quiet ]] || printf 'until texts contains "%s"\ntap "Alert OK"\n' "$told"
        echo "until tappable Boards"
        echo "tap Boards"
        echo 'until tappable "Level Up"'
        echo "remember before coins"
        echo 'tap "Level Up"'
        echo 'expect coins < $before'
        echo "restart"
        echo "until tappable Boards"
        echo 'expect buttons lacks "Alert OK"'
    } >"$scratch/play.drive"
    drive "$scratch/play.drive" >/dev/null 2>"$scratch/err" || fail "$case: $(cat "$scratch/err")"
    if [[ $told == "$file" ]]; then
        [[ -e $save/save.db.damaged-1 ]] || fail "$case: the damaged file was not set aside"
    else
        ! compgen -G "$save/*.damaged-*" >/dev/null || fail "$case: a sound file was set aside"
    fi
}

file="Damaged save" record="Saved game damaged"
damage() {
    local case=$1 told=$2
    shift 2
    rm -rf "$save" && cp -r "$scratch/good" "$save"
    "$@"
    plays_on "$case" "$told"
}

cut() { truncate -s "$1" "$save/save.db"; }
scribble() { head -c "$2" /dev/urandom | dd of="$save/save.db" bs=1 seek="$1" conv=notrunc status=none; }
journal() { head -c 40000 /dev/urandom >"$save/save.db-wal"; }
damage "cut to nothing" quiet cut 0
damage "cut to its header" "$file" cut 100
damage "cut in half" "$file" cut $((size / 2))
damage "cut by a byte" "$file" cut $((size - 1))
damage "header written over" "$file" scribble 0 100
damage "pages written over" "$file" scribble 8192 16384
damage "a journal of noise" quiet journal

record() { sqlite3 "$save/save.db" "UPDATE prefs SET value = $2 WHERE key = '$1'"; }
for value in "'[{\"ID\": 1, \"lev'" "'not a record'" "'[]'" 7; do
    for key in vosk_board_data vosk_character_data vosk_player_data vosk_chapter_data vosk_chapter_level_data; do
        damage "$key set to $value" "$record" record $key "$value"
    done
done

# Records that parse but are not the game's own tables are merged into them by identity: each rider twice, the first
# level alone, boards whose models are other ones. Only a record that had to be dropped is told of; two of one identity
# are one, with the progress of both.
tables=$build/assets/tables
quoted() { printf "'%s'" "$(jq -c "$1" | sed "s/'/''/g")"; }
damage "each rider twice" quiet record vosk_character_data "$(quoted '. + .' <"$tables/vosk_character_data.json")"
damage "the first level alone" quiet record vosk_chapter_level_data \
    "$(quoted '.[:1]' <"$tables/LevelConfigurationTable.json")"
damage "boards with other models" quiet record vosk_board_data \
    "$(quoted 'map(.prefabPath = "Boards/Board99")' <"$tables/vosk_board_data.json")"

# A save of an older version of the tables, one record short of each, and of a newer one, with a record that the tables
# lack and a second record of one identity: the player's own part of each record is kept. The owned boards 1 and 4, at
# levels 7 and 4, have then been levelled up once more between them.
stored() { sqlite3 "$save/save.db" "SELECT value FROM prefs WHERE key = '$1'"; }
edit() { record "$1" "$(stored "$1" | quoted "$2")"; }
older() {
    edit vosk_board_data 'map(select(.ID != 27) |
        if .ID == 1 then .level = 7 elif .ID == 4 then .isBuy = true | .level = 4 else . end)'
    edit vosk_character_data 'map(select(.ID != 4) | if .ID == 1 then .isBuy = true | .level = 3 else . end)'
    edit vosk_chapter_level_data 'map(select(.id != 24) | if .id == 1 then .isPass = true else . end)'
}
newer() {
    edit vosk_board_data '[.[] | if .ID == 1 then .level = 7 elif .ID == 4 then .isBuy = true | .level = 4 else . end] +
        [.[3] + {ID: 99}, .[3]]'
    edit vosk_character_data '[.[] | if .ID == 1 then .isBuy = true | .level = 3 else . end] + [.[1] + {ID: 9}, .[1]]'
    edit vosk_chapter_level_data '[.[] | if .id == 1 then .isPass = true else . end] + [.[0] + {id: 99}, .[0]]'
}
kept() {
    local boards riders levels
    boards=$(stored vosk_board_data |
        jq -c '[length, ([.[] | select((.ID == 1 or .ID == 4) and .isBuy) | .level] | add)]')
    riders=$(stored vosk_character_data | jq -c '[length, (.[] | select(.ID == 1) | [.isBuy, .level])]')
    levels=$(stored vosk_chapter_level_data | jq -c '[length, (.[] | select(.id == 1) | .isPass)]')
    [[ "$boards $riders $levels" == "[27,12] [5,[true,3]] [24,true]" ]] ||
        fail "$1: boards, riders and levels read back as $boards $riders $levels"
}
damage "an older table" quiet older
kept "an older table"
damage "a newer table" "Saved game updated" newer
kept "a newer table"

# One value of the wrong type costs only itself: the board levelled up in the first save, and once more in the case,
# keeps its levels, and another board its own.
damage "a board owned as text" "$record" edit vosk_board_data \
    'map(if .ID == 1 then .isBuy = "yes" elif .ID == 7 then .level = 5 | .stars = "4" else . end)'
levels=$(stored vosk_board_data | jq -c '[.[] | select(.ID == 1 or .ID == 7) | .level]')
[[ $levels == "[3,5]" ]] || fail "a board owned as text: the boards are at levels $levels"

# A byte that is no UTF-8 inside a text costs only the value that holds it: nothing in a board's authored name, and in
# the player record that value alone, which reads as a new save holds it. `prefs` shows the text kept aside with the
# byte written out.
no_utf8() { record "$1" "replace(value, '$2', '$3' || CAST(X'FF' AS TEXT) || '$4')"; }
damage "a byte that is no UTF-8 in a board's name" quiet no_utf8 vosk_board_data '"Colorful"' '"C' 'olorful"'
level=$(stored vosk_board_data | jq '.[] | select(.ID == 1) | .level')
[[ $level == 3 ]] || fail "a byte that is no UTF-8 in a board's name: the levelled-up board is at level $level"
damage "a byte that is no UTF-8 in the player's identity" "$record" no_utf8 vosk_player_data '"100001"' '"1' '00001"'
kept=$(echo prefs | drive - | jq -r .vosk_player_data_unreadable) || fail "prefs of a text kept aside"
[[ $kept == *'"1\xFF00001"'* ]] || fail "the text kept aside is printed as $kept"
[[ $(stored vosk_player_data | jq -r .userID) == 100001 ]] || fail "the player's identity is not the new save's"

# A value stored under another type, as another program or one flipped bit of its record's header leaves it, is read
# by what it holds; one that holds nothing costs its record, and is told of. The flipped bit, of the serial type, makes
# the text a blob of the same bytes, and the file's own check passes it.
as_blob() { record vosk_board_data "CAST(value AS BLOB)"; }
flipped() {
    local at byte
    for at in $(grep -obUa 'vosk_board_data\[' "$save/save.db" | sed 's/:.*//'); do
        byte=$(od -An -tu1 -j $((at - 1)) -N1 "$save/save.db" | tr -d ' ')
        printf "$(printf '\\%03o' $((byte ^ 1)))" | dd of="$save/save.db" bs=1 seek=$((at - 1)) conv=notrunc status=none
    done
    local check="PRAGMA integrity_check; SELECT typeof(value) FROM prefs WHERE key = 'vosk_board_data'"
    [[ $(sqlite3 "$save/save.db" "$check") == $'ok\nblob' ]] || fail "a flipped bit did not make the boards a blob"
}
for case in as_blob flipped; do
    damage "the boards $case" quiet $case
    level=$(stored vosk_board_data | jq '.[] | select(.ID == 1) | .level')
    [[ $level == 3 ]] || fail "the boards $case: the levelled-up board is at level $level"
done
damage "the chapters as nothing" "$record" record vosk_chapter_data NULL

# A balance is read from whatever holds its number, one below nothing as nothing, and one beyond the counters' width as
# the most that they hold. One that holds no number is told of and kept aside, and the first balance stands.
for value in "'lots'|10000|told" "2.5|10000|told" "NULL|10000|told" "'75067'|75067|quiet" \
    "CAST('75067' AS BLOB)|75067|quiet" "75067.0|75067|quiet" "123456789.0|123456789|quiet" \
    "16777217.0|16777217|quiet" "99999999.0|99999999|quiet" "-5|0|quiet" "2147483648|2147483647|quiet" \
    "4294967301|2147483647|quiet" "9223372036854775807|2147483647|quiet" "-9223372036854775808|0|quiet"; do
    IFS='|' read -r value coins told <<<"$value"
    rm -rf "$save" && cp -r "$scratch/good" "$save"
    record vosk_coin "$value"
    {
        [[ $told == quiet ]] || printf 'until texts contains "%s"\ntap "Alert OK"\n' "$record"
        printf 'until tappable Boards\nexpect coins == %s\n' "$coins"
    } | drive - >/dev/null 2>"$scratch/err" || fail "a balance of $value: $(cat "$scratch/err")"
    [[ $told == quiet || $value == NULL || $(stored vosk_coin_unreadable) == "${value//\'/}" ]] ||
        fail "a balance of $value was not kept aside"
done

# A row keyed by a blob of the balance's bytes, as only another program writes it, in the table as the game makes it
# and in one without row numbers, shadows nothing: the balance is the game's own, a level-up takes its price from it,
# and the launch after reads what it left. The row is logged, and left as it was.
shadowed() {
    sqlite3 "$save/save.db" "INSERT INTO prefs (rowid, key, value)
        VALUES (9223372036854775807, CAST('vosk_coin' AS BLOB), 50000)"
}
without_rowid() {
    sqlite3 "$save/save.db" "CREATE TABLE copy (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
        INSERT INTO copy SELECT key, value FROM prefs; DROP TABLE prefs; ALTER TABLE copy RENAME TO prefs;
        INSERT INTO prefs VALUES (CAST('vosk_coin' AS BLOB), 50000)"
}
coins=$(sqlite3 "$scratch/good/save.db" "SELECT value FROM prefs WHERE key = 'vosk_coin'")
for case in shadowed without_rowid; do
    rm -rf "$save" && cp -r "$scratch/good" "$save"
    $case
    [[ $(sqlite3 "$save/save.db" "PRAGMA integrity_check") == ok ]] || fail "$case: the file's own check fails"
    printf '%s\n' "until tappable Boards" "expect coins == $coins" "tap Boards" 'until tappable "Level Up"' \
        'tap "Level Up"' "expect coins < $coins" "remember after coins" "restart" "until tappable Boards" \
        'expect coins == $after' | drive - >/dev/null 2>"$scratch/err" || fail "a balance $case: $(cat "$scratch/err")"
    level=$(stored vosk_board_data | jq '.[] | select(.ID == 1) | .level')
    [[ $level == 3 ]] || fail "a balance $case: the levelled-up board is at level $level"
    [[ $(sqlite3 "$save/save.db" "SELECT value FROM prefs WHERE typeof(key) = 'blob'") == 50000 ]] ||
        fail "a balance $case: the row keyed by a blob was changed"
    grep -q "its key is a blob, .vosk_coin." "$save/tolvane.log" || fail "a balance $case: the row keyed by a blob was not logged"
done
