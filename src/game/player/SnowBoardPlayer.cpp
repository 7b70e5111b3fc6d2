/*
 * Sets the hero up and drives him through each physics step as a stack of states. Creation finds
 * his parts and puts a running state on the stack. A step first senses the ground and asks for a
 * run or a jump, then reports distance, guards against tunnelling, pops a finished state, lets the
 * top state act and clamps him to the lane. Trigger contacts and the Start methods change the
 * state from outside that step. The steps share previousPosition, which has to keep the old
 * position until the distance report and the guard have read it.
 */
#include "game/player/SnowBoardPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/core/Names.h"
#include "game/core/physics/CwDebug.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/data/DataManagerBase.h"
#include "game/player/components/CollectorComponent.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/player/states/FlyState.h"
#include "game/player/states/FreeRunState.h"
#include "game/player/states/LineRunState.h"
#include "game/player/states/RocketState.h"
#include "game/run/flow/LevelManager.h"
#include "game/ui/hud/InGameUICanvasComp.h"
#include "game/ui/tutorial/TutorialLevel.h"
#include "game/ui/tutorial/TutorialManager.h"

using namespace Kestrow::State;
using Carrowen::Pathwright::LevelManager;

namespace {

constexpr int kFastestRider = 4;  // starts faster, and gains less from his combo
// The bonus is clamped at this combo, so a higher one adds no further speed.
constexpr float kFullSpeedCombo = 30;
constexpr float kLastFlyFeverSeconds = 10;

}  // namespace

// The base call runs the virtual Initialize below, so dataManager is not yet set while Initialize
// is at work.
void SnowBoardPlayer::OnCreate() {
    PlayableCharacter::OnCreate();
    dataManager = Kestrow::DataManagerBase::Active();
}

// FindParts has to run before the health and collider lines, which use what it finds. The stack is
// made last: until then states is an empty optional and CurrentState() must not be called.
void SnowBoardPlayer::Initialize() {
    PlayableCharacter::Initialize();
    FindParts();
    groundRayLength = distanceToTheGroundRaycastLength;
    if (healthComponent) healthComponent->Init();
    lastChangeDirectionTime = Time::Now();
    SetVelocity({0, 0, 5});
    // Seeds the first step's comparison with his real place, so that the distance from the world's
    // origin is not taken for travel.
    previousPosition = Object().Position();
    // For a radius of 0.5 this gives about 0.87, and GroundCollisionCheckRadius() then adds 0.1 to
    // reach 0.97.
    sphereColliderRadius = Length(Vec3(myCollider->Radius()));
    states.emplace(std::make_shared<FreeRunState>(*this));
}

// CharacterBody must be wired before creation, because the animator is taken from it and not from
// the hero's own object.
void SnowBoardPlayer::FindParts() {
    const SceneObject& hero = Object();
    animator = CharacterBody->Get<Animator>();
    feverComponent = hero.Get<FeverComponent>();
    colorComponent = hero.Get<ColorPlayerComp>();
    healthComponent = hero.Get<HealthBarComponent>();
    playerEffectComp = hero.Get<PlayerEffectComp>();
    collecterComponent = hero.Get<CollectorComponent>();
    myCollider = hero.Require<SphereCollider>();
    headText.Attach(hero.At("Velocity Text").Require<Label>());
    jumpTrail = hero.At("Model Parent/Effect/Jump trail");
    LeftSideSnowParticle = hero.At("Model Parent/Effect/Drift_left/Drift_Particle").Require<ParticleSystem>();
    RightSideSnowParticle = hero.At("Model Parent/Effect/Drift_right/Drift_Particle").Require<ParticleSystem>();
}

float SnowBoardPlayer::maxVelocity() const {
    return characterData->index == kFastestRider ? 10 : 9;
}

// Outside normal and fly fever both kinds of rider top out alike: 10 + 3.5 and 9 + 4.5 are each
// 13.5 at a combo of 30. At a combo of 15 the fastest rider heads for 11.75 and the others for
// 11.25. In those two fevers the base is maxAddableVelocity for everyone, so a full combo gives
// 23.5 or 24.5.
float SnowBoardPlayer::calculatedMaxVelocity() const {
    using enum FeverComponent::FeverType;
    const auto fever = FeverComponent::CurrentFeverStatus();
    const float base = fever == NORMAL_FEVER || fever == FLY_FEVER ? maxAddableVelocity : maxVelocity();
    if (!colorComponent) return base;
    const float fullBonus = characterData->index == kFastestRider ? 3.5f : 4.5f;
    return base + fullBonus * Clamp01(colorComponent->ComboValue / kFullSpeedCombo);
}

