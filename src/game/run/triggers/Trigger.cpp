/*
 * Looks up the receiver once at creation and forwards collider events to it, filtered by tag.
 * Entry and stay pass straight through, while an exit must also lie near or beyond the far end
 * along z.
 */
#include "game/run/triggers/Trigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/run/triggers/IEventPlay.h"

namespace {

constexpr float kExitTolerance = 0.3f;  // metres short of the far end that still count as through it

}  // namespace

void Trigger::OnCreate() {
    // Without a receiver every handler below returns without a report.
    playComponent = Object().GetInParent<IEventPlay>();
}

void Trigger::OnTriggerEnter(Collider& other) {
    if (playComponent && other.Object().tag == targetTag) playComponent->OnAreaDetected(other.Object(), nullptr);
}

void Trigger::OnTriggerStay(Collider& other) {
    if (playComponent && other.Object().tag == targetTag) playComponent->OnAreaStay(other.Object(), nullptr);
}

void Trigger::OnTriggerExit(Collider& other) {
    SceneObject& leaving = other.Object();
    if (!playComponent || (leaving.tag != targetTag && leaving.Layer() != Layers::Index(LayerNames::kPenguin))) return;
    // With corners at z = 10 and z = 20, an exit counts beyond 19.7; backing out at 10 reports
    // nothing.
    const float farEnd = std::max(minVertex->Position().z, maxVertex->Position().z);
    if (leaving.Position().z > farEnd - kExitTolerance) playComponent->OnAreaExit(leaving);
}

void Trigger::HideMarkers() {
    minVertex->SetActive(false);
    maxVertex->SetActive(false);
}
