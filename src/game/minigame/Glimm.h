#pragma once

#include <limits>

#include "engine/math/Color.h"
#include "game/player/PlayableCharacter.h"

class SpriteRenderer;

/// A ball that changes between two lanes with each tap, and dies in a dead zone. At each trigger that it enters, it
/// takes the colour that lay under it at the one before.
class Glimm : public Carrowen::Pathwright::PlayableCharacter {
public:
    enum class GlimmState { WAIT, MOVING };

    float speed = 3;  // the share of the way to its lane that it covers a second
    bool currentPositionIsLeft = false;
    GlimmState currentState = GlimmState::WAIT;

    void CheckInput();
    void MoveTo(bool toRight);
    void ChangeColor(Color color);
    /// The frontmost of the sprites whose colliders lie under its middle, or null.
    SpriteRenderer* GetUpperSpriteRenderer() const;

    void OnFrame() override;

protected:
    void TriggerEnter(SceneObject& other) override;

private:
    float lastClickTime = -std::numeric_limits<float>::infinity();
    Vec2 targetPosition{0, 0};
    Color prevColor = kClear;
};
