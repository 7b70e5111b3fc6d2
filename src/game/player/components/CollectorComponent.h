#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "game/data/DataManagerAccessClassParent.h"
#include "game/data/records/AdBox.h"

class ItemComponent;
class PlayerEffectComp;
class SnowBoardPlayer;
enum class ItemType;

/// Picks up the items around the hero, and applies each as it arrives; a coin counts for the run as it is taken.
class CollectorComponent : public Kestrow::DataManagerAccessClassParent {
public:
    float DefaultRadius = 20;  // twentieths of a metre, like the next
    float MagneticRadius = 200;
    float MagneticDuration = 5;  // seconds
    std::string CollectLayerName = "Items";
    bool DrawDebugRadius = true;
    Template DebugSpherePrefab;

    /// The item has reached him.
    void OnCollected(ItemComponent& item);
    void ArtifactCollectedByPenguin() { CollectArtifact(); }
    /// 0 means `MagneticDuration`.
    void StartMagneticAndEffect(float duration);
    void StartFlipEffect(float duration);

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool Reaches(const ItemComponent& item, const Collider& itemCollider) const;
    void CreditCoin(ItemType type);
    void ShowCoin(ItemType type);
    void CollectMagnet();
    void CollectHeart();
    void CollectPaint(int colorId);
    void CollectGlider();
    void CollectArtifact();
    void CollectAdBox(AdBox::AdBoxType type);
    Routine RunMagnet(float duration);
    Routine RunFlipEffect(float duration);

    float currentRadius = 0;
    unsigned itemLayerMask = 0;
    int magnetsWorking = 0;
    Ref<SnowBoardPlayer> sbp;
    Ref<PlayerEffectComp> playerEffect;
    RoutineHandle flipParticleHandler;
};
