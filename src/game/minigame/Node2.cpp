/*
 * Slides one node and passes its contacts to the detector under its own index. The controller sets
 * `isMoving` and calls `MoveTo` each frame; the node itself just keeps its looks, its position and
 * its hit flag.
 */
#include "game/minigame/Node2.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/Names.h"
#include "game/minigame/INodeDetector.h"

void Node2::Init(int nodeIndex, int nodeType, Color color, INodeDetector& nodeDetector) {
    index = nodeIndex;
    type = nodeType;
    initColor = color;
    detector = nodeDetector;
}

// Without an image, the colour is kept in `initColor`, from which `OnCreate` applies it.
void Node2::ChangeColor(Color color) {
    (spriteImage ? spriteImage->color : initColor) = color;
}

void Node2::Ready() {
    isMoving = false;
    SetHit(false);
}

void Node2::Hit() {
    SetHit(true);
}

void Node2::SetHit(bool hit) {
    isHitted = hit;
    spriteImage->SetEnabled(!hit);
    childImage->SetEnabled(!hit);
}

void Node2::SetPosition(Vec2 position) {
    Object().SetLocalPosition({position, 0});
}

void Node2::MoveTo(Vec2 delta) {
    // Also guards the division below.
    if (Approximately(Time::Scale(), 0)) return;
    // Dividing by the scale undoes slow motion: at scale 0.5 a real 0.02 seconds arrives as 0.01,
    // and 0.01 / 0.5 is 0.02 again.
    SetPosition(Vec2(Object().LocalPosition()) + delta * (Time::Delta() / Time::Scale()));
}

void Node2::OnTriggerEnter2D(Collider2D& other) {
    if (other.Object().tag == Tags::kDeadZone) detector->DeadZoneEnter(index);
    if (other.Object().tag == Tags::kTarget) detector->TargetEnter(index);
}

void Node2::OnTriggerExit2D(Collider2D& other) {
    if (other.Object().tag == Tags::kTarget) detector->TargetExit(index);
}

// Solid contacts count like triggers, so either kind of collider can mark a zone.
void Node2::OnCollisionEnter2D(const Collision2D& collision) {
    OnTriggerEnter2D(collision.other);
}

void Node2::OnCollisionExit2D(const Collision2D& collision) {
    OnTriggerExit2D(collision.other);
}
