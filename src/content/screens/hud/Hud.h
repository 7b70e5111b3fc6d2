#pragma once

class InGameUICanvasComp;
class SceneObject;

namespace Carrowen::Pathwright {
class GUIManager;
}

/// The HUD of a ride, with its buttons and the mission toast, entered in `gui`.
InGameUICanvasComp& AddHud(SceneObject& canvas, Carrowen::Pathwright::GUIManager& gui);
