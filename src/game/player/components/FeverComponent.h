#pragma once

#include <vector>

#include "game/core/singleton/Singleton.h"

class ColorPlayerComp;
class ParticleSystem;
class SnowBoardPlayer;

/// The fever gauge, and the three fevers during which every block breaks as the hero's own colour.
class FeverComponent : public Singleton<FeverComponent> {
public:
    enum class FeverType { NORMAL_FEVER, FLY_FEVER, RIGHT_ON_FEVER, NONE };
    /// What the gauge's view shows: nothing, filling, full, burning.
    enum class FeverState { NONE, ON_NORMAL, ON_WAITING, ON_FEVER };

    Ref<ParticleSystem> FeverParticle;
    float FeverTime = 5;  // seconds, like the three below
    float AfterFeverBlinkTime = 1;
    float RightOnFeverTime = 0.5f;
    float AfterRightOnFeverBlinkTime = 0.3f;
    float maxFeverGaugeAmount = 100;
    float fillGaugeAmountByOneSecond = 2;
    float perBreakBlockFillAmount = 15;
    float currentFeverGaugeAmount = 0;  // goes on growing while a full gauge waits

    static FeverType CurrentFeverStatus() { return currentFeverStatus; }
    static bool IsFeverOn() { return currentFeverStatus != FeverType::NONE; }
    bool IsGaugeFull() const { return currentFeverGaugeAmount >= maxFeverGaugeAmount; }

    void BreakBlock() { currentFeverGaugeAmount += perBreakBlockFillAmount; }
    void InitFeverGuageAmount() { currentFeverGaugeAmount = 0; }
    void ForceToGaugeFull();

    /// The fever button: needs a full gauge.
    void StartFever();
    void StartFlyFever(float flyDuration);
    /// 0 means `RightOnFeverTime`.
    void StartRightOnFever(float durationOveride);
    void StartFeverModeEffects(FeverType type);
    void StopFeverModeEffects(float afterFeverblinkTime);

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    struct Running {
        int id;
        FeverType type;
    };

    Routine RunFever(float duration, FeverType type);
    void Ignite(float duration, FeverType type);
    /// A fever's time is up while others go on: the latest of those holds the status, and he wears its look.
    void HandBack();
    bool IsNormalFeverOn() const;

    static inline FeverType currentFeverStatus = FeverType::NONE;

    std::vector<Running> running;  // in the order they began, until each one's time is up
    int lastFeverId = 0;
    int blinkingId = 0;                    // the fever whose blink ends the status, unless another begins meanwhile
    FeverType wornLook = FeverType::NONE;  // the fever whose colour and effects he shows
    bool wasFull = false;
    Ref<ColorPlayerComp> cpc;
    Ref<SnowBoardPlayer> player;
};
