#pragma once

#include <string>

class SceneObject;
class Template;
struct AdBoxReward;

/// Something won, as it is presented.
struct RewardModel {
    SceneObject* model = nullptr;
    std::string title;  // in the player's language
};

/// That rider, dancing.
RewardModel AddRiderModel(SceneObject& parent, int characterIndex);
/// The row's board, else its rider, else its coins, else its jewels, else nothing.
RewardModel AddRewardModel(SceneObject& parent, const AdBoxReward& reward, const Template& coins,
                           const Template& jewels);
