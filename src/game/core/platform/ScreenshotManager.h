#pragma once

#include "engine/render/Texture.h"
#include "game/core/singleton/Singleton.h"

/// Holds the screenshot last taken in this scene.
class ScreenshotManager : public Singleton<ScreenshotManager> {
public:
    void Capture(bool withInterface = true);

    // Both are empty before the first capture.
    const Pixels& Picture() const { return picture; }
    const Sprite& Preview() const { return preview; }

private:
    Pixels picture;
    Sprite preview;
};
