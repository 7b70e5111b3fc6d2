#pragma once

class MinigameController2;
class SceneObject;

/// The minigame's strip, buttons and effects, hidden until it is played. It lies just above the HUD.
MinigameController2& AddMinigame(SceneObject& hud);
