/*
 * Swaps the material of one mesh slot for a fading copy while the camera is in the slot's way, and
 * puts the original back once the slot is opaque again.
 */
#include "engine/render/SeeThrough.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kFadeTime = 0.3f;  // seconds
constexpr float kHeadroom = 5;     // metres above the slot from where it hides nothing that matters

}  // namespace

void SeeThrough::OnLateFrame() {
    alpha = MoveTowards(alpha, InTheWay() ? 0.0f : 1.0f, Time::RealDelta() / kFadeTime);
    if (alpha == 1 && !solid) return;

    MaterialPtr& shown = Object().Require<MeshRenderer>().materials.at(slot);
    if (!solid) solid = shown;
    if (alpha == 1) {
        // Moving empties `solid`, which is what lets the early return above skip the following
        // frames.
        shown = std::move(solid);
    } else if (alpha == 0) {
        shown = nullptr;
    } else {
        // The fade is set on a fresh copy, since the original may be shared by other objects.
        shown = std::make_shared<Material>(*solid);
        shown->blending = Blending::Alpha;
        shown->SetColor("_Color", solid->GetColor("_Color").WithAlpha(alpha));
    }
}

bool SeeThrough::InTheWay() const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 eye = camera->Object().Position() - Object().Position();
    if (eye.y < clearance) return false;
    return std::ranges::any_of(Object().Require<MeshRenderer>().mesh->parts, [&](const Mesh::Part& part) {
        // With a reach of 26, a part beginning at z 100 is in the way from z 74 on, until the
        // camera is past its far end.
        const Vec3 min = part.bounds.Min(), max = part.bounds.Max();
        return part.slot == slot && eye.y < max.y + kHeadroom && eye.z > min.z - reach && eye.z < max.z;
    });
}
