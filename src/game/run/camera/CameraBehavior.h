#pragma once

#include "engine/math/Math.h"
#include "game/core/singleton/Singleton.h"

class Camera;

namespace Carrowen::Pathwright {

/// The camera of a chapter scene. It follows the hero from farther away as the run speeds up, orbits him during
/// tricks and the intro, and shakes on demand. The track is laid and recycled by its z.
class CameraBehavior : public Tools::Singleton<CameraBehavior> {
public:
    enum class CameraState { FOLLOW, ACROBATIC_JUMP, IDLE, EAGLE_FOLLOW, SMOOTH_FOLLOW, ROCKET };
    enum class UpdateState { ON_UPDATE, ON_FIXEDUPDATE, ON_LATEUPDATE };

    CameraState currentState = CameraState::FOLLOW;
    Vec3 MinimumZoom = kZero;  // offset from the follow point at speed 0
    Vec3 MaximumZoom = kZero;  // at the level's maximum speed
    float MinimumZoomOrthographic = 3;
    float MaximumZoomOrthographic = 5;
    // On an axis that is not followed, the follow point is 0.
    bool FollowsPlayerX = false;
    bool FollowsPlayerY = true;
    bool FollowsPlayerZ = false;
    float CameraSpeed = 0;  // share of the way to its place that it covers a second
    bool CameraCanOnlyMoveWithinBounds = true;
    Vec2 BottomLeftBounds{0, 0};
    Vec2 TopRightBounds{0, 0};
    bool EnableEffectsOnMobile = false;
    Ref<Component> postProcessing;              // removed at the start, unless effects are enabled
    bool upToPlayer = false;                    // tilts with the ground under a riding hero
    float lerpTimeGap = 0.05f;                  // share of that tilt a move
    Vec3 cameraPositionDiffFromPlayer = kZero;  // from the hero's rotation centre to the follow point
    Vec3 RocketCamOffset = kZero;
    bool isRightTurn = false;  // the direction of an orbit; set it before `ChangeState`

    void ChangeState(CameraState newState);
    void ChangeUpdateType(UpdateState newState) { updateState = newState; }
    /// x is the intensity, y the duration, z the decay a second. It runs down only while following.
    void Shake(Vec3 shakeParameters);
    /// Eases the offsets back to their authored values.
    void InitZoomPosition();
    Routine SetZoomMinMax(Vec3 min, Vec3 max, float duration);
    /// Snaps to where following would end up.
    void SetCameraPositionToPlayer();
    void SetRotationCenterByPlayer();
    void RotateAroundToPlayer(Vec3 axis, float angle);
    void ResetCamera();
    /// Where the camera may stand in x and y, so that its view stays inside the level.
    Rect GetLevelBounds() const;
    void RemoveEffectsOnMobile();
    void Initialize();
    void MovePerFrame();

    void OnCreate() override;
    void OnStart() override { Initialize(); }
    void OnFrame() override { MoveOn(UpdateState::ON_UPDATE); }
    void OnPhysicsStep() override { MoveOn(UpdateState::ON_FIXEDUPDATE); }
    void OnLateFrame() override { MoveOn(UpdateState::ON_LATEUPDATE); }

private:
    void MoveOn(UpdateState moment);
    void Follow();
    void Orbit(Vec3 centre, float radius, float degrees);
    /// Also sets the orthographic size for the present speed.
    Vec3 ZoomBySpeed();
    Vec3 FollowPosition();
    Vec3 NextShakeOffset();
    void TiltToGround();
    Routine ResumeCameraRotation(float duration);
    Routine SmoothFollow(float duration);
    Routine RestoreZoom();

    UpdateState updateState = UpdateState::ON_FIXEDUPDATE;
    Ref<Camera> camera;
    Vec3 initialPosition = kZero;
    float initialSize = 0;
    Vec3 initMinZoom = kZero;
    Vec3 initMaxZoom = kZero;
    Quat cameraRotation = kNoRotation;  // at rest
    Vec3 playerPosition = kZero;        // the follow point
    Vec3 prevPlayerPosition = kZero;    // the orbit's centre at the last move; zero starts a new orbit
    float shakeIntensity = 0;
    float shakeDecay = 0;
    float shakeDuration = 0;
};

}  // namespace Carrowen::Pathwright

using Carrowen::Pathwright::CameraBehavior;
