/*
 * Converts points between world, screen and clip space, and tracks which cameras are enabled.
 * HalfView gives the size of the view for all the conversions, so they agree for both kinds of
 * projection.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace {

/// In the order of their enabling. Never freed: the scene may outlive other statics.
std::vector<Camera*>& RunningCameras() {
    static auto* const cameras = new std::vector<Camera*>;
    return *cameras;
}

/// Half the width and height of the view at that distance.
Vec2 HalfView(const Camera& camera, float distance) {
    // With 60 degrees at distance 10 the half height is about 5.77; an orthographic view has the
    // same size at any distance.
    const float half =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView * kDegToRad / 2);
    return {half * camera.Aspect(), half};
}

}  // namespace

Camera* Camera::Main() {
    // The camera enabled last wins; when it is disabled, the one before it takes over again.
    if (!RunningCameras().empty()) return RunningCameras().back();
    return Scene::Active().FindFirst<Camera>();  // while a scene's first hooks run, its camera may be still to come
}

float Camera::Aspect() const {
    return kScreenSize.x / kScreenSize.y;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::inverse(Object().Rotation()) * (point - Object().Position());
    // At z 0 a perspective view has no size, so the near plane's avoids a division by zero. Behind
    // the camera the size is negative and mirrors x and y, so callers should check z.
    const Vec2 half = HalfView(*this, local.z == 0 ? nearPlane : local.z);
    return {(Vec2(local) / half + 1.0f) * kScreenSize / 2.0f, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) / kScreenSize * 2.0f - 1.0f) * HalfView(*this, point.z);
    return Object().Position() + Object().Rotation() * Vec3(across, point.z);
}

// Going through a near and a far point suits both projections: orthographic rays come out
// parallel.
Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    return {origin, Normalized(ScreenToWorld({point, farPlane}) - origin)};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfView(*this, nearPlane);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearPlane, farPlane);
    Mat4 placement = Object().DrawMatrix();
    // Removes the object's scale, which would otherwise zoom the picture.
    for (int axis = 0; axis < 3; ++axis) placement[axis] = glm::normalize(placement[axis]);
    return projection * glm::inverse(placement);
}

void Camera::OnEnable() {
    RunningCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(RunningCameras(), this);
}

float CameraBlur::Strength() const {
    constexpr float kRise = 0.25f;  // seconds
    // 0.1 seconds after enabling, the strength is 0.4.
    return Clamp01((Time::RealNow() - enabledAt) / kRise);
}

void CameraBlur::OnEnable() {
    enabledAt = Time::RealNow();
}
