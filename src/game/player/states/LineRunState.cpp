/*
 * Carries the hero along a path built from the rail's nodes, by distance travelled rather than by
 * physics. The constructor gathers the nodes, entry builds the path from where he is then, and
 * each step moves him along it and tilts him to the rail. Gravity is off and the body kinematic
 * from entry to exit, so that nothing else moves him. Running out of path, or having none, ends in
 * MoveComplete.
 */
#include "game/player/states/LineRunState.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/effects/PlayerEffectComp.h"

namespace Kestrow::State {

namespace {

constexpr const char* kSoundTag = "LineRun";
constexpr float kSlowestRide = 1;  // m/s: one who drops onto a rail from rest still reaches its end

}  // namespace

LineRunState::LineRunState(SnowBoardPlayer& player, SceneObject& line) : PlayerState(player) {
    const SceneObject* rail = line.Parent() ? line.Parent()->Parent() : nullptr;
    const SceneObject* nodes = rail ? rail->Find("Nodes") : nullptr;
    // Without nodes the list stays empty, so entry finds no path and completes the ride at once.
    if (!nodes) return;
    for (const SceneObject* node : nodes->Children()) nodesPosition.push_back(node->Position());
    std::ranges::stable_sort(nodesPosition, {}, [](Vec3 node) { return node.z; });
}

// Needs the nodes sorted by z, since both searches take the first match. From before the first
// node the path is a straight line to it; otherwise a curve joins the rail first. With nodes at
// (0, 0, 0) and (0, 0, 10) and a start at (1, 3, 4), the foot is (0, 0, 4), and the curve bends
// through (1, 3, 4) and (1, 0, 4) to reach it.
std::optional<BezierPath> LineRunState::BuildPath(Vec3 start, const std::vector<Vec3>& nodes) {
    const auto ahead = std::ranges::find_if(nodes, [&](Vec3 node) { return node.z > start.z; });
    if (ahead == nodes.end()) return std::nullopt;

    BezierPath path(start);
    const auto notBehind = std::ranges::find_if(nodes, [&](Vec3 node) { return node.z >= start.z; });
    if (notBehind != nodes.begin()) {
        // Onto the rail where it is nearest: forward first, then to its height, and sideways last.
        const Vec3 behind = *std::prev(notBehind);
        const Vec3 foot = behind + Project(start - behind, *ahead - behind);
        path.CurveTo({start.x, start.y, foot.z}, {start.x, foot.y, foot.z}, foot);
    }
    for (auto node = ahead; node != nodes.end(); ++node) path.LineTo(*node);
    return path;
}

void LineRunState::EnterState() {
    SoundManager& sounds = SoundManager::Instance();
    audioSource = sounds.PlaySoundInParent(sounds.LineRun, player.Object(), true, kSoundTag, kSoundTag);
    // Taken before the body turns kinematic, while its velocity is still that of his arrival.
    speed = std::max(Length(player.Velocity()), kSlowestRide);
    player.rigidbodyInterface->SetUseGravity(false);
    player.rigidbodyInterface->IsKinematic(true);

    travelled = 0;
    path = BuildPath(player.Object().Position(), nodesPosition);
    if (!path) return MoveComplete();
    player.playerEffectComp->LineRunParticle->Play();
}

void LineRunState::ExitState() {
    SoundManager::Instance().StopSound(audioSource, kSoundTag);
    player.rigidbodyInterface->IsKinematic(false);
    player.rigidbodyInterface->SetUseGravity(true);
    player.playerEffectComp->LineRunParticle->Stop();
}

void LineRunState::OnPhysicsStep() {
    travelled += speed * Time::kStep;
    // Tested before he is moved, so PointAt is not asked for a place at or beyond the end.
    if (travelled >= path->Length()) return MoveComplete();
    const Vec3 before = player.Object().Position();
    player.Object().SetPosition(path->PointAt(travelled));
    TiltToRail(player.Object().Position() - before);
}

void LineRunState::TiltToRail(Vec3 movement) {
    constexpr float kTurning = Time::kStep * SnowBoardPlayer::JumpMotionSpeed;
    // Without movement there is no direction to look in, so he keeps his rotation.
    if (movement == kZero) return;
    const RayHit below =
        Physics::Raycast(player.raycastStart->Position(), kDown, 5, GroundSensor::Obstacles(), Triggers::Ignore);
    SceneObject& hero = player.Object();
    // Closes only a share of the gap in each step, which rounds off the corners between straight
    // pieces.
    hero.SetRotation(Slerp(hero.Rotation(), LookRotation(movement, below ? below.normal : kUp), kTurning));
    // The lean of his last turn would otherwise stay with him to the rail's end.
    player.BodyPivot().SetLocalRotation(Slerp(player.BodyPivot().LocalRotation(), kNoRotation, kTurning));
}

void LineRunState::MoveComplete() {
    Log::Info("Line MoveComplete");
    // Up and forward in equal parts with nothing sideways, at his maximum speed whatever he rode
    // at: a maximum of 20 gives about 14.1 each way.
    player.SetVelocity(Normalized({0, 1, 1}) * player.maxVelocity());
    player.OnLineRunExit();
}

}  // namespace Kestrow::State
