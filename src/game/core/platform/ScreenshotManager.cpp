/*
 * Takes a screenshot and builds a preview sprite of the same pixel size from it.
 */
#include "game/core/platform/ScreenshotManager.h"

#include "engine/host/Screenshot.h"

void ScreenshotManager::Capture(bool withInterface) {
    picture = TakeScreenshot(withInterface);
    preview = {.texture = std::make_shared<Texture>(picture), .size = Vec2(picture.width, picture.height)};
}
