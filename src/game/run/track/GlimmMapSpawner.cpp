/*
 * Lets the base class place a piece, then moves it to the other lane, sorts it above the piece
 * before it and tints all its sprites in one colour. Colours are dealt from a shuffled palette
 * until it runs out, when another of the five is picked at random.
 */
#include "game/run/track/GlimmMapSpawner.h"

#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/math/CwLists.h"

namespace Kestrow {
namespace {

/// Any hue, fully saturated, from half to full brightness.
Color RandomVividColor() {
    // Hue runs from 0 to 6: 0 gives red, 2 green and 4 blue, with mixtures in between.
    const float hue = Random::Value() * 6;
    const float value = Random::Range(0.5f, 1);
    return {value * Clamp01(std::abs(hue - 3) - 1), value * Clamp01(2 - std::abs(hue - 2)),
            value * Clamp01(2 - std::abs(hue - 4))};
}

}  // namespace

void GlimmMapSpawner::DistanceSpawn(Vec3 spawnPosition) {
    // Read before the base call, which replaces the last object with the new one.
    const auto* previous = lastSpawnedTransform ? lastSpawnedTransform->Get<SpriteRenderer>() : nullptr;
    DistanceSpawner::DistanceSpawn(spawnPosition);
    SceneObject* spawned = lastSpawnedTransform;
    if (!spawned) return;

    // The initial 0 matches neither default lane, so the first piece goes left.
    lastCreatedPositionX = lastCreatedPositionX == LeftPositionX ? RightPositionX : LeftPositionX;
    const Vec3 position = spawned->Position();
    spawned->SetPosition({lastCreatedPositionX, position.y, position.z});

    const int order = previous ? previous->sortingOrder + 1 : spawned->Require<SpriteRenderer>().sortingOrder;
    const Color color = NextColor().WithAlpha(1);
    for (SpriteRenderer* sprite : spawned->GetAllInChildren<SpriteRenderer>()) {
        sprite->color = color;
        sprite->sortingOrder = order;
    }
}

Color GlimmMapSpawner::NextColor() {
    if (colorStack.empty()) {
        std::array lists{&colorList1, &colorList2, &colorList3, &colorList4, &colorList5};
        std::vector<Color>& list = *Random::Pick(lists);
        CwLists::Shuffle(list);
        // A copy, because dealing empties the stack and the palette has to last for later rounds.
        colorStack = list.empty() ? std::vector{RandomVividColor()} : list;
    }
    const Color color = colorStack.back();
    colorStack.pop_back();
    return color;
}

}  // namespace Kestrow
