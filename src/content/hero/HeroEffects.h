#pragma once

class FeverComponent;
class PlayerEffectComp;
class SceneObject;

/// What trails from the board and turns with it: spray, sparks, dust and the jump's ribbons. `effect` lies on the snow.
void AddBoardEffects(SceneObject& effect, PlayerEffectComp& effects);

/// What plays around the rider as he breaks, collects and burns. `aura` stays upright at his waist.
void AddAuraEffects(SceneObject& aura, PlayerEffectComp& effects, FeverComponent& fever);

/// The trail and the sparks that grow with the combo.
void AddHandEffect(SceneObject& hand);
