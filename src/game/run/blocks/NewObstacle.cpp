/*
 * Recolours the meshes below the object each time it is created or laid again, and answers the
 * hero's touch with a flash and a report of its colour to him.
 */
#include "game/run/blocks/NewObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RefsBelow.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/run/blocks/BlockColoring.h"

void NewObstacle::OnCreate() {
    ResetableGameObject::OnCreate();
    TakeRenderers();
}

void NewObstacle::OnRespawn() {
    ResetableGameObject::OnRespawn();
    isHit = false;
    // The renderers are gathered anew, so the list matches what is below the object in this pass.
    TakeRenderers();
}

void NewObstacle::TakeRenderers() {
    renderers = RefsBelow<MeshRenderer>(Object());
    InitColor();
}

void NewObstacle::InitColor() {
    for (const auto& renderer : renderers)
        renderer->materials = BlockColoring::Recolored(renderer->materials, colorSet);
}

void NewObstacle::OnTriggerEnter(Collider& other) {
    auto* hero = other.Object().Get<ColorPlayerComp>();
    if (!hero || isHit) return;
    // Set before the flash and the report, so another touch in this pass does nothing.
    isHit = true;
    StartRoutine(DisappearDirectly(BlockColoring::kFlashSeconds));
    hero->OnTriggerObstacle(colorSet);
}

Routine NewObstacle::DisappearDirectly(float duration) {
    return BlockColoring::FlashAway(Object(), renderers, duration);
}
