/*
 * Logs an object's name and the time around a wait in a coroutine, and calls `StartCoroutineTest`
 * on held keys or trigger contact.
 */
#include "game/development/CoroutineTest.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

Routine CoroutineTest::TestC(float wait) {
    Log::Info(Format("{0} Start Co : {1}", Object().name, Time::Now()));
    co_await Seconds(wait);
    Log::Info(Format("{0} End Co : {1}", Object().name, Time::Now()));
}

// `Held` is asked on every frame, so a key kept down repeats the call.
void CoroutineTest1::OnFrame() {
    if (Input::Held(Key::A)) StartCoroutineTest();
    if (Input::Held(Key::B)) b->StartCoroutineTest();
}

void CoroutineTest1::OnTriggerEnter(Collider& other) {
    if (auto* visitor = other.Object().Get<CoroutineTest2>()) visitor->StartCoroutineTest();
}
