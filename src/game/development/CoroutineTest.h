#pragma once

#include "engine/scene/Component.h"

/// Logs when a routine starts and ends, to check the timing of waits.
class CoroutineTest : public Component {
public:
    Routine TestC(float wait);
    void StartCoroutineTest() { StartRoutine(TestC(1)); }
};

class CoroutineTest2 : public CoroutineTest {};

/// Starts the check on itself while A is held, on `b` while B is held, and on whatever enters its trigger.
class CoroutineTest1 : public CoroutineTest {
public:
    Ref<CoroutineTest2> b;

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};
