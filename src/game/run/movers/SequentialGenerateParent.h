#pragma once

#include <vector>

#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

/// Slides out once when it is told to, and stays there until its segment is laid again.
class SequentialGenerateObject : public ResetableGameObject {
public:
    Vec3 moveTo = kZero;  // in its parent
    float duration = 1;   // seconds

    void BoolChange() { isGenerate = true; }

    void OnRespawn() override;
    void OnFrame() override;

private:
    bool isGenerate = false;
    float elaspedTime = 0;
};

/// Slides out the objects below it one after another.
class SequentialGenerateParent : public ResetableGameObject, public IEventPlay {
public:
    float waitTime = 0;  // seconds from one to the next

    void OnCreate() override;
    void OnAreaDetected(SceneObject&, SceneObject*) override { StartRoutine(SequentialGenerate()); }

private:
    Routine SequentialGenerate();

    std::vector<Ref<SequentialGenerateObject>> sequentialObj;
};
