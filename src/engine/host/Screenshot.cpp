/*
 * Passes a request for a picture to the registered drawing function, or answers with plain white
 * when there is none.
 */
#include "engine/host/Screenshot.h"

#include "engine/input/Input.h"

namespace {
std::function<Pixels(bool)> screenshotSource;
}

Pixels TakeScreenshot(bool withInterface) {
    if (screenshotSource) return screenshotSource(withInterface);
    const glm::ivec2 size(kScreenSize);
    return {size.x, size.y, std::vector<uint8_t>(size_t{4} * size.x * size.y, 255)};
}

void SetScreenshotSource(std::function<Pixels(bool)> source) {
    screenshotSource = std::move(source);
}
