#pragma once

#include "engine/scene/Component.h"

class SnowBoardPlayer;
class SpriteRenderer;

namespace Carrowen::Pathwright {
struct MaintainedData;
}

/// The hero's health. It only keeps the numbers: the hero notices by himself when none is left.
class HealthBarComponent : public Component {
public:
    float maxHealth = 100;
    float immortalTime = 0.2f;  // seconds after a hit in which another is swallowed
    bool isAutoDecrease = false;
    float decreaseInterval = 1;  // seconds
    float decreaseAmount = 3;
    bool hasOwnHealthBar = false;  // a small bar over his head
    Ref<SpriteRenderer> HPComp;    // its frame
    Ref<SpriteRenderer> HP;        // its fill

    /// Takes the maximum from the equipped rider and board.
    void Init();
    void Restart();
    /// The next chapter starts at the carried maximum, fully healed.
    void ResetWithMaintainedData(const Carrowen::Pathwright::MaintainedData& data);
    float GetCurrentHealth() const { return currentHealth; }
    /// A negative amount is a hit. Returns the new health.
    float AddHealth(float amount);

    void OnHitNotSameColorObstacle();
    void OnHitSameColorObstacle();
    void OnHitDeadObstacle() { AddHealth(-maxHealth); }
    void GetHeartItem();
    void OnPerfectLanding();
    void OnFlipCoin(float flips);

    void OnFrame() override;

private:
    enum class Change { Reset, Heal, Hit, Drain };

    void FillUp();
    void Drain();
    void DrawOwnBar();
    void Redraw(Change change) const;

    Ref<SnowBoardPlayer> player;
    float currentHealth = 0;
    float lastHittedTime = 0;  // scene time, like the next
    float nextDecreaseTime = 0;
};
