/*
 * Runs a 2D jumper through running, jumping and swinging on a rope. Jump spends a jump, and the
 * last one casts a line for something to hang from; if it hits, StartHang sets up the joint, and
 * HangTo then redraws and shortens the rope every frame. The swing ends when he has swung far
 * enough, lets the button go or lands, and all three ways pass through RemoveHang.
 */
#include "game/player/templates/RocatJumper.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"
#include "game/core/physics/CwDebug.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/run/flow/RunEvents.h"

namespace Carrowen::Pathwright {

namespace {

constexpr Vec2 kRopeReach{10, 10};
constexpr float kReleaseAngle = 15;  // degrees short of level with the hang point
constexpr float kReleaseForce = 5;

}  // namespace

void RocatJumper::OnFrame() {
    JumpingCharacter::OnFrame();
    if (HasLanded()) {
        if (state == STATE::Hang) RemoveHang();
        state = STATE::Run;
    }
    // The rope shortens by the frame, and so would go on doing that behind a pause.
    if (state == STATE::Hang && Time::Scale() > 0) HangTo();
}

bool RocatJumper::DetermineIfGroudedConditionsAreMet() const {
    // A negative distance does not count as ground.
    return DistanceToTheGround >= 0 && DistanceToTheGround < groundDistanceTolerance;
}

void RocatJumper::Jump() {
    if (state == STATE::Hang || !SpendJump()) return;
    // SpendJump has already lowered the count, so 0 means that this is the last jump: the second
    // one when 2 are allowed. If the line hits nothing, it becomes an ordinary jump.
    if (numberOfJumpsLeft == 0 && IsHangable()) return StartHang();
    Animate("Jump");
    PushUp();
    state = STATE::Jump;
}

void RocatJumper::ButtonUp() {
    if (state == STATE::Jump) StartRoutine(JumpSlow());
    if (state == STATE::Hang && LastHangPoint) HangEndMotion();
}

bool RocatJumper::IsHangable() {
    const Vec2 hand = Hand().Position();
    // The line runs up and to the right at 45 degrees, about 14 units long.
    const RayHit2D hit = Physics2D::Linecast(hand, hand + kRopeReach, Layers::Mask(LayerNames::kGround));
    if (!hit) return false;
    LastHangPoint = HangPointPrefab.Instantiate({.position = Vec3(hit.point, 0), .rotation = Object().Rotation()});
    // As a child of what was hit, the hang point moves along with it.
    LastHangPoint->SetParent(&hit.collider->Object());
    return true;
}

void RocatJumper::StartHang() {
    // Swapped before the rope is set up, since Hand() picks the hand by this flag and the rope's
    // length is measured from it.
    isRightHand = !isRightHand;
    PrepareHang();
    HangTo();
    Animate(isRightHand ? "HangRight" : "HangLeft");
    RaiseRunEvent(CwGameEvent::kHang);
    state = STATE::Hang;
}

void RocatJumper::AnchorRope() {
    auto& rope = Object().Require<DistanceJoint2D>();
    rope.bodyAnchor = Hand().LocalPosition();
    rope.anchor = LastHangPoint->Position();
}

void RocatJumper::PrepareHang() {
    AnchorRope();
    auto& rope = Object().Require<DistanceJoint2D>();
    // The joint then holds him at the rope's length instead of merely limiting how far he gets.
    rope.maxDistanceOnly = false;
    rope.distance = glm::distance(Vec2(Hand().Position()), rope.anchor);
    rope.SetEnabled(true);
    rigidbodyInterface->AddForce(kRight * HangForce);
}

void RocatJumper::HangTo() {
    // Letting the button go removes the hang point but leaves `state` at Hang, so later frames
    // have to stop here.
    if (!LastHangPoint) return;
    const Vec3 hand = Hand().Position(), hangPoint = LastHangPoint->Position();
    Hand().Require<LineRenderer>().points = {hand, hangPoint};
    RightHand->Require<LineRenderer>().SetEnabled(isRightHand);
    LeftHand->Require<LineRenderer>().SetEnabled(!isRightHand);
    // Set again each frame, as the hand moves with the animation and the hang point with its
    // parent.
    AnchorRope();
    // A share of 0.99 leaves about 55% of the rope after 60 frames.
    Object().Require<DistanceJoint2D>().distance *= ReduceHangDistancePercentPerframe;

    // Hanging straight below the point gives 90 degrees, and swinging to the right brings that
    // down towards 0. He is thrown off below 15.
    if (Angle(kRight, hand - hangPoint) >= kReleaseAngle) return;
    state = STATE::HangEnd;
    HangEndMotion();
}

void RocatJumper::HangEndMotion() {
    RemoveHang();
    Animate("HangEnd");
    rigidbodyInterface->AddForce(kUp * kReleaseForce);
}

void RocatJumper::RemoveHang() {
    // There may be no hang point any more, so this can be called again without harm.
    if (LastHangPoint) LastHangPoint->Destroy();
    LastHangPoint = nullptr;
    for (const auto& hand : {LeftHand, RightHand}) hand->Require<LineRenderer>().SetEnabled(false);
    Object().Require<DistanceJoint2D>().SetEnabled(false);
}

void RocatJumper::Animate(std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void RocatJumper::DebugRaycasting(Vec3 start, Vec3 end) {
    CwDebug::DrawRay(start, end - start, Rgb(0xFFEB04));
}

void RocatJumper::DebugRaycasting(const SceneObject& start, const SceneObject& end) {
    DebugRaycasting(start.Position(), end.Position());
}

}  // namespace Carrowen::Pathwright
