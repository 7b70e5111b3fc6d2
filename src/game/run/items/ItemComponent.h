#pragma once

#include "game/run/items/ItemType.h"
#include "game/run/track/ResetableGameObject.h"

/// A pickup on the track. Once the hero's collector takes it, it flies to him, hands itself over and hides.
class ItemComponent : public ResetableGameObject {
public:
    /// Reward boxes collected in this run. After the first, those on reused segments do not come back.
    static inline int adBoxCollectCount = 0;

    ItemType Type = ItemType::Gold;
    bool isChangable = false;      // a gold coin that may turn into another item
    float CollectDistance = 0.8f;  // metres from the collector at which the flight ends
    float baseSpeed = 10;          // m/s
    float duration = 0.1f;         // seconds; the time scale of the flight's cubic speed-up
    bool IsCollected = false;

    /// Paint arrives at once; anything else starts its flight, but for a box of a type that the player holds.
    void Collect(SceneObject& collector);
    bool IsFollowing() const { return isFollowing; }
    bool isAdboxType() const { return Type >= ItemType::AdBox5Min && Type <= ItemType::AdBox360Min; }

    void OnCreate() override;
    void OnEnable() override;
    void OnRespawn() override;

private:
    void ChangeAtRandom();
    /// Drops the look of an earlier change, and shows or hides the item with all of the coin.
    void SetGoldShown(bool shown);
    void AddVisual();
    Routine FlyToCollector();
    void Arrive();

    Ref<SceneObject> collectorTransform;
    Ref<SceneObject> changedItem;
    bool isFollowing = false;
};
