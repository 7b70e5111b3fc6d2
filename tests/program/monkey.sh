#!/usr/bin/env bash
# Random play from a fresh and from a rich save, with the clock moved both ways and a restart in the middle.
# TOLVANE_SOAK=1 gives the long form: twenty seeds of ten minutes each.
source "$(dirname "$0")/common.sh"
unset ASAN_OPTIONS  # nothing is drawn, so leaks count

seeds=2 quarter=45 jobs=2
[[ -z ${TOLVANE_SOAK:-} ]] || seeds=20 quarter=150 jobs=$(nproc)

cat >"$scratch/fresh.drive" <<END
monkey $quarter
clock 90000
monkey $quarter
restart
video skip
monkey $quarter
clock -200000
video watch
monkey $quarter
END
{
    echo "store IsTutorialComplete0 1"
    echo "store vosk_coin 2147000000"
    echo "store vosk_jewel 5000"
    for level in $(seq 24); do echo "store Curr_Level_Is_Unlock_$level 0"; done
    cat "$scratch/fresh.drive"
} >"$scratch/rich.drive"

for seed in $(seq $seeds); do echo "$seed fresh"$'\n'"$seed rich"; done |
    xargs -P "$jobs" -L 1 bash -c '"$0/tolvane-drive" --seed $2 "$1/$3.drive" || { echo "FAILED: seed $2, $3"; exit 1; }' \
        "$build" "$scratch"
