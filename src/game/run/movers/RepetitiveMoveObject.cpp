/*
 * Slides chosen children by a share of a way each frame. Without a trigger volume below it, all
 * direct children move; with one, only the first tagged as an obstacle.
 */
#include "game/run/movers/RepetitiveMoveObject.h"

#include "engine/scene/SceneObject.h"
#include "game/run/movers/RotateXYZ.h"
#include "game/run/triggers/EventTriggerComponent.h"

void RepetitiveMoveObject::OnCreate() {
    RepetitiveObj::OnCreate();
    hasVolume = Object().GetInChildren<EventTriggerComponent>();
    // The preview runs OnCreate again, which would otherwise list children twice and move them
    // twice as far.
    moveObjs.clear();
    for (SceneObject* child : Object().Children()) {
        if (!hasVolume || (moveObjs.empty() && child->tag == Tags::kObstacles)) moveObjs.emplace_back(child);
    }
}

void RepetitiveMoveObject::OnRespawn() {
    RepetitiveObj::OnRespawn();
    if (hasVolume && !moveObjs.empty()) rotateXYZ = moveObjs.front()->Get<RotateXYZ>();
}

void RepetitiveMoveObject::OnEditorModePreviewInit() {
    RepetitiveObj::OnEditorModePreviewInit();
    OnCreate();
}

void RepetitiveMoveObject::Slide(Vec3 way) {
    if (elaspedTime == 0 && rotateXYZ && rotateXYZ->isChangeRotate) rotateXYZ->ChangeRotate();
    // Steps add to the present position, so the full way is covered once the shares add up to 1.
    for (const auto& moved : moveObjs) moved->SetPosition(moved->Position() + way * FrameShare());
}
