/*
 * Launches coin and jewel images towards their counters in two ways. Effects from the hero need a
 * running level with a character and start at his place on the screen; showers start from this
 * object's rectangle and need no hero. Both describe each image as a `CoinFlight`, which does the
 * moving. Only the flip burst credits coins to the data manager; the other effects are purely
 * visual.
 */
#include "game/ui/effects/CoinCollectEffect.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/core/audio/SoundManager.h"
#include "game/data/DataManagerBase.h"
#include "game/data/records/CharacterData.h"
#include "game/data/tables/GlobalProperties.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/run/flow/LevelManager.h"
#include "game/ui/effects/CoinFlight.h"

using CoinType = CoinEffectPooler::CoinType;

namespace {

// About three arrivals in ten play the gold sound, whatever the type of the image.
constexpr float kGoldSoundChance = 0.3f;

// Null outside a level or before it has a character, so the public entry points test it first.
SnowBoardPlayer* Hero() {
    const auto* level = Carrowen::Pathwright::LevelManager::Existing();
    return level ? level->CurrentPlayingCharacter() : nullptr;
}

// Whatever is neither bronze nor silver gets the gold price, so jewels must be kept out by the
// caller.
int PriceOf(CoinType coin) {
    if (coin == CoinType::BRONZE) return GlobalProperties::_bronzeCoinPrice;
    return coin == CoinType::SILVER ? GlobalProperties::_silverCoinPrice : GlobalProperties::_goldCoinPrice;
}

}  // namespace

void CoinCollectEffect::OnCreate() {
    Singleton::OnCreate();
    dataManager = Kestrow::DataManagerBase::Active();
}

void CoinCollectEffect::OnFrame() {
    if (!Input::DevPressed(Key::R)) return;
    // Development aid: each press fires a shower, then moves this object to the other of the two
    // canvases if that one is found.
    ShowMainUICoinEffect(Random::Int(5000, 50000));
    const bool underUiCanvas = Object().Parent() && Object().Parent()->name == "UICanvas";
    if (SceneObject* other = Scene::Active().Find(underUiCanvas ? "Canvas" : "UICanvas")) Object().SetParent(other);
}

// From the hero

void CoinCollectEffect::ShowObtainCoinAnimation(CoinType type, std::optional<int> coinAmount) {
    SnowBoardPlayer* hero = Hero();
    if (!hero) return;
    const bool isCoin = type != CoinType::JEWEL;
    // A given amount is shown as it is, without the multiplier. Otherwise a coin priced 5 with a
    // multiplier of 2 shows 10, and a jewel shows 1.
    hero->ShowCoinText(coinAmount.value_or(isCoin ? PriceOf(type) * dataManager->coinMultiplier() : 1), isCoin);
    SingleCoinEffect(type);
}

void CoinCollectEffect::ShowFlipCoinAnimation(int score, const std::string& trickName) {
    SnowBoardPlayer* hero = Hero();
    if (!hero) return;
    hero->colorComponent->PulseMaxLevel();
    if (!trickName.empty()) hero->ShowHeadText(trickName);
    // The ability is cut to a whole number before it multiplies: 2.9 counts as 2, so a score of 10
    // gives 20.
    const int total = score * static_cast<int>(hero->characterData->GetAbility(CharacterData::AbilityType::FlipCoin));
    const int silverPrice = PriceOf(CoinType::SILVER);
    // Splits the total into few images, taking a bronze coin as worth one: 23 at a silver price of
    // 10 gives 3 bronze and 2 silver. The silver price must not be zero.
    for (int i = 0; i < total % silverPrice; ++i) FlipOrLandingCoinEffect(CoinType::BRONZE);
    for (int i = 0; i < total / silverPrice; ++i) FlipOrLandingCoinEffect(CoinType::SILVER);
}

void CoinCollectEffect::SingleCoinEffect(CoinType type) {
    CoinFlight{.type = type, .to = HeroCoinTarget(), .counter = CoinAnimator}.StartAt(GetCharacterPosInUI(), false);
}

// The coin is the run's as it bursts out: the run may end, and be paid, before it reaches the counter.
void CoinCollectEffect::FlipOrLandingCoinEffect(CoinType type) {
    const bool bronze = type == CoinType::BRONZE;
    bronze ? dataManager->ObtainBronzeCoin() : dataManager->ObtainSilverCoin();
    const CoinFlight flight{.type = type,
                            .to = HeroCoinTarget(),
                            .duration = bronze ? Random::Range(0.5f, 1) : Random::Range(1, 1.5f),
                            .counter = CoinAnimator};
    flight.StartAt(GetCoinSpawnPosInCircle(), true);
}

// Requires a hero, since the pointer is not tested here; the callers return early without one.
Vec2 CoinCollectEffect::GetCharacterPosInUI() const {
    return Vec2(Camera::Main()->WorldToScreen(Hero()->Object().Position()));
}

Vec2 CoinCollectEffect::GetCoinSpawnPosInCircle() const {
    // The random point lies within a unit circle, so at a `SpawnRadius` of 30 a coin starts at
    // most 30 from the hero.
    return GetCharacterPosInUI() + Random::InsideUnitCircle() * SpawnRadius;
}

Vec2 CoinCollectEffect::HeroCoinTarget() const {
    return CoinDestination->ScreenRect().Center() + Vec2(0, OffsetY);
}

// Showers

void CoinCollectEffect::ShowMainUICoinEffect(int amount, Callback<> callBack) {
    // The number of images grows in steps and is capped for each type, so `callBack` runs far less
    // often than `amount` suggests and must not credit one coin per call.
    for (CoinType type : CoinFlight::ShowerOf(amount))
        TweenGOToUIPosition(type, *CoinDestination, CoinAnimator, callBack);
}

void CoinCollectEffect::ShowMainUIJewelEffect(int amount, Callback<> callBack) {
    // Unlike coins, jewels get one flight each without a cap: an amount of 12 starts 12.
    for (int i = 0; i < amount; ++i) TweenGOToUIPosition(CoinType::JEWEL, *JewelDestination, JewelAnimator, callBack);
}

void CoinCollectEffect::TweenGOToUIPosition(CoinType type, UiRect& destination, Animator* animator,
                                            Callback<> callBack) {
    const auto arrive = [callBack] {
        PlaySound(Random::Value() < kGoldSoundChance ? &SoundManager::Gold : &SoundManager::Silver, kZero);
        callBack();
    };
    // The target is read once at the start, so an image does not follow a counter that moves
    // later. The random duration spreads out the arrivals.
    const CoinFlight flight{.type = type,
                            .to = destination.ScreenRect().Center(),
                            .duration = Random::Range(0.5f, 1),
                            .counter = animator,
                            .onArrival = {*this, arrive}};
    flight.StartInShower(Object().Require<UiRect>());
}
