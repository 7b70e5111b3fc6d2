/*
 * The area event starts a routine that flags the children one by one, waitTime seconds apart. A
 * flagged child then slides itself in its own frame updates.
 */
#include "game/run/movers/SequentialGenerateParent.h"

#include "engine/base/Time.h"
#include "engine/scene/RefsBelow.h"

void SequentialGenerateObject::OnRespawn() {
    ResetableGameObject::OnRespawn();
    isGenerate = false;
    elaspedTime = 0;
}

void SequentialGenerateObject::OnFrame() {
    if (!isGenerate) return;
    elaspedTime += Time::Delta();
    isGenerate = elaspedTime < duration;
    // The frame that reaches the duration has just cleared the flag, so it places the child at the
    // full offset, without overshoot.
    Object().SetLocalPosition(position + moveTo * (isGenerate ? elaspedTime / duration : 1));
}

void SequentialGenerateParent::OnCreate() {
    ResetableGameObject::OnCreate();
    sequentialObj = RefsBelow<SequentialGenerateObject>(Object());
}

Routine SequentialGenerateParent::SequentialGenerate() {
    for (const auto& object : sequentialObj) {
        object->BoolChange();
        co_await Seconds(waitTime);
    }
}
