/*
 * Turns the text to the main camera, if there is one, and then places it by its anchor.
 */
#include "game/run/events/TextLookAtCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

void TextLookAtCamera::OnFrame() {
    SceneObject& text = Object();
    if (const Camera* camera = Camera::Main()) {
        text.LookAt(camera->Object().Position());
        // `LookAt` turns the far side to the camera, so a half turn makes the text readable.
        text.Rotate({0, 180, 0});
    }
    const SceneObject* anchor = FixedPosition ? FixedPosition.Get() : text.Parent();
    if (anchor) text.SetPosition(anchor->Position() + diffFromFixedPosition);
}
