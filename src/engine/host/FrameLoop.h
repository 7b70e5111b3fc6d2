#pragma once

/// The order of a frame; docs/architecture.md tells it in words. Drawing is no part of it.
namespace FrameLoop {

/// Advances the game by that much real time. While it is suspended, only the system canvases live.
void Run(float realSeconds);
/// Tells every component that the application ends, and destroys the scene.
void Shutdown();

}  // namespace FrameLoop
