/*
 * Sends the main camera along `path` once at the start, over 4.5 seconds.
 */
#include "game/development/PathTest.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"

void PathTest::OnStart() {
    const Ref<Camera> camera = Camera::Main();
    Tween::Follow(camera->Object(), Spline(path), false, {.duration = 4.5f, .easing = Easing::InOutQuad});
}
