#pragma once

class MinigameController2;
class SceneObject;

/// The minigame's strip, buttons and effects, hidden until it is played. It lies just above the HUD, and its bursts
/// hang before `camera`.
MinigameController2& AddMinigame(SceneObject& hud, SceneObject& camera);
