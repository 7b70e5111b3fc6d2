#pragma once

#include <vector>

#include "engine/math/Spline.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// An eagle that flies over the track once with a reward in its claws, and then removes itself.
class EagleEvent : public Component {
public:
    static constexpr int REWARD_BOARD = 0;
    static constexpr int REWARD_JEWEL = 1;

    Ref<SceneObject> Eagle;
    Ref<SceneObject> RewardPoint;
    std::vector<Ref<SceneObject>> Paths;  // the flight leads through where these are when the event is created
    Template BoardPrefab;
    Template JewelPrefab;
    int RewardType = REWARD_JEWEL;

    void SetReward(int rewardType) { RewardType = rewardType; }

    void OnCreate() override;
    void OnStart() override;

private:
    Spline spline;
};
