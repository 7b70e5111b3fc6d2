#pragma once

class SceneObject;

/// In the HUD's top left corner. It grows longer with the hero's greatest health.
void AddHealthBar(SceneObject& hud);
/// In the bottom right corner; when it is full it is the button "Fever Btn".
void AddFeverGauge(SceneObject& hud);
