# The long journey, twice on one seed: both runs must end with the same stored preferences.
source "$(dirname "$0")/common.sh"

journey=$(dirname "$0")/long-journey.drive
for run in 1 2; do
    TZ=UTC "$build/tolvane-drive" --language EN --seed 7 "$journey" >"$scratch/out$run" || fail "run $run of the journey"
    tail -n 1 "$scratch/out$run" >"$scratch/prefs$run"
done
grep -q '"IsTutorialComplete0":1' "$scratch/prefs1" || fail "the last line is not the stored preferences"
diff <(tr ',' '\n' <"$scratch/prefs1") <(tr ',' '\n' <"$scratch/prefs2") || fail "one seed gave two final states"
