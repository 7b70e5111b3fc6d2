#include "game/player/effects/ModelFollower.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/player/SnowBoardPlayer.h"

namespace {

/// Degrees a second, a little above the fastest flip.
constexpr float kFlipRate = 2.5f * SnowBoardPlayer::JumpMotionSpeed / Time::kStep;

}  // namespace

void ModelFollower::OnCreate() {
    hero = Object().GetInParent<SnowBoardPlayer>();
    restPosition = Object().LocalPosition();
}

void ModelFollower::OnLateFrame() {
    const Quat drawn = glm::quat_cast(hero->Object().DrawMatrix());
    float share = 1 - std::exp(-following * Time::Delta());
    if (following > 0 && hero->IsIn<Kestrow::State::JumpState>()) {
        // A flip is never shown late: the player times his landing by it.
        share = std::max(share, kFlipRate * Time::Delta() / std::max(Angle(shown, drawn), 1.0f));
    }
    shown = Slerp(shown, drawn, share);

    const Vec3 waist = kUp * waistHeight;
    const Quat undo = glm::inverse(drawn);
    Object().SetLocalRotation(undo * shown);
    Object().SetLocalPosition(undo * (waist + shown * (restPosition - waist)));
}
