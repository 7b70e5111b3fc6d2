/*
 * Grades a landing by the tilt between rider and ground, then applies the outcome. RightOnCheck
 * reads the axis and flip degrees that JumpState left behind, so it has to run before another jump
 * overwrites them. The grade goes to the trick score and the sound; a perfect one also brings
 * rewards and a push, and a failed one cuts his speed.
 */
#include "game/player/states/LandingJudgement.h"

#include "engine/base/Format.h"
#include "engine/physics/Physics.h"
#include "game/core/audio/SoundManager.h"
#include "game/data/GameDataManager.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/ui/effects/CoinCollectEffect.h"

namespace Kestrow::State {

using TrickType = SnowBoardPlayer::TrickType;

namespace {

constexpr float kStumbleSpeed = 3;  // m/s

Routine PlayLandingSound(TrickType type) {
    // Indexed by the grade's numeric value, so the clips must stand in the order of TrickType.
    constexpr std::array kClips{&SoundManager::OnLandingSoundOpps, &SoundManager::OnLandingSoundGood,
                                &SoundManager::OnLandingSoundGreat, &SoundManager::OnLandingSoundPerfect};
    co_await NextFrame();
    PlaySound(kClips[static_cast<size_t>(type)]);
}

void RewardPerfectLanding(SnowBoardPlayer& player, Vec3 downSlope) {
    player.feverComponent->StartRightOnFever(0);
    player.healthComponent->OnPerfectLanding();
    if (auto* effect = CoinCollectEffect::Existing()) {
        effect->ShowObtainCoinAnimation(CoinEffectPooler::CoinType::BRONZE);
    }
    // Added as it comes, so the length of the caller's vector decides how strong the push is.
    player.SetVelocity(player.Velocity() + downSlope);

    const int coins = player.RiderAbility(CharacterData::AbilityType::perfectLandCoin);
    Log::Info(Format("获得完美落地金币奖励：{0}", coins));
    if (auto* data = GameDataManager::Existing()) data->ObtainCoinReward(coins);
    player.colorComponent->PulseMaxLevel();
}

}  // namespace

// The limits are exclusive: with no bonus, a tilt of exactly 90 is GOOD. At a tilt of 80 the grade
// is GREAT, but a bonus of 10 moves the first limit to 85 and makes it PERFECT.
TrickType JudgeTilt(float tilt, float bonus) {
    if (tilt < 75 + bonus) return TrickType::PERFECT;
    if (tilt < 90 + bonus) return TrickType::GREAT;
    return tilt < 145 + bonus ? TrickType::GOOD : TrickType::OPPS;
}

void RightOnCheck(SnowBoardPlayer& player, Vec3 downSlope) {
    player.playerEffectComp->LandingEffect();
    // A flat spin cannot go wrong, and earns nothing.
    if (JumpState::jumpRotateType == JumpRotateType::YAxis) {
        player.StartRoutine(PlayLandingSound(TrickType::GOOD));
        return;
    }

    const RayHit ground = player.FindGround(1);
    const float bonus = player.BoardAbility(BoardData::BoardAbilityType::Landing);
    // No ground within reach counts as a failed landing, whatever his tilt.
    const TrickType type = ground ? JudgeTilt(Angle(ground.normal, player.Object().Up()), bonus) : TrickType::OPPS;
    const bool rightOn = type != TrickType::OPPS;
    // A good landing counts half turns and a failed one whole turns: 720 degrees pass as 4 or as
    // 2.
    player.LandingTrick(JumpState::LastFlipDegree() / (rightOn ? 180 : 360), type, rightOn);
    player.StartRoutine(PlayLandingSound(type));

    if (type == TrickType::PERFECT) RewardPerfectLanding(player, downSlope);
    if (rightOn) return;
    if (ground) player.OnOppsLandingAnimation();
    // Keeps his heading and sets his speed outright.
    player.SetVelocity(Normalized(player.Velocity()) * kStumbleSpeed);
}

}  // namespace Kestrow::State