Vec3 SnowBoardPlayer::Velocity() const {
    return rigidbodyInterface->Velocity();
}

void SnowBoardPlayer::SetVelocity(Vec3 velocity) {
    rigidbodyInterface->SetVelocity(velocity);
}

SceneObject& SnowBoardPlayer::BodyPivot() const {
    return *CharacterBody->Parent();
}

// Having no board counts as lacking the ability, so callers need no null check of their own.
float SnowBoardPlayer::BoardAbility(BoardData::BoardAbilityType type) const {
    return boardData && boardData->GetAbilityType() == type ? boardData->GetAbility() : 0;
}

// The ray along his own axis follows the tilt of his body; the vertical one is cast only when that
// misses. Each gets the full length, and if both miss the returned hit tests false.
RayHit SnowBoardPlayer::FindGround(float length) const {
    static const LayerMask ground = Layers::Mask(LayerNames::kGround);
    const Vec3 origin = raycastStart->Position();
    const RayHit hit = CwDebug::Raycast3D(origin, -Object().Up(), length, ground);
    return hit ? hit : CwDebug::Raycast3D(origin, kDown, length, ground);
}

// Death stops the base class's frame work too, not just the speed display.
void SnowBoardPlayer::OnFrame() {
    if (isDead) return;
    PlayableCharacter::OnFrame();
    if (debugVelocity) ShowDebugVelocity();
}

void SnowBoardPlayer::ShowDebugVelocity() {
    // The canvas and label are built on the first call and reused from then on.
    if (!velocityLabel) {
        SceneObject& canvas = Scene::Active().Add("Debug Velocity");
        canvas.Add<UiRect>();
        canvas.Add<Canvas>();
        SceneObject& line = canvas.AddChild("Label");
        UiRect& rect = line.Add<UiRect>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({10, 0});
        rect.SetSizeDelta({300, 50});
        velocityLabel = line.Add<Label>();
        velocityLabel->fontSize = 20;
        velocityLabel->align = Label::Align::Left;
    }
    velocityLabel->text = Format("Current Velocity : {0}", Length(Velocity()));
}

// The base call reaches ComputeDistanceToTheGround, so grounded is fresh, and a run or jump
// already requested, before anything below runs.
void SnowBoardPlayer::OnPhysicsStep() {
    PlayableCharacter::OnPhysicsStep();
    if (isDead) return StepDeadBody();

    // Must precede the update of previousPosition, or no metre would ever seem to be crossed.
    ReportDistance();
    tunnellingGuard.Release(*this);
    if (!IsIn<FlyState, RocketState, LineRunState>()) tunnellingGuard.DontGoThroughThings(*this, previousPosition);
    previousPosition = Object().Position();
    UpdateDirectionFactor();
    // Popping comes before the state's own step, so the state that takes over moves him in this
    // same step.
    EndFinishedState();
    CurrentState()->OnPhysicsStep();
    // Runs after the state so that whatever sideways speed it set is limited before the body
    // moves.
    KeepInLane();
    if (hasForwardForce) rigidbodyInterface->AddForce(kForward * forwardForce);
}

// The outcome is grounded and a request to the stack, repeated in every step whether or not the
// footing changed. Off the ground, a steep edge selects a turn about the y axis and any other
// footing one about the x axis.
void SnowBoardPlayer::ComputeDistanceToTheGround() {
    using enum GroundSensor::Footing;
    const auto footing = groundSensor.Sense(raycastStart->Position(), -Object().Up(), GroundCollisionCheckRadius());
    grounded = footing == Ground;
    if (grounded) return states->ChangeToRun(*this);
    states->ChangeToJump(*this,
                         {.maxVelocity = calculatedMaxVelocity(),
                          .fixXVelocity = true,
                          .jumpRotateType = footing == SteepEdge ? JumpRotateType::YAxis : JumpRotateType::XAxis});
}

// Reports only when a whole metre is passed going forward: 12.9 to 13.1 reports 13, while 13.1 to
// 13.8 or a move backwards reports nothing. A step across several metres makes one report, with
// the latest value.
void SnowBoardPlayer::ReportDistance() {
    const float z = Object().Position().z;
    if (std::floor(previousPosition.z) >= std::floor(z)) return;
    if (auto* hud = InGameUICanvasComp::Existing()) hud->UpdateScore(static_cast<int>(z));
    dataManager->UpdateScore(static_cast<int>(z));
}

