# Every scene that the game lists starts on its own, and runs for a while without an error.
source "$(dirname "$0")/common.sh"

mapfile -t scenes < <("$build/tolvane" --list-scenes)
[[ " ${scenes[*]} " == *" Minigame "* ]] || fail "the list of scenes lacks Minigame"
for scene in "${scenes[@]}"; do
    echo "wait 12" | "$build/tolvane-drive" --scene "$scene" - || fail "the scene $scene"
done
