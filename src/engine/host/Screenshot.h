#pragma once

#include <functional>

#include "engine/render/Texture.h"

/// The game as it stands now, drawn afresh. Where nothing can draw, a blank picture of the screen's size.
Pixels TakeScreenshot(bool withInterface = true);

/// For whoever owns the window.
void SetScreenshotSource(std::function<Pixels(bool withInterface)> source);
