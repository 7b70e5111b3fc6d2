#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/CharacterData.h"
#include "game/player/GroundSensor.h"
#include "game/player/HeadText.h"
#include "game/player/PlayableCharacter.h"
#include "game/player/TunnellingGuard.h"
#include "game/player/states/JumpState.h"
#include "game/player/states/StateStackManager.h"

class CollectorComponent;
class ColorPlayerComp;
class FeverComponent;
class HealthBarComponent;
class ParticleSystem;
class PlayerEffectComp;
class SphereCollider;
struct RayHit;

namespace Kestrow {
class DataManagerBase;
}

/// The hero: a ball that rides towards +z, moved by the state on top of his stack.
class SnowBoardPlayer : public Carrowen::Pathwright::PlayableCharacter {
public:
    using PlayerState = Kestrow::State::PlayerState;
    /// How a landing was judged.
    enum class TrickType { OPPS, GOOD, GREAT, PERFECT };

    static constexpr float JumpMotionSpeed = 5.5f;  // half the degrees that a flip turns in a step
    static constexpr float onHitSameColorObstacle = 10;

    // Wired by his template.
    Ref<SceneObject> centerGO;
    Ref<SceneObject> rotateCenter;   // flips turn about it
    Ref<SceneObject> AlbatrossBody;  // the glider
    Ref<SceneObject> RocketBody;
    Ref<SceneObject> BoardParentGO;
    Ref<SceneObject> CharacterBody;  // the animated rider; its parent is the pivot that leans
    Ref<SceneObject> raycastStart;   // where every ground ray starts

    // Set by the level manager.
    std::shared_ptr<CharacterData> characterData;
    std::shared_ptr<BoardData> boardData;

    // Found when he is created.
    Ref<FeverComponent> feverComponent;
    Ref<ColorPlayerComp> colorComponent;
    Ref<HealthBarComponent> healthComponent;
    Ref<PlayerEffectComp> playerEffectComp;
    Ref<CollectorComponent> collecterComponent;
    Ref<SphereCollider> myCollider;
    Ref<SceneObject> jumpTrail;
    Ref<ParticleSystem> LeftSideSnowParticle;
    Ref<ParticleSystem> RightSideSnowParticle;

    // Riding. Times are seconds, angles degrees, speeds m/s.
    float distanceToTheGroundRaycastLength = 0.5f;
    float turnSpeedPerFixedTime = 10;
    float durationOfTurnCalibration = 0.5f;  // how long a lean takes to fade
    float delay = 0.1f;                      // between two recorded changes of direction
    float maxTurnInclinedAngleByUp = 60;
    float maxAddableVelocity = 20;  // target speed in fever
    float accelFactor = 10;
    bool hasForwardForce = false;
    float forwardForce = 20;

    // Flying.
    float flyMotionInertia = 0.1f;
    float flyDuration = 4;
    float flyPrepareDuration = 0.5f;  // of the rise
    float flyMaxZVelocityMagnification = 1.2f;
    float maxFlyTurnInclinedAngleByForward = 5;
    float maxFlyTurnInclinedAngleByUp = 5;
    float durationOfFlyTurnCalibration = 1;
    float maxFlyVelocity = 11;
    float rocketDuration = 2.5f;  // of its fever

    // Development aids.
    bool debugVelocity = true;
    bool debugDontgoThrough = false;

    // How the run stands.
    bool isDead = false;
    bool IsRightMoving = false;
    float leftOnGoingFactor = 0;  // 1 while that side is held, then fading
    float rightOnGoingFactor = 0;
    int FlipTrickCount = 0;
    int FlipTrickScore = 0;

    SnowBoardPlayer() = default;
    SnowBoardPlayer(const SnowBoardPlayer&) = delete;

    /// The top of his stack. Holding it keeps it alive through a call that pops it.
    std::shared_ptr<PlayerState> CurrentState() const { return states->CurrentState(); }
    /// Whether the top state is of one of these kinds.
    template <class... States>
    bool IsIn() const {
        return states->TopIs<States...>();
    }
    bool isGround() const { return grounded; }
    /// The ground within `length` along his own down axis, else straight below him.
    RayHit FindGround(float length) const;
    /// Game time.
    float LastChangeDirectionTime() const { return lastChangeDirectionTime; }
    float MinXPosition() const { return minXPosition; }
    float MaxXPosition() const { return maxXPosition; }
    float maxVelocity() const;
    /// The speed he is heading for, with fever and combo.
    float calculatedMaxVelocity() const;
    float GroundCollisionCheckRadius() const { return sphereColliderRadius + 0.1f; }
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    SceneObject& BodyPivot() const;
    /// The whole part of the rider's ability.
    int RiderAbility(CharacterData::AbilityType type) const {
        return static_cast<int>(characterData->GetAbility(type));
    }
    /// 0 unless it is the ability of his board.
    float BoardAbility(BoardData::BoardAbilityType type) const;

