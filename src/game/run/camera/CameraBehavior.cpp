/*
 * Moves the camera once per update of the chosen kind, in the way that `currentState` asks for.
 * `ChangeState` picks that way and starts the timed routines, which share one tag so that a new
 * state can stop them together. Most moves start from `playerPosition`, which
 * `SetRotationCenterByPlayer` refreshes from the hero. Following adds a zoom offset that depends
 * on speed, then the bounds, the shake and the tilt. `Initialize` must run before any move, since
 * it fetches the camera component.
 */
#include "game/run/camera/CameraBehavior.h"

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/routine/Scheduler.h"
#include "game/core/Names.h"
#include "game/core/physics/CwDebug.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/states/FreeRunState.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"

namespace Carrowen::Pathwright {
namespace {

constexpr float kReturnSeconds = 1.5f;  // back into place, and back to the rest rotation
constexpr float kZoomSeconds = 1;
constexpr float kHeroOrbitRadius = 3;
constexpr float kHeroOrbitDegrees = 2;  // a move
constexpr float kEagleOrbitRadius = 4;
constexpr float kEagleOrbitDegrees = 1.3f;
constexpr float kGroundRayLength = 5;

}  // namespace

void CameraBehavior::OnCreate() {
    Singleton::OnCreate();
    // Kept before anything eases the offsets, because `RestoreZoom` needs the authored values as
    // its goal.
    initMinZoom = MinimumZoom;
    initMaxZoom = MaximumZoom;
    updateState = UpdateState::ON_FIXEDUPDATE;
    Object().SmoothSteps();
}

void CameraBehavior::Initialize() {
    camera = Object().Require<Camera>();
    RemoveEffectsOnMobile();
    // Read before the camera is moved to `MinimumZoom` below, so `ResetCamera` returns to the
    // place set in the scene.
    initialPosition = Object().Position();
    initialSize = MinimumZoomOrthographic;
    playerPosition = LevelManager::Instance().StartingPosition->Position();
    camera->orthographicSize = initialSize;
    Object().SetPosition(MinimumZoom);
    cameraRotation = Object().Rotation();
}

void CameraBehavior::RemoveEffectsOnMobile() {
    if (!EnableEffectsOnMobile && postProcessing) postProcessing->DestroyComponent();
}

void CameraBehavior::ResetCamera() {
    Object().SetPosition(initialPosition);
    camera->orthographicSize = initialSize;
}

// `SmoothFollow` moves the camera by itself, so `MovePerFrame` does nothing in that state, and the
// routine calls this again with FOLLOW when it ends. Repeating FOLLOW while already following
// restarts nothing.
void CameraBehavior::ChangeState(CameraState newState) {
    const CameraState old = std::exchange(currentState, newState);
    const bool turnsBack = newState == CameraState::ROCKET || newState == CameraState::SMOOTH_FOLLOW ||
                           (newState == CameraState::FOLLOW && old != CameraState::FOLLOW);
    // An acrobatic jump stops the routines without starting a new one, or the turn back to rest
    // would work against the orbit.
    if (turnsBack || newState == CameraState::ACROBATIC_JUMP) Scheduler::Stop(RoutineTags::kCamera);
    if (newState == CameraState::SMOOTH_FOLLOW) {
        Scheduler::Run(*this, SmoothFollow(kReturnSeconds),
                       {.tag = RoutineTags::kCamera, .segment = Segment::PhysicsStep});
    }
    if (turnsBack) Scheduler::Run(*this, ResumeCameraRotation(kReturnSeconds), {.tag = RoutineTags::kCamera});
}

void CameraBehavior::Shake(Vec3 shakeParameters) {
    shakeIntensity = shakeParameters.x;
    shakeDuration = shakeParameters.y;
    shakeDecay = shakeParameters.z;
}

// All three engine callbacks end here, and just the one that matches `updateState` moves the
// camera, so it never moves twice for one frame by two routes.
void CameraBehavior::MoveOn(UpdateState moment) {
    if (updateState == moment) MovePerFrame();
}

void CameraBehavior::MovePerFrame() {
    const LevelManager& level = LevelManager::Instance();
    if (GameManager::Instance().Status == GameManager::GameStatus::Paused || !level.HasCharacter()) return;
    switch (currentState) {
        case CameraState::FOLLOW: Follow(); break;
        case CameraState::ACROBATIC_JUMP:
            SetRotationCenterByPlayer();
            Orbit(playerPosition, kHeroOrbitRadius, kHeroOrbitDegrees);
            break;
        case CameraState::EAGLE_FOLLOW:
            Orbit(level.startBird->Position(), kEagleOrbitRadius, kEagleOrbitDegrees);
            break;
        case CameraState::ROCKET:
            SetRotationCenterByPlayer();
            // The rocket view closes part of the gap on each move and leaves zoom, bounds and
            // shake alone.
            Object().SetPosition(
                Lerp(Object().Position(), RocketCamOffset + playerPosition, CameraSpeed * Time::Delta()));
            break;
        case CameraState::IDLE:
        case CameraState::SMOOTH_FOLLOW: break;
    }
}

// Without a hero the last follow point stays; before the first one it is the level's starting
// position.
void CameraBehavior::SetRotationCenterByPlayer() {
    if (const SnowBoardPlayer* hero = LevelManager::Instance().CurrentPlayingCharacter()) {
        playerPosition = hero->rotateCenter->Position() + cameraPositionDiffFromPlayer;
    }
}

Vec3 CameraBehavior::ZoomBySpeed() {
    const LevelManager& level = LevelManager::Instance();
    // With sizes 3 and 5, a speed of 5 out of 20 gives a share of 0.25 and a view size of 3.5. The
    // offset moves by the same share.
    const float share = level.Speed / level.MaximumSpeed;
    camera->orthographicSize = std::lerp(MinimumZoomOrthographic, MaximumZoomOrthographic, share);
    return MinimumZoom + (MaximumZoom - MinimumZoom) * share;
}

Vec3 CameraBehavior::FollowPosition() {
    SetRotationCenterByPlayer();
    // The axes are cleared after the hero offset has been added, so that offset is dropped on an
    // axis that is not followed. The zoom offset comes later and counts on all three.
    playerPosition *= Vec3(FollowsPlayerX, FollowsPlayerY, FollowsPlayerZ);
    return playerPosition + ZoomBySpeed();
}

void CameraBehavior::SetCameraPositionToPlayer() {
    Object().SetPosition(FollowPosition());
}

Rect CameraBehavior::GetLevelBounds() const {
    // The orthographic size is half the height of the view. Size 3 at aspect 1.5 gives a half view
    // of 4.5 by 3, so bounds from (0, 0) to (20, 10) leave (4.5, 3) to (15.5, 7). The bounds must
    // be at least as large as the view, or the minimum passes the maximum.
    const Vec2 halfView = Vec2(camera->Aspect(), 1) * camera->orthographicSize;
    return {BottomLeftBounds + halfView, TopRightBounds - halfView};
}

void CameraBehavior::Follow() {
    // `FollowPosition` also sets the view size, so it has to come before `GetLevelBounds` reads
    // that size.
    Vec3 next = Lerp(Object().Position(), FollowPosition(), CameraSpeed * Time::Delta());
    if (CameraCanOnlyMoveWithinBounds) {
        const Rect limits = GetLevelBounds();
        next = Vec3(glm::clamp(Vec2(next), limits.min, limits.max), next.z);
    }
    // The shake is added after the clamp, so it can carry the view briefly past the bounds.
    Object().SetPosition(next + NextShakeOffset());
    if (upToPlayer) TiltToGround();
    // Tells the next `Orbit` that it starts afresh and must take up its radius.
    prevPlayerPosition = kZero;
}

Vec3 CameraBehavior::NextShakeOffset() {
    if (shakeDuration <= 0) return kZero;
    // The remaining duration also scales the offset, so the shake fades out. Intensity 0.5 and
    // duration 2 reach at most 1 unit at first; with decay 2 it is over after one second, not two.
    const Vec3 offset = Random::InsideUnitSphere() * shakeIntensity * shakeDuration;
    shakeDuration -= shakeDecay * Time::Delta();
    return offset;
}

void CameraBehavior::TiltToGround() {
    const SnowBoardPlayer& hero = *LevelManager::Instance().CurrentPlayableCharacters.front();
    if (!hero.IsIn<Kestrow::State::FreeRunState>()) return;
    // The player layer is masked out, or the ray could hit the hero it starts from.
    const RayHit ground = CwDebug::Raycast3D(hero.raycastStart->Position(), -hero.Object().Up(), kGroundRayLength,
                                             ~Layers::Mask(LayerNames::kPlayer));
    const Vec3 up = Object().Up();
    // Only part of the turn from the camera's up to the ground normal is applied, on top of the
    // present rotation, so bumps are smoothed over several moves.
    Object().SetRotation(FromToRotation(up, Lerp(up, ground.normal, lerpTimeGap)) * Object().Rotation());
}

void CameraBehavior::Orbit(Vec3 centre, float radius, float degrees) {
    const Vec3 position = Object().Position();
    if (prevPlayerPosition == kZero) {
        // Drops the height difference and takes the radius in the horizontal plane. With centre
        // (0, 1, 0), radius 3 and the camera at (0, 4, -10), it jumps to (0, 1, -3).
        Object().SetPosition(centre + radius * Normalized(ProjectOnPlane(position - centre, kUp)));
    } else {
        // Later moves shift the camera by as much as the centre has moved, which keeps the radius
        // while the hero travels.
        Object().SetPosition(position + centre - prevPlayerPosition);
    }
    Object().RotateAround(centre, kUp, isRightTurn ? degrees : -degrees);
    prevPlayerPosition = centre;
}

void CameraBehavior::RotateAroundToPlayer(Vec3 axis, float angle) {
    Object().RotateAround(LevelManager::Instance().CurrentPlayableCharacters.at(0)->Object().Position(), axis, angle);
}

Routine CameraBehavior::ResumeCameraRotation(float duration) {
    const float start = Time::SinceSceneLoad();
    while (Time::SinceSceneLoad() < start + duration) {
        // The share grows with time but is applied to the rotation already reached, so the turn
        // closes in on its goal faster than a linear blend.
        const float share = (Time::SinceSceneLoad() - start) / duration;
        // The blend is by the frame, so it would go on turning in a pause.
        if (Time::Delta() > 0) Object().SetRotation(Slerp(Object().Rotation(), cameraRotation, share));
        co_await NextFrame{};
    }
    // Lands exactly on the rest rotation, since the last frame of the loop has a share below 1.
    Object().SetRotation(cameraRotation);
}

Routine CameraBehavior::SmoothFollow(float duration) {
    while (!LevelManager::Instance().HasCharacter()) co_await NextFrame{};
    // The clock starts after the wait for a hero, so a late one still gets the full easing time.
    const float start = Time::SinceSceneLoad();
    while (Time::SinceSceneLoad() < start + duration) {
        // Refreshed every frame, because the hero keeps moving while the camera catches up.
        SetRotationCenterByPlayer();
        const float share = (Time::SinceSceneLoad() - start) / duration;
        Object().SetPosition(Lerp(Object().Position(), playerPosition + ZoomBySpeed(), share));
        co_await NextFrame{};
    }
    ChangeState(CameraState::FOLLOW);
}

void CameraBehavior::InitZoomPosition() {
    StartRoutine(RestoreZoom());
}

Routine CameraBehavior::RestoreZoom() {
    Routine easing = SetZoomMinMax(initMinZoom, initMaxZoom, kZoomSeconds);
    co_await easing;
    // Sets the exact values, so repeated calls cannot let the offsets drift from the authored
    // ones.
    MinimumZoom = initMinZoom;
    MaximumZoom = initMaxZoom;
}

Routine CameraBehavior::SetZoomMinMax(Vec3 min, Vec3 max, float duration) {
    for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
        MinimumZoom = Lerp(MinimumZoom, min, elapsed / duration);
        MaximumZoom = Lerp(MaximumZoom, max, elapsed / duration);
        // Checked after the blend, so the last pass runs with a share above 1.
        if (elapsed > duration) co_return;
        co_await NextFrame{};
    }
}

}  // namespace Carrowen::Pathwright
