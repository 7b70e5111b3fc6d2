#pragma once

/// Switches the blur of the main camera, which sets a modal screen off from the ride. Without one it does nothing.
void SetViewBlur(bool on);
