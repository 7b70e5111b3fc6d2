/*
 * Decides how a group of blocks reacts when the hero runs into it. Init makes the group the
 * listener of its blocks, whose hits arrive in OnAreaDetected. The first valid one sets off the
 * flash or the burst and marks the group as dirty, which shuts out the rest until a respawn calls
 * Init again.
 */
#include "game/run/blocks/ColorBreakParent.h"

#include "engine/animation/Tween.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/RefsBelow.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/run/blocks/BreakablePieceComponent.h"
#include "game/run/blocks/ColorObstacle.h"
#include "game/run/movers/RepetitiveObj.h"

void ColorBreakParent::OnCreate() {
    ResetableGameObject::OnCreate();
    // Inactive blocks are gathered too, so that one switched on later already reports to this
    // group.
    obstacles = RefsBelow<ColorObstacle>(Object(), Inactive::Include);
    breaks = RefsBelow<BreakablePieceComponent>(Object(), Inactive::Include);
    rto = Object().GetInParent<RepetitiveObj>();
    Init();
}

void ColorBreakParent::Init() {
    isDirty = false;
    for (const auto& block : obstacles) block->Init(*this, targetTag);
}

void ColorBreakParent::OnRespawn() {
    Init();
    ResetableGameObject::OnRespawn();
}

void ColorBreakParent::OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) {
    auto* hero = targetObject.GetInParent<ColorPlayerComp>();
    if (isDirty || !hero || !myObject) return;
    Tween::Cancel(Object());
    if (rto) rto->onTrigger = false;

    // The struck block speaks for the whole group, so it needs a colour set of its own.
    const ColorSet& color = myObject->Require<ColorObstacle>().colorSet.value();
    if (hero->IsSameColorSet(color)) {
        for (const auto& block : obstacles) block->CorrectEffect();
    } else {
        const Vec3 centre = targetObject.Position() + breakOffset;
        // They take his speed along, or in fever he would pass them and they would fill the view.
        const Vec3 carried = kForward * hero->Object().Require<RigidBody>().velocity.z;
        for (const auto& piece : breaks) {
            piece->Break(breakForce, centre, breakRadius, lifeTime);
            // Set after Break, which first makes the body dynamic.
            piece->Object().Require<RigidBody>().velocity = carried;
        }
    }
    hero->OnTriggerObstacle(color);
    isDirty = true;
}
