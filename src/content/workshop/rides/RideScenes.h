#pragma once

class Scene;

/// A real run, whose trick pads start the colour-tap minigame.
void BuildMinigameScene(Scene& scene);
/// A real run with the box-style health bar, and buttons for the centred flight and the swipe prompts.
void BuildStuntScene(Scene& scene);
