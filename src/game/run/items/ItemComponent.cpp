/*
 * Takes a pickup from its first roll to its collection. A changeable gold coin may roll another
 * type at creation, which switches off the coin's own objects and hangs a themed model below it.
 * Collect hands paint over at once and sends other items on a flight that follows the collector
 * frame by frame; both ways end in Arrive. The static adBoxCollectCount ties all items together:
 * once it is above zero, reward boxes roll anew when they respawn.
 */
#include "game/run/items/ItemComponent.h"

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/player/components/CollectorComponent.h"
#include "game/run/items/ItemRoll.h"
#include "game/run/theme/ThemeManager.h"

namespace {

// Covers every type besides Gold that a roll can give; the rest get an empty template.
Template VisualOf(ItemType type) {
    const ThemeAssetItem& items = ThemeManager::Instance().theme.itemAsset;
    // clang-format off
    switch (type) {
        case ItemType::Magnet:      return items.MagnetPrefab;
        case ItemType::Health:      return items.HeartPrefab;
        case ItemType::Fly:         return items.FlyPrefab;
        case ItemType::Rocket:      return items.RocketPrefab;
        case ItemType::AdBox5Min:   return items.AdBox5MinPrefab;
        case ItemType::AdBox30Min:  return items.AdBox30MinPrefab;
        case ItemType::AdBox120Min: return items.AdBox120MinPrefab;
        case ItemType::AdBox360Min: return items.AdBox360MinPrefab;
        default:                    return {};
    }
    // clang-format on
}

// Each descendant gets the flag itself, so switching on only the root later does not bring the
// coin's parts back.
void SetTreeActive(SceneObject& object, bool active) {
    object.SetActive(active);
    for (SceneObject* child : object.Children()) SetTreeActive(*child, active);
}

}  // namespace

void ItemComponent::OnCreate() {
    ResetableGameObject::OnCreate();
    IsCollected = false;
    if (Type == ItemType::Gold && isChangable) ChangeAtRandom();
    ThemeManager::UseRuntimeMaterials(Object());
}

void ItemComponent::OnEnable() {
    collectorTransform = nullptr;
    isFollowing = false;
}

// This class clears IsCollected in OnCreate and not here, so an Artifact, Camera or Fly, once
// taken, skips every later respawn.
void ItemComponent::OnRespawn() {
    const bool onlyOnce = Type == ItemType::Artifact || Type == ItemType::Camera || Type == ItemType::Fly;
    if (IsCollected && onlyOnce) return;
    if (adBoxCollectCount > 0 && isAdboxType()) {
        ChangeAtRandom();
        // A box that rolled anything but gold stays switched off, since SetGoldShown has just
        // hidden the tree and the base respawn is skipped.
        if (Type != ItemType::Gold) return;
    }
    ResetableGameObject::OnRespawn();
}

// A roll that lands on a reward box is followed by a second roll for its size. If that finds none,
// Type stays as it was: a fresh coin remains Gold and is shown, while a box that is rolling again
// stays that box, hidden and without a new look.
void ItemComponent::ChangeAtRandom() {
    std::optional<ItemType> rolled = ItemRoll::Kind(Random::Range(0, 100));
    if (rolled == ItemType::AdBox5Min) rolled = ItemRoll::RewardBox(Random::Range(0, 100));
    Type = rolled.value_or(Type);
    SetGoldShown(Type == ItemType::Gold);
    if (rolled && Type != ItemType::Gold) AddVisual();
}

void ItemComponent::SetGoldShown(bool shown) {
    SetTreeActive(Object(), shown);
    if (!changedItem) return;
    // The walk above may just have switched the old look on along with the coin, so it is hidden
    // before it is destroyed.
    changedItem->SetActive(false);
    changedItem->Destroy();
}

void ItemComponent::AddVisual() {
    changedItem = VisualOf(Type).Instantiate({.parent = &Object()});
    changedItem->name = "changedItem";
    changedItem->SetLocalPosition(kZero);
    changedItem->SetLocalRotation(kNoRotation);
    // The template may be a whole item, of which only the look is wanted.
    if (auto* item = changedItem->Get<ItemComponent>()) item->DestroyComponent();
    if (auto* collider = changedItem->Get<Collider>()) collider->DestroyComponent();
}

void ItemComponent::Collect(SceneObject& collector) {
    // Two boxes of a type may lie on the track at once; the player keeps the first.
    if (isAdboxType() && ItemRoll::IsHeldBox(Type)) return;
    // Set before the paint branch, because Arrive reads the collector from here.
    collectorTransform = collector;
    if (Type == ItemType::Paint || Type == ItemType::DirectPaint) {
        Arrive();
        return;
    }
    isFollowing = true;
    StartRoutine(FlyToCollector());
}

Routine ItemComponent::FlyToCollector() {
    const float startTime = Time::Now();
    for (bool caughtUp = false; collectorTransform;) {
        const Vec3 target = collectorTransform->Position();
        const Vec3 here = Object().Position();
        // A step that covered the whole distance ends the flight in the next frame, even if the
        // collector has moved out of reach by then.
        if (caughtUp || Distance(here, target) <= CollectDistance) {
            Arrive();
            co_return;
        }
        // With the default duration of 0.1 and baseSpeed of 10, the speed before scaling is 10 at
        // the start, 18 after 0.2 s and 37 after 0.3 s.
        const float urge = (Time::Now() - startTime) / duration;
        const float step = (urge * urge * urge + baseSpeed) * Time::Delta() / scale.x;
        // The speed has no bound, and a step past the collector would set it swinging about him for ever.
        caughtUp = step >= Distance(here, target);
        Object().SetPosition(MoveTowards(here, target, step));
        co_await NextFrame{};
    }
    // Reached only when the collector has gone during the flight: the item hides without being
    // handed over or counted.
    Object().SetActive(false);
}

void ItemComponent::Arrive() {
    // Another box of its type, taken in the same moment, may have reached him first.
    if (isAdboxType() && ItemRoll::IsHeldBox(Type)) {
        isFollowing = false;
        Object().SetActive(false);
        return;
    }
    // The handover comes before the flags and the count change, so the collector is called while
    // IsCollected still has its earlier value.
    collectorTransform->Require<CollectorComponent>().OnCollected(*this);
    isFollowing = false;
    IsCollected = true;
    if (isAdboxType()) ++adBoxCollectCount;
    Object().SetActive(false);
}
