#pragma once

class Scene;
class TutorialManager;

/// Adds the tutorial's manager with its cards and its own pause screen, on top of the run's interface.
TutorialManager& AddTutorialGuide(Scene& scene);
