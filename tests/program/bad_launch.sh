#!/usr/bin/env bash
# Bad input gets one clear line and a non-zero exit, and changes nothing.
source "$(dirname "$0")/common.sh"
export XDG_DATA_HOME=$scratch/home SDL_VIDEODRIVER=offscreen

refuses() {
    local word=$1 said
    shift
    said=$(timeout 100 "$@" 2>&1) && fail "accepted: $*"
    [[ $said == tolvane:*"$word"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

game=$build/tolvane
refuses --fly "$game" --fly
refuses Atlantis "$game" --scene Atlantis
refuses FR "$game" --language FR
printf "wait 1\nexpect prefs.CountryKey == KR\n" | "$build/tolvane-drive" --language kr - >/dev/null || fail "--language kr was not taken as KR"
refuses 540by960 "$game" --size 540by960
refuses display env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" "$game"
refuses OpenGL env SDL_VIDEODRIVER=dummy "$game"
[[ ! -e $XDG_DATA_HOME ]] || fail "a refused launch left files behind"

touch "$scratch/file"
ln -s "$scratch/file" "$scratch/to-file"
refuses "$scratch/file cannot be written: it is a file, where a folder must be" "$game" --save-dir "$scratch/file"
refuses "$scratch/file/a/save cannot be written: $scratch/file is a file, where a folder must be" \
    "$game" --save-dir "$scratch/file/a/save"
refuses "$scratch/to-file/save cannot be written: $scratch/to-file is a link to $scratch/file, which is no folder" \
    "$game" --save-dir "$scratch/to-file/save"
ln -s "$scratch/nowhere" "$scratch/dangling"
refuses "$scratch/dangling cannot be written: it is a link to $scratch/nowhere, which does not exist" \
    "$game" --save-dir "$scratch/dangling"
refuses "$scratch/dangling/save cannot be written: $scratch/dangling is a link to $scratch/nowhere, which does not exist" \
    "$game" --save-dir "$scratch/dangling/save"

"$game" --save-dir "$scratch/save" --msaa 0 --size 135x240 &
await test -e "$scratch/save/tolvane.log"
refuses "in use" "$game" --save-dir "$scratch/save"

mkdir "$scratch/copy"
cp "$game" "$scratch/copy"
cp -rs "$build/assets" "$scratch/copy"
rm "$scratch/copy/assets/tables/BoardTable.json"
refuses BoardTable "$scratch/copy/tolvane" --save-dir "$scratch/copy/save"

# A save file that cannot be opened says why.
mkdir -p "$scratch/folder/save.db"
refuses "$scratch/folder/save.db cannot be used: it is a folder" "$game" --save-dir "$scratch/folder"
mkdir "$scratch/link"
ln -s "$scratch/nowhere/save.db" "$scratch/link/save.db"
refuses "$scratch/link/save.db cannot be used: it is a link to $scratch/nowhere/save.db, which does not exist" \
    "$game" --save-dir "$scratch/link"
mkdir "$scratch/loop"
ln -s "$scratch/loop/save.db" "$scratch/loop/save.db"
refuses "$scratch/loop/save.db cannot be used: it is a link that leads round in a loop" "$game" --save-dir "$scratch/loop"
echo "wait 0.1" | "$build/tolvane-drive" --save-dir "$scratch/journal" - >/dev/null
mkdir "$scratch/journal/save.db-wal"
refuses "journal $scratch/journal/save.db-wal cannot be used: it is a folder" "$game" --save-dir "$scratch/journal"
# The journal is never opened through a link, wherever it leads.
rmdir "$scratch/journal/save.db-wal"
ln -s "$scratch/journal/save.db" "$scratch/journal/save.db-wal"
refuses "journal $scratch/journal/save.db-wal cannot be used: it is a link, where a file must be" \
    "$game" --save-dir "$scratch/journal"
# No one may read this one; root, who may read anything, plays without the powers that let him.
mkdir "$scratch/locked"
echo "wait 0.1" | "$build/tolvane-drive" --save-dir "$scratch/locked" - >/dev/null
chmod 000 "$scratch/locked/save.db"
player=()
((EUID != 0)) || player=(setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search)
refuses "$scratch/locked/save.db cannot be used: permission denied" "${player[@]}" "$game" --save-dir "$scratch/locked"
chmod 644 "$scratch/locked/save.db"
touch "$scratch/locked/save.db-wal"
chmod 000 "$scratch/locked/save.db-wal"
refuses "journal $scratch/locked/save.db-wal cannot be used: permission denied" "${player[@]}" "$game" --save-dir "$scratch/locked"
refuses --save-dir "$game" --save-dir ""