    /// Brings him back between these values of x, and slows him so that the coming step does not carry him out.
    void KeepBetween(float left, float right);
    void KeepInLane() { KeepBetween(minXPosition, maxXPosition); }

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // Life and death.
    void StartChapter() override;
    void Revive() override;
    void Die() override;
    void OutOfBoundDie() override;

    // Entering states.
    void StartFly(float durationTime, bool isFirstFly, bool isLastFly);
    void StartFly(bool isFirstFly, bool isLastFly) { StartFly(flyDuration, isFirstFly, isLastFly); }
    void StartCenterFly();
    /// From the ground: a jump through a series of swipe prompts.
    void StartSwipeJump(Vec3 jumpVelocity);
    void StartRocket();
    void JumpByAreaEffector(Vec3 jumpVelocity, bool fixXVelocity, bool isAcrobatic, JumpRotateType jumpRotateType);
    void OnLineRunEnter(SceneObject& line);
    void OnLineRunExit();

    // Tricks. Both return the number of tricks so far.
    int FlipTrick(int trickScore, const std::string& trickName);
    int LandingTrick(int landingScore, TrickType trickType, bool rightOn);

    void ShowHeadText(std::string text, std::optional<Color> color = {}) { headText.ShowText(std::move(text), color); }
    void ShowCoinText(int coin, bool isCoin) { headText.ShowAmount(coin, isCoin); }

    // Animations.
    void OnFlyAnimation() { Animate("Fly"); }
    void OnRocketAnimation() { Animate("Rocket"); }
    void OnFlyCenterAnimation() { Animate("Fly In Center"); }
    void OnRunAnimation() { Animate("Run"); }
    void OnJumpAnimation();
    /// Another jump pose, once the present one has played out.
    void OnJumpAnimationCheckAndNextPlay();
    void OnLineRunAnimation() { Animate("LineRun"); }
    void OnAcrobaticLeftAnimation() { Animate("Acrobatic Left"); }
    void OnAcrobaticRightAnimation() { Animate("Acrobatic Right"); }
    void OnAcrobaticUpAnimation() { Animate("Acrobatic Up"); }
    void OnAcrobaticDownAnimation() { Animate("Acrobatic Down"); }
    void PlayDancing() { Trigger("UI Dancing"); }
    void OnOppsLandingAnimation();
    void OnHittedByColorObstacle(bool isSameColor);
    void ShakeCamera();

    // Input.
    void FeverButtonDown() override;
    void LeftStart() override;
    void LeftOngoing() override;
    void LeftEnd() override;
    void RightStart() override;
    void RightOngoing() override;
    void RightEnd() override;
    void UpStart() override;
    void UpOngoing() override;
    void UpEnd() override;
    void DownStart() override;
    void DownOngoing() override;
    void DownEnd() override;
    void OnTouchStart() override;
    void OnTouchEnd() override;

protected:
    void Initialize() override;
    void ComputeDistanceToTheGround() override;
    void CheckDeathConditions() override;
    void UpdateAnimator() override;
    void TriggerEnter(SceneObject& collidingObject) override;
    virtual void UpdateDirectionFactor();

private:
    void FindParts();
    void ReportDistance();
    void EndFinishedState();
    void CrossFinishLine();
    void ShowDebugVelocity();
    void StepDeadBody();
    void Trigger(std::string_view trigger);
    /// The same, unless he is dead.
    void Animate(std::string_view trigger);
    /// Hands an input event to the top state of a living hero.
    void Forward(void (PlayerState::*hook)());
    void RecordDirection(bool right);

    Ref<Kestrow::DataManagerBase> dataManager;
    std::optional<Kestrow::State::StateStackManager> states;  // from his creation on
    GroundSensor groundSensor;
    TunnellingGuard tunnellingGuard;
    HeadText headText;
    Ref<Label> velocityLabel;
    std::string lastTrigger;  // of his animator
    float minXPosition = -3.8f;
    float maxXPosition = 3.8f;
    float lineRunEnterInterval = 0.1f;
    float sphereColliderRadius = 0;  // half the diagonal of the collider's bounds
    float lastChangeDirectionTime = 0;
    std::optional<float> lastLineRunEnterTime;
    Vec3 previousPosition = kZero;
    bool leftButtonOn = false;
    bool rightButtonOn = false;
};