void SnowBoardPlayer::EndFinishedState() {
    // This shared pointer keeps the popped state alive, since flight still points into it after
    // the exit.
    const auto state = CurrentState();
    if (!state->isStateEnd()) return;
    states->ExitCurrentState();
    const auto* flight = dynamic_cast<const FlyState*>(state.get());
    if (flight && flight->IsFirstFly()) {
        states->ChangeToJump(*this, {.fixXVelocity = true, .jumpRotateType = JumpRotateType::YAxis});
    }
}

// left must not exceed right, as std::clamp requires. The speed limits are measured from the
// clamped x: at 3.7 with a right edge of 3.8 and a step of 0.02 s, he may move right at 5 m/s at
// most. On the edge itself that limit is 0, leaving only inward movement.
void SnowBoardPlayer::KeepBetween(float left, float right) {
    const Vec3 position = Object().Position();
    const float x = std::clamp(position.x, left, right);
    if (x != position.x) rigidbodyInterface->MovePosition({x, position.y, position.z});
    Vec3 velocity = Velocity();
    velocity.x = std::clamp(velocity.x, (left - x) / Time::kStep, (right - x) / Time::kStep);
    SetVelocity(velocity);
}

// The tests are not exclusive: an object on the line run layer may also carry one of the tags, and
// then both reactions happen.
void SnowBoardPlayer::TriggerEnter(SceneObject& collidingObject) {
    const std::string& tag = collidingObject.tag;
    if (healthComponent && tag == Tags::kNeonObstacles) healthComponent->OnHitNotSameColorObstacle();
    if (healthComponent && tag == Tags::kDeadObstacle) healthComponent->OnHitDeadObstacle();
    if (collidingObject.Layer() == Layers::Index(LayerNames::kLineRun)) OnLineRunEnter(collidingObject);
    if (tag == Tags::kGameFinish && !isDead) CrossFinishLine();
    if (tag == Tags::kTutorialSection && LevelManager::Instance().IsTutorial) {
        TutorialManager::Instance().OnTriggerLevel(collidingObject.Require<TutorialLevel>().index, rigidbodyInterface);
    }
}

void SnowBoardPlayer::CrossFinishLine() {
    LevelManager::Instance().GameFinish();
    // A flight already under way is marked as the last one and goes on, so no second flight is
    // started over it.
    if (const auto flight = std::dynamic_pointer_cast<FlyState>(CurrentState())) return flight->SetLastFly();
    states->GoBackInitialState();
    StartFly(kLastFlyFeverSeconds, false, true);
}

// The duration goes to the fever alone; the state is told only whether this is the first or last
// flight.
void SnowBoardPlayer::StartFly(float durationTime, bool isFirstFly, bool isLastFly) {
    if (isDead) return;
    feverComponent->StartFlyFever(durationTime);
    states->ChangeToFly(*this, isFirstFly, isLastFly);
}

void SnowBoardPlayer::StartCenterFly() {
    if (isDead) return;
    feverComponent->StartFlyFever(flyDuration);
    states->ChangeToCenterFly(*this);
}

void SnowBoardPlayer::StartSwipeJump(Vec3 jumpVelocity) {
    states->ChangeToSwipeJump(*this, jumpVelocity);
}

void SnowBoardPlayer::StartRocket() {
    if (isDead) return;
    feverComponent->StartFlyFever(rocketDuration);
    states->ChangeToRocket(*this);
}

// maxVelocity is not given, so the jump keeps that parameter's default, unlike a jump made by
// losing the ground.
void SnowBoardPlayer::JumpByAreaEffector(Vec3 jumpVelocity, bool fixXVelocity, bool isAcrobatic,
                                         JumpRotateType jumpRotateType) {
    if (isDead) return;
    states->ChangeToJumpByEffector(
        *this, {.jumpVelocity = jumpVelocity, .fixXVelocity = fixXVelocity, .jumpRotateType = jumpRotateType},
        isAcrobatic);
}

// A second contact within 0.1 s is dropped: after an entry at 5.00 one at 5.05 is ignored and one
// at 5.20 counts. Dropped contacts do not restart the wait, and the empty optional lets the very
// first one through.
void SnowBoardPlayer::OnLineRunEnter(SceneObject& line) {
    if (isDead || (lastLineRunEnterTime && Time::StepNow() < *lastLineRunEnterTime + lineRunEnterInterval)) return;
    states->ChangeToLineRun(*this, line);
    lastLineRunEnterTime = Time::StepNow();
}

void SnowBoardPlayer::OnLineRunExit() {
    states->LineRunToJump(*this);
}
