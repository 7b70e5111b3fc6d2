#pragma once

class Scene;

/// The development scripts, on a still piece of Arctic.
void BuildProbeScene(Scene& scene);
