/*
 * Repaints every child of the object on each call, so nothing of an earlier count stays; a count
 * above the number of children fills them all.
 */
#include "game/progression/missions/LevelStarsTool.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

void LevelStarsTool::ChangeStarColor(int count, Color color) {
    for (int star = 0; star < Object().ChildCount(); ++star) {
        Object().Child(star).Require<Image>().color = star < count ? color : Color{1, 1, 1, 1};
    }
}

void LevelStarsTool::SetImageSprite(int index, int count) {
    for (int star = 0; star < Object().ChildCount(); ++star) {
        // at() throws std::out_of_range for an index outside spriteArray, and for the 0 if the
        // array is empty.
        Object().Child(star).Require<Image>().sprite = spriteArray.at(star < count ? index : 0);
    }
}
