/*
 * Collects items in two stages. Each physics step searches a sphere around the hero and sends the
 * items within reach on their way to him; OnCollected then applies the effect of each as it
 * arrives. Coins are credited in the first stage, so their arrival brings only sound and effects.
 * A magnet works by widening the searched sphere through `currentRadius`, which goes back to the
 * default when no magnet is left working.
 */
#include "game/player/components/CollectorComponent.h"

#include <array>

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Scheduler.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/player/input/InputManager.h"
#include "game/progression/missions/AchievementEvent.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/items/ItemType.h"
#include "game/run/items/PaintItemComp.h"
#include "game/run/theme/ThemeManager.h"
#include "game/run/track/TolvriderSpawner.h"
#include "game/ui/effects/CoinCollectEffect.h"
#include "game/ui/hud/InGameUICanvasComp.h"

using Carrowen::Pathwright::LevelManager;
using Kestrow::Event::AchievementEvent;
using Counted = AchievementGameEventType;

namespace {

// Turns the radius fields into metres: the default 20 gives 1 m, and the magnet's 200 gives 10 m.
constexpr float kMetresPerRadius = 0.05f;

}  // namespace

void CollectorComponent::OnCreate() {
    DataManagerAccessClassParent::OnCreate();
    currentRadius = DefaultRadius;
    itemLayerMask = Layers::Mask(CollectLayerName);
    sbp = Object().Require<SnowBoardPlayer>();
    playerEffect = Object().Require<PlayerEffectComp>();
    if (DrawDebugRadius && DebugSpherePrefab) {
        DebugSpherePrefab.Instantiate({.parent = &Object()}).Place({.scale = Vec3(currentRadius)});
    }
}

void CollectorComponent::OnPhysicsStep() {
    if (sbp->isDead) return;          // his run has ended, or waits for a revive that places him again
    std::array<Collider*, 20> found;  // any more wait for a later step
    const int count =
        Physics::OverlapSphere(Object().Position(), currentRadius * kMetresPerRadius, found, itemLayerMask);
    // Only the first `count` entries were filled in; the rest of the array must not be read.
    for (const Collider* collider : std::span(found).first(count)) {
        auto* item = collider->Object().Get<ItemComponent>();
        // Items already in flight may still lie in the sphere on the next step. Passing over them
        // keeps a coin from being credited again on every step until it lands.
        if (!item || item->IsFollowing() || !Reaches(*item, *collider)) continue;
        // A coin is the run's once taken: the run may end, and be paid, before its flight to him lands.
        if (IsCoin(item->Type)) CreditCoin(item->Type);
        item->Collect(Object());
    }
}

void CollectorComponent::OnFrame() {
    if (Input::DevPressed(Key::H)) sbp->healthComponent->GetHeartItem();
}

// Second test after the sphere search. It is needed because a magnet makes the sphere ten times
// wider at the default settings, which would otherwise draw in every kind of item.
bool CollectorComponent::Reaches(const ItemComponent& item, const Collider& itemCollider) const {
    switch (item.Type) {
        case ItemType::Gold:
        case ItemType::Silver:
        case ItemType::Bronze: return true;  // the magnet draws only these
        // Paint has to overlap the hero's own collider bounds, so being near it is not enough.
        case ItemType::Paint: return itemCollider.WorldBounds().Intersects(sbp->myCollider->WorldBounds());
        default:
            const Vec3 extents = itemCollider.WorldBounds().extents;
            // Built on `DefaultRadius` and not on `currentRadius`, so a working magnet does not
            // lengthen the reach for these items.
            const float reach = DefaultRadius * kMetresPerRadius + Dot(extents, extents);
            return Distance(item.Object().Position(), Object().Position()) <= reach;
    }
}

void CollectorComponent::OnCollected(ItemComponent& item) {
    switch (item.Type) {
        case ItemType::Gold:
        case ItemType::Silver:
        // The coin was already added to the run by CreditCoin when it was taken; crediting it here
        // too would count it twice.
        case ItemType::Bronze: return ShowCoin(item.Type);
        case ItemType::Magnet: return CollectMagnet();
        case ItemType::Health: return CollectHeart();
        case ItemType::Paint:
            CollectPaint(item.Object().Require<PaintItemComp>().GetCurrentSlopeColorSet());
            // Has to follow CollectPaint, which has by then made the new colour the hero's, even
            // during a fever.
            return PaintItemComp::ChangePaintSlopeColorByMyColor();
        case ItemType::DirectPaint:
            return CollectPaint(item.Object().Require<PaintItemComp>().PotentialColorSet.at(0).id);
        case ItemType::Fly: return CollectGlider();
        case ItemType::Rocket: return sbp->StartRocket();
        case ItemType::Artifact: return CollectArtifact();
        case ItemType::Camera: return Carrowen::Pathwright::InputManager::Instance().GotoCameraPauseState();
        case ItemType::AdBox5Min: return CollectAdBox(AdBox::AdBoxType::Min5);
        case ItemType::AdBox30Min: return CollectAdBox(AdBox::AdBoxType::Min30);
        case ItemType::AdBox120Min: return CollectAdBox(AdBox::AdBoxType::Min120);
        case ItemType::AdBox360Min: return CollectAdBox(AdBox::AdBoxType::Min360);
    }
}

