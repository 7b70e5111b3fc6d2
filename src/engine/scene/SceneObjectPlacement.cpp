/*
 * Stores placement relative to the parent and derives world placement from it on demand. Setters
 * change the local values and mark the object and its descendants stale; the next read recomputes
 * the matrix, parents first. World setters convert into the parent's space and go through the
 * local ones. Drawing may use a separate matrix, which lags behind for objects moved in physics
 * steps.
 */
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    // Kept at unit length, so that the conjugate can serve as the inverse in `SetRotation`.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void SceneObject::Place(const Placement& placement) {
    SetLocalPosition(placement.position);
    SetLocalEuler(placement.rotation);
    SetLocalScale(placement.scale);
}

Quat SceneObject::Rotation() const {
    if (worldStale) UpdateWorld();
    return worldRotation;
}

// Takes the lengths of the matrix's axes, so signs are lost: a scale of -2 reads as 2.
Vec3 SceneObject::WorldScale() const {
    const Mat4& world = WorldMatrix();
    return {Length(Vec3(world[0])), Length(Vec3(world[1])), Length(Vec3(world[2]))};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Takes the parent's turn off first: for 120 degrees under a parent turned 90 about the same
    // axis, 30 remain.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // A flattened matrix has no inverse, so every point then maps to zero.
    return glm::determinant(axes) == 0 ? kZero : glm::inverse(axes) * (worldPoint - Position());
}

void SceneObject::MarkMoved() {
    // A stale object has only stale descendants, so the walk can stop here. `OnMoved` therefore
    // runs once for several changes in a row, until something reads the world placement again.
    if (std::exchange(worldStale, true)) return;
    for (const auto& child : children) child->MarkMoved();
    if (!watched) return;
    for (const auto& component : components) {
        if (component->running && component->Has(Component::kMoved)) component->OnMoved();
    }
}

void SceneObject::UpdateWorld() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    // `WorldMatrix` also refreshes the parent's `worldRotation`, which the next line reads
    // directly.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    worldStale = false;
}

void SceneObject::SmoothSteps() {
    // A second call must not add another entry to the scene's list.
    if (stepMotion) return;
    stepMotion = std::make_unique<StepMotion>(StepMotion{localPosition, kZero, localRotation, kNoRotation});
    Scene::Active().smoothed.emplace_back(this);
}

Mat4 SceneObject::DrawMatrix() const {
    const SceneObject* smoothed = this;
    while (smoothed && !smoothed->stepMotion) smoothed = smoothed->parent;
    // With no smoothed object from here up to the root, the cached matrix is exact. Otherwise the
    // chain is composed anew, so children follow a smoothed parent.
    if (!smoothed) return WorldMatrix();

    Vec3 position = localPosition;
    Quat rotation = localRotation;
    if (stepMotion) {  // takes back the part of the last step that the frame's time has not reached yet
        // At a blend of 0.25, 0.75 of the step is taken back: a move of 4 that ended at 10 is
        // drawn at 7.
        const float ahead = 1 - Time::StepBlend();
        position -= stepMotion->move * ahead;
        rotation = Lerp(kNoRotation, glm::conjugate(stepMotion->turn), ahead) * rotation;
    }
    const Mat4 local = Compose(position, rotation, localScale);
    return parent ? parent->DrawMatrix() * local : local;
}
