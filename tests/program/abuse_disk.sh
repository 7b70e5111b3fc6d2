#!/usr/bin/env bash
# The disk fills while the game buys. The player is told, the game plays on, and the next launch, on the full disk and
# after room is made, finds the last purchase that was saved whole. Saving goes on once there is room, and a save
# that was closed cleanly can still be played when the disk is full again, as can a first launch that finds no room for
# its save.
# The small disk is a memory file system in a mount namespace of the test's own, which needs no root where user
# namespaces are allowed; elsewhere a limit on the size of files stands in for it.
if [[ -z ${TOLVANE_DISK:-} ]]; then
    if unshare --map-root-user --mount true 2>/dev/null; then
        TOLVANE_DISK=mount exec unshare --map-root-user --mount bash "$0" "$@"
    fi
    export TOLVANE_DISK=limit
fi
source "$(dirname "$0")/common.sh"
export TMPDIR=$scratch
drive() { "$build/tolvane-drive" --language EN --scene main_runtime --save-dir "$scratch/disk/save" "$@"; }
mkdir "$scratch/disk"
if [[ $TOLVANE_DISK == mount ]]; then
    mount -t tmpfs -o size=1m tmpfs "$scratch/disk"
    trap 'umount "$scratch/disk"; rm -rf "$scratch"' EXIT
    on_small_disk() { "$@"; }
    make_room() { mount -o remount,size=64m "$scratch/disk"; }
    fill_disk() { head -c 100m /dev/zero >"$scratch/disk/filler" 2>/dev/null || true; }
else
    # Beyond the limit a write fails, as on a full disk, once the signal that would end the game is ignored.
    limit=1024
    on_small_disk() { (ulimit -f $limit && trap '' XFSZ && "$@"); }
    make_room() { :; }
    fill_disk() { limit=0; }
fi

start=100000000
prices $start board_steps 80 >"$scratch/table"
saved() {
    local now
    now=$(echo prefs | "$@" - | owned) || fail "the save did not load"
    grep -qx "$now" "$scratch/table" || fail "level and balance disagree: $now"
    echo "${now%% *}"
}

# Every level up writes the boards anew, so that forty of them fill a megabyte.
{
    echo "store vosk_coin $start"
    echo "until tappable Boards"
    echo "tap Boards"
    echo 'until tappable "Level Up"'
    for _ in $(seq 40); do echo 'tap "Level Up"'; done
    echo 'until texts contains "Your progress cannot be saved. Is the disk full?"'
    echo "expect coins > 0"
    echo 'tap "Board Shop Back"'
    echo "until tappable Play"
} >"$scratch/fill.drive"
on_small_disk drive "$scratch/fill.drive" 2>"$scratch/err" || fail "the game did not play on: $(cat "$scratch/err")"
grep -q "could not be saved" "$scratch/err" || fail "the lost progress was not logged: $(cat "$scratch/err")"

level=$(on_small_disk saved drive)
((1 < level && level < 41)) || fail "the disk did not fill after some purchases: level $level"
make_room
[[ $(saved drive) == "$level" ]] || fail "making room changed the save"

printf 'until tappable Boards\ntap Boards\nuntil tappable "Level Up"\ntap "Level Up"\ntap "Level Up"\n' | drive - ||
    fail "buying once there was room again"
[[ $(saved drive) == $((level + 2)) ]] || fail "saving did not go on once there was room"

fill_disk
[[ $(on_small_disk saved drive) == $((level + 2)) ]] || fail "the save read on a full disk is not the last one"
printf 'until tappable Boards\ntap Boards\nuntil tappable "Level Up"\ntap "Level Up"\nuntil texts contains "Is the disk full?"\n' |
    on_small_disk drive - 2>/dev/null || fail "playing on a full disk"

# A first launch on the full disk cannot make its save, and plays on without it all the same.
printf 'until tappable Play\nuntil texts contains "Is the disk full?"\ntap Boards\nuntil tappable "Level Up"\n' |
    on_small_disk "$build/tolvane-drive" --language EN --scene main_runtime --save-dir "$scratch/disk/new" - ||
    fail "a first launch on a full disk"
