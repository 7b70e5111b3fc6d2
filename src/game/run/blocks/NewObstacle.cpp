#include "game/run/blocks/NewObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RefsBelow.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/run/blocks/BlockColoring.h"

void NewObstacle::OnCreate() {
    size = Object().LocalScale();
    OnRespawn();
}

void NewObstacle::OnRespawn() {
    // A flash cut short by the segment's end leaves it shrunk.
    Object().SetLocalScale(size);
    renderers = RefsBelow<MeshRenderer>(Object());
    InitColor();
}

void NewObstacle::InitColor() {
    for (const auto& renderer : renderers)
        renderer->materials = BlockColoring::Recolored(renderer->materials, colorSet);
}

void NewObstacle::OnTriggerEnter(Collider& other) {
    auto* hero = other.Object().Get<ColorPlayerComp>();
    if (!hero) return;
    StartRoutine(DisappearDirectly(BlockColoring::kFlashSeconds));
    hero->OnTriggerObstacle(colorSet);
}

Routine NewObstacle::DisappearDirectly(float duration) {
    return BlockColoring::FlashAway(Object(), renderers, duration);
}
