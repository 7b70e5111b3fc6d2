// The hero's tricks and animations.

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "game/core/graphics/CwAnimator.h"
#include "game/data/GameDataManager.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/states/FreeRunState.h"
#include "game/run/camera/CameraBehavior.h"
#include "game/ui/effects/CoinCollectEffect.h"
#include "game/ui/hud/InGameUICanvasComp.h"

using Kestrow::State::FreeRunState;

// The coins come from the running total, not from this trick alone: with an ability of 2, scores
// of 10 and then 20 yield 20 and then 60. The ability is cut to a whole number first, so anything
// below 1 yields none. The effect on screen is given the single trick's score.
int SnowBoardPlayer::FlipTrick(int trickScore, const std::string& trickName) {
    ++FlipTrickCount;
    FlipTrickScore += trickScore;
    Log::Filtered(PlayerState::kLogFilter, Format("{0} : {1} => total {2}", trickName, trickScore, FlipTrickScore));

    const int coins = FlipTrickScore * RiderAbility(CharacterData::AbilityType::FlipCoin);
    if (auto* data = Kestrow::GameDataManager::Existing()) data->ObtainCoinReward(coins);
    Log::Info(Format("翻转金币奖励:{0}", coins));
    if (auto* effect = CoinCollectEffect::Existing()) effect->ShowFlipCoinAnimation(trickScore, trickName);
    return FlipTrickCount;
}

// A landing with rightOn false leaves the count and score as they were, yet its rating is still
// shown.
int SnowBoardPlayer::LandingTrick(int landingScore, TrickType trickType, bool rightOn) {
    if (rightOn) {
        ++FlipTrickCount;
        FlipTrickScore += landingScore;
    }
    if (auto* hud = InGameUICanvasComp::Existing()) hud->ShowSkillInfo(trickType);
    return FlipTrickCount;
}

void SnowBoardPlayer::UpdateAnimator() {
    // The absolute value drops the side, and the factor of 10 saturates early: an axis of 0.05
    // gives 0.5, and 0.1 or more gives 1.
    const float steering = Clamp01(std::abs(FreeRunState::CalcuratedHorizontalAxis()) * 10);
    // Eases towards the target by a small share per call, so the blend does not jump when steering
    // starts or stops.
    const float direction = Lerp(animator->GetFloat("Direction"), steering, Time::kStep);
    CwAnimator::UpdateAnimatorFloat(*animator, "Direction", direction);
}

void SnowBoardPlayer::Trigger(std::string_view trigger) {
    // Of two poses asked for within a frame, the later one holds.
    animator->ResetTrigger(lastTrigger);
    // Stored only after the reset above, which needs the previous name.
    lastTrigger = trigger;
    CwAnimator::SetAnimatorTrigger(*animator, trigger);
}

void SnowBoardPlayer::Animate(std::string_view trigger) {
    if (!isDead) Trigger(trigger);
}

void SnowBoardPlayer::OnJumpAnimation() {
    static constexpr std::array kPoses{"Jump", "Jump2", "Jump3", "Jump4"};
    Animate(Random::Pick(kPoses));
}

void SnowBoardPlayer::OnJumpAnimationCheckAndNextPlay() {
    // A normalized time of 1 is one full play, so calls before the last 2% of the pose change
    // nothing.
    if (animator->NormalizedTime() >= 0.98f) OnJumpAnimation();
}

void SnowBoardPlayer::OnOppsLandingAnimation() {
    ShakeCamera();
    Trigger("Hitted");
}

void SnowBoardPlayer::ShakeCamera() {
    Carrowen::Pathwright::CameraBehavior::Instance().Shake({0.2f, 0.5f, 1});
}

// Reacts only while a FreeRunState is on top, so a hit in a jump or flight plays nothing. A hit of
// another colour ends with its animation; one of the same colour is also passed on to the state.
void SnowBoardPlayer::OnHittedByColorObstacle(bool isSameColor) {
    const auto ground = std::dynamic_pointer_cast<FreeRunState>(CurrentState());
    if (isDead || !ground) return;
    if (!isSameColor) return Animate("Hitted");
    Animate(Random::Int(0, 2) == 0 ? "Same Color Hitted" : "Same Color Hitted 2");
    ground->OnSameColorHitted();
}
