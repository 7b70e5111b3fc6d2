/*
 * Finds the `CameraBlur` on the main camera's object and enables or disables it.
 */
#include "game/core/graphics/ViewBlur.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

void SetViewBlur(bool on) {
    const Camera* camera = Camera::Main();
    if (CameraBlur* blur = camera ? camera->Object().Get<CameraBlur>() : nullptr) blur->SetEnabled(on);
}