// Expects a coin type: whatever is neither gold nor silver counts as bronze. The caller checks
// with IsCoin first.
void CollectorComponent::CreditCoin(ItemType type) {
    if (type == ItemType::Gold) {
        dataManager->ObtainGoldCoin();
    } else if (type == ItemType::Silver) {
        dataManager->ObtainSilverCoin();
    } else {
        dataManager->ObtainBronzeCoin();
    }
    // Judged at the moment of taking, so a coin taken in a jump counts even if it reaches him
    // after he has landed.
    if (sbp->IsIn<Kestrow::State::JumpState>()) AchievementEvent::Raise(Counted::JumpGetCoin);
}

void CollectorComponent::ShowCoin(ItemType type) {
    using enum CoinEffectPooler::CoinType;
    const bool gold = type == ItemType::Gold;
    const bool silver = type == ItemType::Silver;
    playerEffect->CoinEffect(type);
    PlaySound(gold ? &SoundManager::Gold : silver ? &SoundManager::Silver : &SoundManager::Bronze, Object().Position());
    // The coin animation belongs to the UI, which may not exist; sound and particles play
    // regardless.
    if (auto* effect = CoinCollectEffect::Existing())
        effect->ShowObtainCoinAnimation(gold ? GOLD : silver ? SILVER : BRONZE);
}

void CollectorComponent::CollectMagnet() {
    AchievementEvent::Raise(Counted::GetMagnet);
    // Zero stands for `MagneticDuration`, so the inspector value decides how long a collected
    // magnet lasts.
    StartMagneticAndEffect(0);
    PlaySound(&SoundManager::Magnet, Object().Position());
}

void CollectorComponent::CollectHeart() {
    AchievementEvent::Raise(Counted::GetHeart);
    sbp->healthComponent->GetHeartItem();
    playerEffect->HeartEffect();
    PlaySound(&SoundManager::Heart, Object().Position());
}

// `colorId` is a slot of the theme's `runtimeColorSets`, used both for the hero's colour and for
// the colour shown on the HUD, so it must be a valid index there.
void CollectorComponent::CollectPaint(int colorId) {
    AchievementEvent::Raise(Counted::GetColorPaint);
    sbp->colorComponent->ChangeColorByPaintItem(colorId);
    PlaySound(&SoundManager::ColorSwitch, Object().Position());
    if (auto* hud = InGameUICanvasComp::Existing()) {
        hud->ShowColorChange(ThemeManager::Instance().runtimeColorSets.at(colorId).color.WithAlpha(1));
    }
}

void CollectorComponent::CollectGlider() {
    sbp->StartFly(false, false);
    AchievementEvent::Raise(Counted::Gliding);
    const LevelManager& level = LevelManager::Instance();
    // Both the last map and its spawner can be null; the flight has started by then and goes on
    // without the fever map.
    if (level.LastEnterMap() && level.LastSpawner()) level.LastSpawner()->SpawnFlyFeverMap();
}

void CollectorComponent::CollectArtifact() {
    playerEffect->GetArtifact();
    dataManager->ObtainArtifact();
    if (auto* hud = InGameUICanvasComp::Existing()) hud->ObtainArtifact();
    PlaySound(&SoundManager::Artifact, Object().Position());
}

void CollectorComponent::CollectAdBox(AdBox::AdBoxType type) {
    dataManager->ObtainAdBox(type);
    auto* hud = InGameUICanvasComp::Existing();
    // The box is credited in any case. In the tutorial the HUD shows only the 360 minute one.
    if (hud && (type == AdBox::AdBoxType::Min360 || !LevelManager::Instance().IsTutorial)) hud->ObtainAdBox(type);
    playerEffect->GetAdBox(type);
    PlaySound(&SoundManager::AdBox, Object().Position());
}

void CollectorComponent::StartMagneticAndEffect(float duration) {
    playerEffect->FlipParticle->Stop();
    // Starting a magnet does not stop an earlier one. Each has its own routine, and RunMagnet
    // settles the overlap by counting.
    Scheduler::Run(*this, RunMagnet(duration == 0 ? MagneticDuration : duration), {.tag = RoutineTags::kMagnet});
}

Routine CollectorComponent::RunMagnet(float duration) {
    playerEffect->MagneticEffectStart();
    currentRadius = MagneticRadius;
    // With 5 s magnets taken at 0 s and 3 s the count goes to 2. At 5 s it drops to 1 and the wide
    // radius stays; at 8 s it reaches 0 and the default radius returns. Counting also works when a
    // later, shorter magnet ends first.
    ++magnetsWorking;
    co_await Seconds(duration);
    // Magnets overlap: the last one to wear off ends the pull.
    if (--magnetsWorking > 0) co_return;
    currentRadius = DefaultRadius;
    playerEffect->MagneticEffectStop();
}

void CollectorComponent::StartFlipEffect(float duration) {
    // The earlier routine must go first, or its end would stop the particles of the new one: with
    // 2 s effects started at 0 s and 1 s, they would break off at 2 s instead of 3 s.
    flipParticleHandler.Stop();
    flipParticleHandler = Scheduler::Run(*this, RunFlipEffect(duration));
}

Routine CollectorComponent::RunFlipEffect(float duration) {
    playerEffect->FlipParticle->Play();
    co_await Seconds(duration);
    playerEffect->FlipParticle->Stop();
}
